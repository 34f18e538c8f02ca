/*
 * Drives the settings window and the cloud save window through their widgets' names, then reads
 * back the colours, texts and visibility the player would see. A sign-in runs in a fixed order:
 * the prompt's outcome is scripted, the login button tapped, LoginState polled until the answer
 * has arrived, and the page left to settle before its rows are read. Where the screen cannot tell
 * what happened, the tests count the requests the host's server has received, which shows whether
 * a tap led to a bind or an upload.
 */
#include "apps/drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/LoginState.h"
#include "game/app/account/AccountManager.h"
#include "game/app/settings/SettingContentType.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/core/language/LanguageController.h"
#include "standin/sdk/Prompt.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;
using support::RunUntilAnswered;

class AccountPage : public support::GameTest {
protected:
    static constexpr int kFinger = 0;

    // The name must match a visible widget that carries an Image or a Label. An Image wins where
    // both are present, so a button's background is reached by its own name and its caption
    // through the child, as in "LanguageButton/Label".
    static Color ColorOf(const std::string& name) {
        const Ref<Widget> widget = drive::FindVisible(name).First();
        if (const Ref<Image> image = widget->Get<Image>()) return image->color;
        return widget->Get<Label>()->color;
    }
};

TEST_F(AccountPage, TheTabsAndTheSensitivityBarShowTheirStateInColour) {
    Open(SettingWindowUIArgs{SettingContentType::Option});
    EXPECT_EQ(ColorOf("OptionButton/Selected"), Color(253 / 255.0f, 0, 82 / 255.0f, 1));
    // The tab not chosen has a dark grey background (49) and a lighter grey caption (115), while
    // the chosen one shows its "Selected" child in red.
    EXPECT_EQ(ColorOf("LanguageButton"), Color(49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1));
    EXPECT_EQ(ColorOf("LanguageButton/Label"), Color(115 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1));
    const Color atRest = ColorOf("sensitivitySlider/Track/Fill");
    EXPECT_EQ(atRest, Color(253 / 255.0f, 0, 82 / 255.0f, 1));
    Shot("settings-options");

    // The press and the release are sent separately because the lighter fill (green 92 and blue
    // 144, against 0 and 82 at rest) has to be read while the finger is still down. Each is given
    // two frames to take effect.
    const Vec2 handle = driver->Aim("sensitivitySlider");
    Input::PressPointer(kFinger, handle);
    support::RunFrames(2);
    EXPECT_EQ(ColorOf("sensitivitySlider/Track/Fill"), Color(253 / 255.0f, 92 / 255.0f, 144 / 255.0f, 1));
    Input::ReleasePointer(kFinger, handle);
    support::RunFrames(2);
    EXPECT_EQ(ColorOf("sensitivitySlider/Track/Fill"), atRest);

    // The two tabs now trade roles, so the red and the grey are looked for on the opposite
    // buttons.
    Tap("LanguageButton");
    EXPECT_EQ(ColorOf("LanguageButton/Selected"), Color(253 / 255.0f, 0, 82 / 255.0f, 1));
    EXPECT_EQ(ColorOf("OptionButton/Label"), Color(115 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1));
}

