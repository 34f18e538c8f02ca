/*
 * Drives the pushed gift packs through their windows, from a saved push record with an end time to
 * the offer, its purchase and its expiry. A test saves the record, looks up the matching purchase
 * item and opens the window with it, then reads texts and visibility off the screen. The push
 * records, the scripted store answers and the screen size live outside the fixture, so their order
 * against the window steps matters.
 */
#include "apps/drive/Sight.h"
#include "engine/render/Screen.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftPopWin.h"
#include "game/ui/framework/UIController.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

constexpr int kStarterPack = 300001;
constexpr int kPlainPack = 310001;

class GiftPopWins : public support::GameTest {
protected:
    // Stores the countdown as an absolute local end time, so the seconds run from this call and
    // not from the moment a window opens.
    static Ref<PlayerGiftNumData> Push(int id, double seconds) {
        const Ref<PlayerGiftNumData> record = New<PlayerGiftNumData>();
        record->giftID = id;
        record->countDownTime = TimeUtil::GetLocalTimeNow().AddSeconds(seconds);
        PlayerGiftSystem::Instance().SaveData(id, record);
        return record;
    }

    // Gives the scripted store answer a second to arrive, then backs out of the reward windows a
    // success may raise, since these would cover the offer. After a refusal the loop may have
    // nothing to close.
    void Answered() {
        driver->Wait(1);
        Settle();
        while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    }
};

TEST_F(GiftPopWins, TimeLeftShowsItsTwoLargestUnits) {
    struct Case {
        double seconds;
        std::string first, second;
    };
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the day and the hour are
    // kept. 7380 are 2 hours 3 minutes and 125 are 2 minutes 5 seconds. Below a minute one unit is
    // left, and it goes into the second number while the first stays empty.
    for (const Case& each : {Case{90061, "1", "1"}, Case{7380, "2", "3"}, Case{125, "2", "5"}, Case{59, "", "59"}}) {
        const std::optional<TimeBands> bands = TimeBands::Of(each.seconds);
        ASSERT_TRUE(bands) << each.seconds;
        EXPECT_EQ(bands->firstNumber, each.first) << each.seconds;
        EXPECT_EQ(bands->secondNumber, each.second) << each.seconds;
    }
    EXPECT_FALSE(TimeBands::Of(0));
}

TEST_F(GiftPopWins, ThePushedPackNamesItsWeaponsAndSellsItsQuotaOnce) {
    Push(kStarterPack, 90061);
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(kStarterPack);
    Open(GiftPopWinArgs{.gift = offer});
    driver->Wait(0.5f);
    Shot("gift-pop");
    EXPECT_TRUE(drive::ShowsText("giftPopWin/Weapons", Tr("Bow_Kestrel")));
    // The 61 seconds above 25 hours keep the text at one day and one hour while the window opens
    // and the shot is taken.
    EXPECT_NE(drive::TextOf("giftPopWin/Time").find("1" + Tr("Member10") + " 1" + Tr("mp28")), std::string::npos)
        << drive::TextOf("giftPopWin/Time");

    standin::Prompt::Script(Topic::Purchase, Outcome::Fail);
    Tap("giftPopWin/buy");
    Answered();
    EXPECT_TRUE(Windows().IsOpen(WinName::giftPopWin)) << "a refusal leaves the offer";
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Tap("giftPopWin/buy");
    Answered();
    EXPECT_FALSE(Windows().IsOpen(WinName::giftPopWin));
    EXPECT_EQ(PlayerGiftSystem::Instance().GetData(kStarterPack)->buyNum, 1);
    // More than a day is still left on the countdown here, so it is the purchase count that ends
    // the push.
    EXPECT_FALSE(PlayerGiftSystem::Instance().GetPushGift()) << "its quota is met";
}

TEST_F(GiftPopWins, TheLevelSelectShowsThePushedPackOnlyWhileItIsOfferedAndCoversNoArrow) {
    const Vec2 screen = engine::Screen::Size();
    // The destructor puts the old size back on every way out of the test, a failed lookup
    // included, because the screen size outlives the fixture's windows.
    const struct Restore {
        Vec2 size;
        ~Restore() { engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); }
    } restore{screen};
    engine::Screen::SetSize(1440, 1080);
    Open(WinName::LevelSelectUI);
    driver->Wait(1);
    EXPECT_FALSE(drive::IsVisible("PushGiftItem")) << "no pack is pushed";
    EXPECT_TRUE(drive::ReachablePoint(drive::RequireVisible("PreStageButton")[0]));

    Push(kStarterPack, 90061);
    // The level select is already open when the record is saved, so the event is what tells it of
    // the new pack.
    Events::Event_PushGiftSuccess.Dispatch();
    driver->Wait(1);
    Shot("select-pushed-pack");
    EXPECT_TRUE(
        drive::ShowsText("PushGiftItem", Tr(PurchaseSystem::Instance().GetPurchaseItems(kStarterPack)->nameIndex)));
    const Rect pack = drive::RequireVisible("PushGiftItem")[0]->ScreenRect();
    for (const char* other : {"PreStageButton", "StageNameText", "UnLock/Main"}) {
        const Rect rect = drive::RequireVisible(other)[0]->ScreenRect();
        // Two rectangles are apart when one starts at or past the other's end on either axis, so
        // touching edges still pass.
        const bool apart = rect.x >= pack.x + pack.width || pack.x >= rect.x + rect.width ||
                           rect.y >= pack.y + pack.height || pack.y >= rect.y + rect.height;
        EXPECT_TRUE(apart) << other;
    }
}

TEST_F(GiftPopWins, APushedPackClosesWhenItsTimeRunsOut) {
    Push(kStarterPack, 3);
    Open(GiftPopWinArgs{.gift = PurchaseSystem::Instance().GetPurchaseItems(kStarterPack)});
    // Five seconds outlast the three-second countdown with two to spare for the window to close
    // itself.
    driver->Wait(5);
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::giftPopWin));
}

TEST_F(GiftPopWins, LeavingThePlainPackCanBeTakenBack) {
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(kPlainPack);
    // The window is named here because the arguments otherwise open giftPopWin, as the other tests
    // rely on.
    Open(GiftPopWinArgs{WinName::pushGift, offer});
    Shot("push-gift");
    const int64_t count = offer->itemInfo().First()->count();
    EXPECT_EQ(drive::TextOf("pushGift/newPrice"), std::to_string(count));
    // The half is a whole-number division, so a count of 301 would show 150.
    EXPECT_EQ(drive::TextOf("pushGift/oldPrice"), std::to_string(count / 2));
    Tap("pushGift/Close");
    ASSERT_TRUE(Windows().IsOpen(WinName::RecommandWeaponTipWindowUI));
    EXPECT_FALSE(Windows().IsOpen(WinName::pushGift));
    // Confirm means staying: it leads back to the offer that Close had already shut.
    Tap("RecommandWeaponTipWindowUI/Confirm");
    driver->Wait(1);
    Settle();
    EXPECT_TRUE(Windows().IsOpen(WinName::pushGift));
}

TEST_F(GiftPopWins, TheRolePointsListEveryRole) {
    Open(GiftShopRolePointPopWinArgs{{{1, 30}, {2, 20}}});
    Shot("role-points");
    EXPECT_TRUE(drive::ShowsText("GiftShopRolePointPopWin", "30"));
    EXPECT_TRUE(drive::ShowsText("GiftShopRolePointPopWin", "20"));
    Tap("GiftShopRolePointPopWin/Confirm");
    EXPECT_FALSE(Windows().IsOpen(WinName::GiftShopRolePointPopWin));
}

}  // namespace
}  // namespace game
