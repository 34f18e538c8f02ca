/*
 * Drives the general tip, the priced pop-up and the download window in the running game, from what
 * opens them to the button or back key that closes them. Some tests open a window with its own
 * arguments, while others provoke the tip indirectly, through Prompts, a purchase callback or a
 * redeemed code. The fixture's two completions append a letter to one string, so a test sees which
 * answer ran and in what order. Several tests open the same window again, because what one showing
 * sets must not leak into the next.
 */
#include "engine/ui/Image.h"
#include "game/app/settings/SettingContentType.h"
#include "game/core/Prompts.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/tables/PlayerData.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/windows/GeneralTipWindowUI.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace {

using namespace game;

class GeneralWindows : public support::GameTest {
protected:
    // The letters of the answers given so far, oldest first; an empty string means that neither
    // completion has run.
    std::string answers;
    const Completion<> yes = [this] { answers += "y"; };
    const Completion<> no = [this] { answers += "n"; };

    static Ref<Sprite> ShownSprite(const std::string& name) {
        return drive::RequireVisible(name).First()->Get<Image>()->GetSprite();
    }
};

TEST_F(GeneralWindows, ATipRunsTheActionOfItsAnswerAfterClosing) {
    Open(GeneralTipWindowUIArgs{"Just a notice."});
    // No title is given, so the window falls back to the text of warn001.
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Title"), Tr("warn001"));
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Message"), "Just a notice.");
    EXPECT_FALSE(drive::IsVisible("GeneralTipWindowUI/vipImage"));
    Shot("general-tip");
    Tap("GeneralTipWindowUI/Confirm");
    EXPECT_FALSE(drive::IsVisible("GeneralTipWindowUI"));

    Open(GeneralTipWindowUIArgs{.text = "Go on?", .confirm = yes, .cancel = no});
    Tap("GeneralTipWindowUI/Confirm");
    Open(GeneralTipWindowUIArgs{.text = "Go on?", .confirm = yes, .cancel = no});
    PressBack();
    // The button gave the y of the first showing and the back key the n of the second, so the back
    // key counts as cancel here and neither showing runs both answers.
    EXPECT_EQ(answers, "yn");
    EXPECT_FALSE(drive::IsVisible("GeneralTipWindowUI"));
}

TEST_F(GeneralWindows, ASubscriptionNoticeShowsTheCrownOfItsKind) {
    Prompts().TellLocalSubscription("30", SubscribeGoodsType::vipPlus);
    // The prompt is raised directly rather than through Open, so the test itself lets the window
    // settle before reading it.
    Settle();
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Title"), Tr("mp11"));
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/vipDesc"), "30");
    EXPECT_FALSE(drive::IsVisible("GeneralTipWindowUI/Message"));
    EXPECT_EQ(ShownSprite("GeneralTipWindowUI/vipImage"), Assets::Load<Sprite>("UI/Gift/premium"));
    Shot("general-tip-vip");
    PressBack();

    Prompts().TellLocalSubscription("7", SubscribeGoodsType::vip);
    Settle();
    // The same window showed the premium sprite a moment ago, so the picture has to be chosen anew
    // from the kind at each showing.
    EXPECT_EQ(ShownSprite("GeneralTipWindowUI/vipImage"), Assets::Load<Sprite>("UI/Gift/vip"));
    PressBack();

    // A plain tip after two notices must undo what they changed: the message returns, the crown
    // hides and the default title is back.
    Open(GeneralTipWindowUIArgs{"Plain again."});
    EXPECT_TRUE(drive::IsVisible("GeneralTipWindowUI/Message"));
    EXPECT_FALSE(drive::IsVisible("GeneralTipWindowUI/vipImage"));
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Title"), Tr("warn001"));
}

TEST_F(GeneralWindows, TheRestoredPurchasesAreToldInATip) {
    PurchaseSystem::Instance().Restore();
    // Stands in for the store's reply to Restore, with nothing before the bar and false after it.
    SDKMgr::Instance().MyPaySDK->RecoveryPurchaseCallBack("|false");
    Settle();
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Message"), Tr("New020"));
}

TEST_F(GeneralWindows, ACodeThatRemovesTheAdsIsToldInATip) {
    // One redeem request gets this canned reply, whose reward of property 5 is what must set
    // UnAdVertising below.
    host->Server().AddFault(
        "activity/redeem", {.body = R"({"code":200,"data":{"reward":[{"property":5,"id":0,"count":1}]}})", .times = 1});
    Open(SettingWindowUIArgs{SettingContentType::CDKey});
    driver->Tap("InputCDKey");
    driver->Type("NOADS");
    Tap("ExchangeCDKeyButton");
    // The reply arrives over the network, so the test runs until the tip is open instead of
    // waiting a fixed time, and stops here if it does not come.
    ASSERT_TRUE(support::RunUntilAnswered([] { return Windows().IsOpen(WinName::GeneralTipWindowUI); }));
    EXPECT_EQ(drive::TextOf("GeneralTipWindowUI/Message"), Tr("CDK12"));
    EXPECT_TRUE(Player::player->data->UnAdVertising);
}

TEST_F(GeneralWindows, APriceIsConfirmedOnlyByOK) {
    // The third argument is the currency, where 1 shows the diamond, and the fourth is the price.
    Open(GeneralPopWindowArgs{"Refill the stamina?", "Stamina", 1, 40, yes});
    EXPECT_EQ(drive::TextOf("GeneralPopWindow/Title"), "Stamina");
    EXPECT_EQ(drive::TextOf("MoneyCount"), "40");
    EXPECT_EQ(ShownSprite("GeneralPopWindow/Price/Money"), Assets::Load<Sprite>("icon/diamond"));
    Shot("general-pop");
    PressBack();
    // Unlike in the tip, the back key closes this window without running an answer.
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(drive::IsVisible("GeneralPopWindow"));

    // Without a currency the picture stays as it was.
    Open(GeneralPopWindowArgs{"Buy it?", "Shop", std::nullopt, 5, yes});
    EXPECT_EQ(ShownSprite("GeneralPopWindow/Price/Money"), Assets::Load<Sprite>("icon/diamond"));
    Tap("GeneralPopWindow/Confirm");
    EXPECT_EQ(answers, "y");
    EXPECT_FALSE(drive::IsVisible("GeneralPopWindow"));
}

TEST_F(GeneralWindows, TheDownloadWindowClosesOnlyByItsButton) {
    Open(WinName::DownloadPopUI, {std::string("opened from a test")});
    Shot("download-pop");
    PressBack();
    EXPECT_TRUE(drive::IsVisible("DownloadPopUI"));
    Tap("DownloadPopUI/Close");
    EXPECT_FALSE(drive::IsVisible("DownloadPopUI"));
}

}  // namespace