TEST_F(AccountPage, AServerSignInBindsTheRowAndShowsTheCloudSave) {
    Open(SettingWindowUIArgs{SettingContentType::Account});
    EXPECT_FALSE(drive::IsVisible("AppleLoginContent"));
    // Both rows must start unbound, or the bound title expected after the sign-in would prove
    // nothing.
    for (const char* row : {"GoogleLoginContent", "FbLoginContent"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(drive::TextOf(std::string(row) + "/title"), Tr("Save05"));
        EXPECT_TRUE(drive::IsVisible(std::string(row) + "/login_btn"));
        EXPECT_FALSE(drive::IsVisible(std::string(row) + "/upload_btn"));
    }
    Shot("settings-account");

    standin::Prompt::Script(Topic::SignIn, Outcome::Succeed);
    driver->Tap("GoogleLoginContent/login_btn");
    ASSERT_TRUE(RunUntilAnswered([] { return LoginState::Instance().ServerLoginSuccess; }));
    Settle();
    EXPECT_EQ(drive::TextOf("GoogleLoginContent/title"), Tr("download08"));
    EXPECT_FALSE(drive::IsVisible("GoogleLoginContent/login_btn"));
    EXPECT_TRUE(drive::IsVisible("GoogleLoginContent/signOut_btn"));
    EXPECT_EQ(drive::TextOf("FbLoginContent/title"), Tr("Save05")) << "Facebook is not bound";
    Shot("settings-account-bound");

    // Google keeps no switch of its own on the device, so its row stays bound.
    Tap("GoogleLoginContent/signOut_btn");
    Tap("UniversalPopWin/Confirm");
    EXPECT_EQ(drive::TextOf("GoogleLoginContent/title"), Tr("download08"));
}

TEST_F(AccountPage, ASecondChannelIsBoundAndASignedOutOneIsConfirmedNotBoundAgain) {
    Open(SettingWindowUIArgs{SettingContentType::Account});
    standin::Prompt::Script(Topic::SignIn, Outcome::Succeed);
    driver->Tap("GoogleLoginContent/login_btn");
    ASSERT_TRUE(RunUntilAnswered([] { return LoginState::Instance().ServerLoginSuccess; }));
    Settle();

    // Counts all bind requests so far, so the tests below compare two readings. The first is taken
    // after Google's sign-in has settled, which keeps that sign-in's own requests out of the
    // comparison.
    const auto binds = [this] { return host->Server().Received("user/bind").Count(); };
    const int bindsBefore = binds();
    Tap("FbLoginContent/login_btn");
    ASSERT_TRUE(RunUntilAnswered([] { return !LoginState::Instance().BoundID(LoginType::facebook).empty(); }));
    Settle();
    EXPECT_GT(binds(), bindsBefore);
    EXPECT_EQ(drive::TextOf("FbLoginContent/title"), Tr("download08"));

    // Signing out changes what the row shows but keeps the bound ID: the title goes back to
    // "Save05" while BoundID stays filled.
    Tap("FbLoginContent/signOut_btn");
    Tap("UniversalPopWin/Confirm");
    EXPECT_EQ(drive::TextOf("FbLoginContent/title"), Tr("Save05")) << "signed out on this device, still bound";
    EXPECT_FALSE(LoginState::Instance().BoundID(LoginType::facebook).empty());

    const int bindsAfterSignOut = binds();
    Tap("FbLoginContent/login_btn");
    // The wait is on the device's sign-in switch, since BoundID is still filled from the first
    // sign-in and would end the wait at once.
    ASSERT_TRUE(RunUntilAnswered([] { return LoginState::GetSignInType(LoginType::facebook); }));
    Settle();
    EXPECT_EQ(binds(), bindsAfterSignOut) << "the bound account is only confirmed";
    EXPECT_EQ(drive::TextOf("FbLoginContent/title"), Tr("download08"));
}

TEST_F(AccountPage, TheUnbuiltButtonsSaySoAndTheOthersAreThere) {
    Open(SettingWindowUIArgs{SettingContentType::Account});
    driver->Drag("AccountContent", Vec2(0, 900));
    Settle();
    Shot("settings-account-end");
    Tap("ContactButton");
    // The lookup key is itself a Chinese sentence, saying that the feature has not been developed
    // yet.
    EXPECT_TRUE(drive::ShowsText("TipText", Tr("功能尚未开发")));
    EXPECT_FALSE(drive::IsVisible("RestoreButton"));
    EXPECT_TRUE(drive::IsVisible("ContactUsBtn"));
    EXPECT_TRUE(drive::IsVisible("EvalutionButton"));
}

TEST_F(AccountPage, TheCloudWindowsAnswersHideTheirPanelAndOnlyLeavingTheComparisonUploads) {
    // This is a total rather than a difference, so the zero expected below also rules out an
    // upload made before the window opened.
    const auto uploads = [this] { return host->Server().Received("user/archives").Count(); };
    Open(WinName::GoogleCloudPopUI, {std::string("C1")});
    Shot("cloud-compare");
    // Asking for the download on C1 leads to a second question, C5, and it is that one which is
    // declined here.
    Tap("c1DownloadBtn");
    EXPECT_TRUE(drive::IsVisible("GoogleCloudPopUI/Panels/C5"));
    Tap("c5CancleBtn");
    EXPECT_FALSE(drive::IsVisible("GoogleCloudPopUI")) << "with no panel left the window goes too";
    // An upload would reach the server some time after the tap, so two seconds pass before its
    // absence is checked.
    support::RunSeconds(2);
    EXPECT_EQ(uploads(), 0) << "declining the download keeps the choice open";

    // C6 borrows the C3 panel's text and OK button, and shows the second argument as its message.
    Open(WinName::GoogleCloudPopUI, {std::string("C6"), std::string("The channel said no.")});
    EXPECT_EQ(drive::TextOf("C3Tip"), "The channel said no.");
    Tap("c3OKBtn");
    EXPECT_FALSE(drive::IsVisible("GoogleCloudPopUI"));

    Open(WinName::GoogleCloudPopUI, {std::string("C4")});
    Shot("cloud-upload");
    Tap("c4CancleBtn");
    EXPECT_FALSE(drive::IsVisible("GoogleCloudPopUI"));
}

}  // namespace
}  // namespace game
