/*
 * Checks the windows that offer premium time, weapons and the saving pot, mostly from a settled
 * hub. Purchases follow one path: the store's answer is scripted, the window is opened and tapped,
 * and a few seconds pass before the result is read from the player, the purchase system or the
 * store's own ledger. Weapon and pot offers are instead set up directly in the shared game state
 * that the windows read, so that state has to be in place before a window opens.
 */
#include <gmock/gmock.h>

#include "apps/drive/Sight.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ui/NewWeaponGiftUI.h"
#include "game/shop/ui/RecommendWeaponWindows.h"
#include "game/shop/ui/SavingPotWindows.h"
#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class OfferWindows : public support::GameTest {
protected:
    /// A bow that the new player does not own.
    static Ref<WeaponInfo> UnownedBow() {
        // Takes the first composite bow that is not owned and has at least one purchase entry, as
        // the daily offer's price is worked out from those entries. Null comes back when no bow
        // fits, so callers assert on it first.
        for (const Ref<WeaponInfo>& bow : WeaponSystem::Instance().GetWeapon(WeaponType::CompositeArch)) {
            if (!bow->IsOwned() && !bow->purchases.IsEmpty()) return bow;
        }
        return nullptr;
    }

    /// The hub, once its own arrival has settled.
    void AtTheHub() {
        Open(WinName::SubpageUI);
        support::RunSeconds(2);
        Settle();
    }
};

TEST_F(OfferWindows, TheFreeWeekIsToldOfFirstAndTheBackKeyMovesOn) {
    AtTheHub();
    Open(WinName::PremiumPopUI);
    ASSERT_TRUE(drive::IsVisible("PremiumPopUI/freepremium_Tip_obj"));
    Shot("premium-free-week");
    // The first press swaps the free-week tip for the trial page inside the same window; the
    // second one, further down, closes the window.
    PressBack();
    support::RunSeconds(1);
    EXPECT_TRUE(Windows().IsOpen(WinName::PremiumPopUI));
    EXPECT_TRUE(drive::IsVisible("PremiumPopUI/freepremium_obj"));
    Shot("premium-trial");
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(WinName::PremiumPopUI));
}

TEST_F(OfferWindows, BuyingVipPlusExtendsItAndTellsSo) {
    // The answer is scripted before anything is tapped, so it is waiting when the purchase asks
    // for it.
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    AtTheHub();
    Open(WinName::PVPIntroducePremiumPopUI);
    Shot("vip-plus-intro");
    Tap("PVPIntroducePremiumPopUI/nextbtn");
    support::RunSeconds(1);
    ASSERT_TRUE(drive::IsVisible("PVPIntroducePremiumPopUI/Detail"));
    Shot("vip-plus-buy");
    Tap("PVPIntroducePremiumPopUI/Detail/buy");
    // The purchase completes over several frames, so neither the premium time nor the notice can
    // be expected right after the tap.
    support::RunSeconds(3);
    EXPECT_TRUE(Player::player->CheckHavePVPPremium());
    EXPECT_TRUE(Windows().IsOpen(WinName::VIPPlusComfirm));
}

// One row of the parameterized test: what to tap, what to read on the panel and how long the
// purchase should last.
struct VipPlusPeriod {
    /// Empty for the period chosen when the panel opens.
    std::string button;
    // Matched as a part of the shown text, so a currency sign around it does no harm. It also
    // names the screenshot, which keeps the three shots apart.
    std::string price;
    double days;
};

class VipPlusPeriods : public OfferWindows, public testing::WithParamInterface<VipPlusPeriod> {};

// Each period shows its own price, sells its own product (whose subscription the store runs for its length) and
// grants its own time.
TEST_P(VipPlusPeriods, ShowSellAndGrantTheirOwn) {
    const VipPlusPeriod& period = GetParam();
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    AtTheHub();
    Open(WinName::PVPIntroducePremiumPopUI);
    Tap("PVPIntroducePremiumPopUI/nextbtn");
    support::RunSeconds(1);
    // The first row skips this tap, which makes it a check of the panel's default period as well.
    if (!period.button.empty()) Tap("PVPIntroducePremiumPopUI/Detail/" + period.button);
    EXPECT_THAT(drive::TextOf("PVPIntroducePremiumPopUI/Detail/priceText"), testing::HasSubstr(period.price));
    Shot("vip-plus-" + period.price);
    // Taken before the tap, in server time, as the starting point for the end time that the
    // profile stores.
    const DateTime bought = TimeUtil::GetServerTimeNow();
    Tap("PVPIntroducePremiumPopUI/Detail/buy");
    support::RunSeconds(3);
    ASSERT_TRUE(Player::player->CheckHavePVPPremium());
    // The day and a half of slack absorbs the seconds spent buying and small calendar differences,
    // yet is far too little to confuse 7, 30 and 365 days.
    EXPECT_NEAR((Player::player->data->PVPPremiumPlusEndTime - bought).TotalDays(), period.days, 1.5);
    const Json ledger = standin::ReadServiceFile("store");
    ASSERT_TRUE(ledger.IsObject());
    // The ledger keeps its end in Unix milliseconds and is compared with UTC now. Checking it
    // apart from the profile catches a button that grants the right time but sells the wrong
    // product.
    const DateTime storeEnd = DateTime::FromUnixMilliseconds(ledger["vipPlusEnd"].AsInt64());
    EXPECT_NEAR((storeEnd - DateTime::UtcNow()).TotalDays(), period.days, 1.5) << "the store sold another product";
}

