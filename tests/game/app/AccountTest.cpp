/*
 * Plays the game several times over one data folder to check what settings, sign-ins and cloud
 * saves leave for the next run. An earlier run plays in a child process through EarlierRun and
 * reports back by its exit code alone; the run whose state is inspected is then launched in the
 * test's own process. Nothing in memory passes between the runs, so a value needed later has to be
 * written to the data folder. Prompt outcomes and server faults are scripted before the action
 * that meets them.
 */
#include <gmock/gmock.h>

#include "apps/drive/Sight.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/app/Device.h"
#include "game/app/PlayerSetting.h"
#include "game/app/account/AccountManager.h"
#include "game/app/settings/SettingContentType.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/app/signin/SignInNodes.h"
#include "game/core/ConstKey.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/skills/talents/PlayerTalent.h"
#include "standin/sdk/Prompt.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;
using support::RunUntilAnswered;

class Runs : public support::GameTest {
protected:
    // Launches nothing: each test starts the game itself, once its earlier runs have ended in
    // their own processes.
    void SetUp() override {}

    /// A whole run of the game on this test's data folder, in a process of its own.
    void EarlierRun(const std::function<void()>& play) {
        // Runs in the child that ASSERT_EXIT starts. Checks that fail there are not counted by the
        // parent, so the exit code must carry the verdict: 0 when no check failed and no error was
        // logged, 1 otherwise.
        const auto run = [&] {
            Launch();
            Guard("an earlier run", play);
            // Read before the teardown below, which has to be explicit because std::_Exit runs no
            // destructors.
            const bool isClean = !HasFailure() && Errors::Take().empty();
            driver.reset();
            host.reset();
            std::_Exit(isClean ? 0 : 1);
        };
        ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
    }

    // Needs a launched run. The outcome is scripted before the tap, since the tap is what brings
    // up the prompt, and the method returns only after the login is reported and the screen has
    // settled.
    void SignInOnTheAccountPage() {
        standin::Prompt::Script(Topic::SignIn, Outcome::Succeed);
        Open(SettingWindowUIArgs{SettingContentType::Account});
        driver->Tap("Google/loginBtn");
        ASSERT_TRUE(RunUntilAnswered([] { return AccountManager::Instance().isLoginSuccess; }));
        Settle();
    }

    // Waits for the tree's first end, then lets the game run on for 11 seconds to catch a second
    // one: a late answer that ended the tree again would make the count 2 and fail the last check.
    static void RunTree(const Ref<FSMTree>& tree) {
        int ends = 0;
        tree->Run([&] { ++ends; });
        ASSERT_TRUE(RunUntilAnswered([&] { return ends > 0; }));
        support::RunSeconds(11);
        EXPECT_EQ(ends, 1);
    }
};

TEST_F(Runs, SettingsTakeEffectAndAreKept) {
    EarlierRun([this] {
        Tap("btnSetting");
        Tap("musicToggle");
        Tap("veryHighBtn");
        Shot("options");
        Tap("LanguageButton");
        Tap("Tongue11");
        Shot("language");
        EXPECT_EQ(drive::TextOf("BtnMissions"), "Missionen");
        PressBack();
    });
    Launch();
    EXPECT_EQ(drive::TextOf("BtnMissions"), "Missionen");
    EXPECT_FALSE(PlayerSetting::openAudio());
    // The effects were never tapped, so this shows that switching off the music left them alone.
    EXPECT_TRUE(PlayerSetting::openEffect());
    EXPECT_EQ(Device::quality, Quality::VeryHigh);
}

TEST_F(Runs, AnUploadedSaveComesBackAfterThePlayerFileIsLost) {
    // The child's memory is gone when it exits, so the uploaded text reaches the next run through
    // this file.
    const std::string uploaded = Paths::Data("uploaded.txt");
    EarlierRun([&] {
        Player::player->gold->Earn(4321);
        Player::player->talent->AddOwnSkill(TalentName::NanoArmor);
        SignInOnTheAccountPage();
        Shot("account");
        Tap("updateBtn");
        ASSERT_TRUE(RunUntilAnswered([] { return !AccountManager::Instance().isUploading; }));
        Files::Write(uploaded, DataMgr::Instance().PlayerSql2JsonResult);
    });
    // Without its player file the next run begins at 0 gold, so the 4321 found at the end can only
    // have come back through the download.
    Files::Remove(DataMgr::PlayerFile());
    EarlierRun([&] {
        EXPECT_EQ(Player::player->data->gold, 0);
        SignInOnTheAccountPage();
        Tap("LoginPop/newGame");

        // The failure comes first, while the balance is still 0, so that gold from a half-applied
        // download would show.
        standin::Prompt::Script(Topic::CloudSave, Outcome::Fail);
        Tap("downloadBtn");
        EXPECT_EQ(Player::player->data->gold, 0) << "a failed download changes nothing";
        standin::Prompt::Script(Topic::CloudSave, Outcome::Succeed);
        Tap("downloadBtn");
        driver->WaitForWindow("CommonSelectPop");
        // Taken while the pop-up still waits for Confirm: the downloaded tables are in place by
        // then. Splitting at '*' gives one entry per table, and the comparison covers their order
        // too.
        const List<std::string> tables = Split(DataMgr::Instance().PlayerSql2Json(), '*');
        EXPECT_EQ(tables.Count(), 44);
        EXPECT_EQ(tables, Split(Files::Read(uploaded), '*'));
        Tap("CommonSelectPop/Confirm");
    });
    Launch();
    EXPECT_EQ(Player::player->data->gold, 4321);
    EXPECT_TRUE(Player::player->talent->CheckTalent(TalentName::NanoArmor));
}

