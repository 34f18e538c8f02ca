/*
 * Calls the SDK facades against the simulated SDK and checks which callbacks run, how often and in
 * what order. A scripted outcome decides how a prompt ends, and the answer comes only while frames
 * run. Receive bypasses the prompt and feeds in a raw message under a chosen method name.
 * Callbacks append text to one shared list, so a joined string checks number and order at once.
 */
#include "SdkFixture.h"
#include "engine/io/Http.h"
#include "game/data/enums/AccountEnums.h"
#include "game/sdk/GA.h"
#include "game/sdk/facades/AccountSDKBase.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;
using standin::Prompt::Script;
using support::RunFrames;

class SdkFacades : public support::SdkFixture {
protected:
    // The prefix is copied and the fixture is captured by pointer. With "ok " and "failed " one
    // list shows which of two callbacks ran.
    Completion<std::string> Note(std::string prefix) {
        return [this, prefix](const std::string& text) { heard.Add(prefix + text); };
    }

    // The callback writes to a local by reference, so the answer has to arrive within RunFrames.
    // After a failure the info comes back as constructed and the code stands in heard.
    AccountLoginInfo LogIn(const std::string& uid) {
        AccountLoginInfo info;
        Script(Topic::SignIn, Outcome::Succeed);
        sdk.MyAccountSDK->Login(E_Channel::None, uid, [&](AccountLoginInfo answer) { info = answer; }, onFail);
        RunFrames();
        return info;
    }

    List<std::string> heard;
    const AccountSDKBase::Failure onFail = [this](AccountFail fail) { heard.Add(ToText(fail.code)); };
};

// A plain TEST, so the fixture's launch does not run first. Calls still go through and give false
// or an empty text.
TEST(SdkBridge, UnboundFacadesAreNeutral) {
    SDKMgr& sdk = SDKMgr::Instance();
    sdk.InitALLSDK();
    sdk.MyCommon->StartVibrate(20);
    EXPECT_FALSE(sdk.MyAdSDK->HaveVideoAd());
    EXPECT_EQ(sdk.MyCommon->GetVersion(), "");
}

TEST_F(SdkFacades, AnErrorOnTheDeviceSideIsReportedAndSurvived) {
    JavaObject ads;
    ads.Bind("Brevolin.ad.AdManager", "INSTANCE");
    EXPECT_FALSE(ads.CallBool("noSuchMethod"));
    EXPECT_TRUE(support::TookError("noSuchMethod"));
}

TEST_F(SdkFacades, AnswersComeLaterOnceAndAfterASecondInit) {
    sdk.InitALLSDK();
    sdk.MyCommon->IsEU([this](bool isEU) { heard.Add(ToText(isEU)); });
    // The answer never comes inside the call itself, so a caller can finish its own set-up first.
    EXPECT_TRUE(heard.IsEmpty());
    RunFrames(3);
    Receive("IsEU", "perhaps");
    Receive("IsEU", "TRUE");
    // The case of "TRUE" does not matter, and the callback stays in place for more than one
    // message.
    EXPECT_EQ(Join(heard, " "), "False True");
}

TEST_F(SdkFacades, OnlyFinalAdStatesRunTheCallbacks) {
    // A stalled ad sends no final state of its own, which leaves the injected messages to decide.
    Script(Topic::RewardedAd, Outcome::Stall);
    sdk.MyAdSDK->PlayVideoAd([this] { heard.Add("reward"); }, [this] { heard.Add("end"); }, "spot");
    for (const char* state : {"0", "1", "5", "6", "11", "eight", " 8 ", "7", "9", "10"})
        Receive("OnAdStateChange", state);
    // Ten messages leave four entries, so at least six of them ran neither callback.
    EXPECT_EQ(Join(heard, " "), "reward end end end");

    // The new, empty callbacks replace the earlier pair: final states now add nothing and the
    // count stays at 4.
    sdk.MyAdSDK->PlayVideoAd({}, {}, "spot");
    Receive("OnAdStateChange", "8");
    Receive("OnAdStateChange", "9");
    EXPECT_EQ(heard.Count(), 4);
}

TEST_F(SdkFacades, HidingTheKeyboardEndsTheTextInput) {
    sdk.MyCommon->OpenInput(Note(""), [this](bool isShown) { heard.Add(ToText(isShown)); });
    Receive("OnInputShowChange", "true");
    Receive("OnInputValueChange", "Robin");
    Receive("OnInputShowChange", "false");
    // The hide message has released the text callback, so this value is dropped.
    Receive("OnInputValueChange", "late");
    EXPECT_EQ(Join(heard, " "), "True Robin False");
}