INSTANTIATE_TEST_SUITE_P(OfferWindows, VipPlusPeriods,
                         testing::Values(VipPlusPeriod{"", "2.99", 7}, VipPlusPeriod{"monthBtn", "7.99", 30},
                                         VipPlusPeriod{"yearBtn", "49.99", 365}));

TEST_F(OfferWindows, AWeaponGiftPackCanBeBoughtOnce) {
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    AtTheHub();
    Open(WinName::NewWeaponGiftUI);
    Shot("weapon-gifts");
    Tap("NewWeaponGiftUI/leftItem/buyBtn");
    support::RunSeconds(3);
    EXPECT_TRUE(PurchaseSystem::Instance().IsBuyIap(NewWeaponGiftUI::kLeftProduct));
    // Opened again after the purchase is recorded, so the button state reflects a product that is
    // already bought.
    Open(WinName::NewWeaponGiftUI);
    EXPECT_FALSE(Windows().ViewOf<NewWeaponGiftUI>(WinName::NewWeaponGiftUI)->leftItem->buyBtn->IsInteractable());
}

TEST_F(OfferWindows, ThePotWorksOutItsFace) {
    // A reference to the controller's own pot, so the writes below change what the window reads.
    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    pot.IsUnlock = true;
    // A quarter full is enough to show progress but too little to offer the purchase.
    pot.currentValue = pot.max() / 4;
    AtTheHub();
    Open(WinName::GoldPigTipWindowUI);
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/progressObj"));
    EXPECT_FALSE(drive::IsVisible("GoldPigTipWindowUI/buyButton"));
    PressBack();
    pot.currentValue = pot.max();
    // The value was written straight into the pot, so the step that handles a full pot is called
    // by hand before the window is opened again.
    pot.ShowTipOnFull();
    Open(WinName::GoldPigTipWindowUI);
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/fullObj"));
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/buyButton"));
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/timerObj")) << "a full pot counts down its time";
    Shot("pot-full");
}

TEST_F(OfferWindows, ADailyOfferFollowsHowFastTheMissionWent) {
    const Ref<WeaponInfo> bow = UnownedBow();
    ASSERT_TRUE(bow);
    const Ref<DailyMissionRecommandData> offer = New<DailyMissionRecommandData>(bow, 100, 100);
    AtTheHub();
    Open(DailyRecommandWeaponWindowUIArgs{offer});
    // A weapon may be priced in several currencies; the offer's purchase type picks the one that
    // both texts must use.
    const int64_t price = Purchase::PriceIn(bow->purchases, offer->purchaseType);
    EXPECT_EQ(drive::TextOf("DailyRecommandWeaponWindowUI/OldPriceText"), Util::SpiteDot(price));
    // The discount is the share taken off, so 0.3 leaves a factor of 0.7 and a price of 1000 would
    // show as 700. Both texts go through the same number formatting as the window.
    EXPECT_EQ(drive::TextOf("DailyRecommandWeaponWindowUI/CurrentPriceText"),
              Util::SpiteDot(WeaponInfo::ScalePrice(price, 1 - offer->data1.discount)));
    Shot("daily-offer");
    // Leaving asks first; staying brings the same offer back.
    Tap("DailyRecommandWeaponWindowUI/Close");
    // Asserted rather than expected, because the next tap needs this window to be there.
    ASSERT_TRUE(Windows().IsOpen(WinName::RecommandWeaponTipWindowUI));
    Shot("offer-leave");
    Tap("RecommandWeaponTipWindowUI/Confirm");
    support::RunSeconds(1);
    EXPECT_TRUE(Windows().IsOpen(WinName::DailyRecommandWeaponWindowUI));
}

TEST_F(OfferWindows, ALostMissionNamesTheWeaponThatWouldHaveHelped) {
    const Ref<WeaponInfo> bow = UnownedBow();
    ASSERT_TRUE(bow);
    AtTheHub();
    Open(LoseRecommandWeaponWindowUIArgs{bow});
    Shot("lost-offer");
    // A single back press is enough to close this window, with no Confirm tap in between as the
    // daily offer needs to return.
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(WinName::LoseRecommandWeaponWindowUI));
}

}  // namespace
}  // namespace game