TEST_F(Runs, AServerSignInIsStoredEncryptedAndReusedWithoutARequest) {
    EarlierRun([this] {
        standin::Prompt::Script(Topic::SignIn, Outcome::Succeed);
        Open(SignInPlayerPopUIArgs{energyType::pvp});
        Shot("sign-in");
        driver->Tap("GoogleLoginContent/login_btn");
        ASSERT_TRUE(RunUntilAnswered([] { return !Windows().IsOpen(WinName::SignInPlayerPopUI); }));
        const std::string token = LoginState::Instance().ServerToken;
        // An empty token is a substring of every string, so the checks below would fail for the
        // wrong reason.
        ASSERT_FALSE(token.empty());
        for (const char* key : {ConstKey::PlayerServerToken, ConstKey::PlayerServerData})
            EXPECT_THAT(LocalFileMgr::GetString(key), testing::Not(testing::HasSubstr(token)));
        // These 77 travel with the archive that SaveCloudNode sends and are looked for in the next
        // run as "Gold: 77".
        Player::player->gold->Earn(77);
        RunTree(New<FSMTree>(New<SaveCloudNode>()));
    });
    Launch();
    const Ref<AsyncLoadProcess> done = New<AsyncLoadProcess>();
    Signin::DefaultSignInTree(done);
    ASSERT_TRUE(RunUntilAnswered([&] { return done->IsDone(); }));
    // The login was made by the run before; this one binds from what that run stored, without
    // asking the server.
    EXPECT_TRUE(host->Server().Received("user/login").IsEmpty());
    EXPECT_TRUE(LoginState::Instance().IsBind());
    EXPECT_THAT(GoogleCloudSave::GetPlayerSomeDataFromJson(GoogleCloudSave::result), testing::HasSubstr("Gold: 77"));
    EXPECT_FALSE(GoogleCloudSave::IsTipCloudSave) << "it is the archive that this device sent";

    // A reply that is no JSON, given once, leaves the player signed in. The well-formed reply with
    // code -1 further down makes CheckToken fail.
    host->Server().AddFault("user/archives", {.body = "<html>", .times = 1});
    RunTree(New<FSMTree>(New<SaveCloudNode>()));
    EXPECT_TRUE(LoginState::Instance().ServerLoginSuccess);
    host->Server().AddFault("user/archives", {.body = R"({"code":-1,"msg":"expired"})"});
    RunTree(New<FSMTree>(New<SaveCloudNode>()));
    EXPECT_FALSE(LoginState::Instance().CheckToken());
}

TEST_F(Runs, StartUpReachesTheHubWhateverTheServerDoes) {
    // The empty entry means no server at all: its address names a port on which nothing listens.
    const std::optional<standin::Fault> faults[] = {
        std::nullopt, {{.stall = true}}, {{.body = "<html>{"}}, {{.status = 500}}};
    for (const std::optional<standin::Fault>& fault : faults) {
        const auto boot = [&] {
            standin::Server server;
            if (fault) server.AddFault("/", *fault);
            const std::string address =
                fault ? server.Address() + "/" : fmt::format("http://127.0.0.1:{}/", support::UnusedPort());
            Json addresses = Json::Object();
            for (const char* name : {"address", "timeUrl", "contentAddress", "updateAddress"})
                addresses.Set(name, address);
            // Has to be written before Launch, so that the start already uses the four replaced
            // addresses.
            options.settingsFile = Paths::Data("overlay.json");
            Files::Write(options.settingsFile, Json::Object({{"server", addresses}}).Dump());
            Launch();
            std::_Exit(Windows().IsOpen(WinName::SubpageUI) && Errors::Take().empty() ? 0 : 1);
        };
        // The loop variable refers into the array, so the subtraction gives the index of the case:
        // 0 for no server, 2 for the garbled body.
        EXPECT_EXIT(boot(), testing::ExitedWithCode(0), "") << "case " << &fault - faults;
    }
}

}  // namespace
}  // namespace game