TEST_F(SdkFacades, AGuideStepIsReportedOnce) {
    for (const char* step : {"first_shot", "", "first_shot"}) GA::TryGuideGA(step);
    const List<Json> events = Reported("guide");
    // The loop sends "first_shot" first, so "start_loading" was there before it. The empty step
    // and the repeat add no event.
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[0]["data"]["guide_id"], "start_loading");
    EXPECT_EQ(events[1]["data"]["guide_id"], "first_shot");
    EXPECT_EQ(events[0]["service"], "Tessmar");
}

TEST_F(SdkFacades, TheArchiveOutlastsTheRunAndNeedsTheToken) {
    AccountSDKBase& accounts = *sdk.MyAccountSDK;
    const AccountLoginInfo first = LogIn("device-1");
    // 1LL << 40 is 1099511627776, too big for 32 bits, so a narrowed field would show in the
    // overview's text below.
    accounts.SaveArchive(E_Channel::Google, first.playerId, first.token, "a*b", {.playerLevel = 7, .T2 = 1LL << 40},
                         Note(""), onFail);
    RunFrames();

    RestartDevice();
    const AccountLoginInfo second = LogIn("device-2");
    // Another uid still yields the first player: the account is found again from what the files
    // kept.
    EXPECT_EQ(second.playerId, "device-1");
    accounts.GetArchive(E_Channel::Google, second.playerId, second.token, Note(""), onFail);
    RunFrames();
    const auto fetched = FromJson<AccountArchive>(Json::Parse(heard.Last()));
    EXPECT_EQ(fetched.archive, "a*b");
    EXPECT_EQ(fetched.accountOverview.ToString(), "7,0,1099511627776,0,False,0");

    heard.Clear();
    accounts.GetArchive(E_Channel::Google, second.playerId, "stolen", Note(""), onFail);
    // The refusal arrives in the frames that the first Receive runs. Broken JSON, an array and an
    // overview of the wrong type reach neither callback, which leaves "401" alone.
    for (const char* rubbish : {"{", "[]", R"({"accountOverview": 5})"}) Receive("ArchiveSuccessCallBack", rubbish);
    EXPECT_EQ(Join(heard, " "), "401");
}

TEST_F(SdkFacades, SecretsStayOutOfTheLog) {
    std::string log;
    Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
    const AccountLoginInfo info = LogIn("device");
    // The redirect holds a reference to the local log, so it has to end before the test does.
    Log::Redirect({});
    // Proves that the login message was logged at all; without it the next check would pass on an
    // empty log.
    EXPECT_TRUE(Contains(log, "LoginSuccessCallBack"));
    EXPECT_FALSE(Contains(log, info.token) || Contains(log, info.secret));
}

TEST_F(SdkFacades, SilentSignInWorksOnlyAfterAnInteractiveOne) {
    GooglePlaySignInSDKBase& google = *sdk.MyGooglePlaySignInSDK;
    google.SignInSilently(Note("ok "), Note("failed "));
    RunFrames();
    EXPECT_EQ(heard.Last(), "failed 4");

    Script(Topic::SignIn, Outcome::Succeed);
    google.StartSignInIntent(Note("ok "), Note("failed "));
    RunFrames();
    RestartDevice();
    google.SignInSilently(Note("ok "), Note("failed "));
    RunFrames();
    ASSERT_EQ(heard.Count(), 3);
    // Just the part before the first "|" has to match between the two sign-ins.
    EXPECT_EQ(Split(heard[2], '|')[0], Split(heard[1], '|')[0]);

    HttpRequest::SetOffline(true);
    google.SignInSilently(Note("ok "), Note("failed "));
    RunFrames();
    // Offline, neither callback runs within these frames, so the count stays at 3.
    EXPECT_EQ(heard.Count(), 3);
}

TEST_F(SdkFacades, AFacebookAnswerRunsItsCallbackOnce) {
    Script(Topic::SignIn, Outcome::Stall);
    sdk.MyFacebookLoginSDK->Login(Note("ok "), Note("failed "));
    Receive("FacebookLoginSuccess", "id|token");
    // The first answer used up the callback, so a second one finds nothing to run.
    Receive("FacebookLoginSuccess", "again|token");
    EXPECT_EQ(Join(heard, ","), "ok id|token");
}

}  // namespace
}  // namespace game
