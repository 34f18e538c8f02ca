/*
 * Tests the window that opens when a player spends more than they own and that offers a pack to
 * cover the gap. Spend returns false and brings the window up, so tests settle the screen before
 * they look at it. The choice of pack is a static function and is checked on its own, with
 * hand-made lists. The other tests follow the window's ways out: buying, cancelling, and the
 * button that leads to the shop.
 */
#include "apps/drive/Sight.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/GoodsItems.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class CurrencyRecommendation : public support::GameTest {
protected:
    static List<Ref<PurchaseItem>> DiamondPacks() {
        return PurchaseSystem::Instance().GetPurchaseItemsWithCurrencyRecommend(PurchaseItemType::Diamond);
    }
    // Only the first line of a pack counts as its amount, so that line has to be the currency.
    static int64_t AmountOf(const Ref<PurchaseItem>& pack) { return pack->itemInfo().First()->count(); }
    static Ref<CurrencyRecommendationPopUI> Window() {
        return Windows().ViewOf<CurrencyRecommendationPopUI>(WinName::CurrencyRecommendationPopUI);
    }
    /// Whether the lower section, with the way to the shop, shows when diamonds run short in the weapon store.
    bool ShopWayShownOverStore(const Args& storeArgs) {
        Open(WinName::SubpageUI);
        Open(WinName::BuyingWeaponsUI, storeArgs);
        // A new player owns no diamonds, so spending 50 fails. This helper returns a value and so
        // has to use EXPECT, since ASSERT works only in functions returning void.
        EXPECT_FALSE(Player::player->diamond->Spend(50));
        Settle();
        EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
        return Window()->downObj->IsActiveSelf();
    }
};

TEST_F(CurrencyRecommendation, TheFirstPackInOrderThatCoversTheShortfallIsChosen) {
    const List<Ref<PurchaseItem>> packs = DiamondPacks();
    ASSERT_GE(packs.Count(), 3);
    const int64_t second = AmountOf(packs[1]);
    // Exactly the amount, one more, and more than any pack holds.
    EXPECT_EQ(CurrencyRecommendationPopUI::ChoosePack(packs, second), packs[1]);
    EXPECT_EQ(CurrencyRecommendationPopUI::ChoosePack(packs, second + 1), packs[2]);
    EXPECT_EQ(CurrencyRecommendationPopUI::ChoosePack(packs, AmountOf(packs.Last()) + 1), nullptr);

    // Order decides, not size; and a pack that is not sold for money is never chosen.
    List<Ref<PurchaseItem>> reordered = {packs.Last(), packs.First()};
    // Both packs cover a shortfall of 1, so the larger one wins only by standing first.
    EXPECT_EQ(CurrencyRecommendationPopUI::ChoosePack(reordered, 1), packs.Last());
    // A copy is changed, because the list holds the very packs that the shop sells.
    const Ref<PurchaseItem> unsold = packs.Last()->Clone();
    unsold->iapID = "0";
    EXPECT_EQ(CurrencyRecommendationPopUI::ChoosePack({unsold, packs.First()}, 1), packs.First());
}

TEST_F(CurrencyRecommendation, AShortSpendOffersAPackAndABuyClosesIt) {
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Open(WinName::SubpageUI);
    EXPECT_FALSE(Player::player->diamond->Spend(50));
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    Shot("recommendation");
    // Never bought, the first pack stands in the middle.
    EXPECT_EQ(Window()->Mid->Offer()->ID, CurrencyRecommendationPopUI::kFirstDiamondPack);
    // Read before buying, since the purchase closes the window that holds the card.
    const int64_t amount = Window()->Mid->MultipliedAmount();
    Tap("CurrencyRecommendationPopUI/Mid/buyButton");
    support::RunSeconds(3);
    EXPECT_FALSE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    // The failed spend took nothing and carried no retry, so the whole amount is still there.
    EXPECT_EQ(Player::player->diamond->OwnCount(), amount);
}

TEST_F(CurrencyRecommendation, GivingUpDropsTheRetry) {
    Open(WinName::SubpageUI);
    int retries = 0;
    // The completion is the retry, meant to run once the player can afford the spend.
    EXPECT_FALSE(Player::player->gold->Spend(100, Completion<>([&] { ++retries; })));
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    Tap("CurrencyRecommendationPopUI/cancelBtn");
    // Sent by hand to trigger a retry that was still being kept; after cancelling there must be
    // none.
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(retries, 0);
}

TEST_F(CurrencyRecommendation, TheWayToTheShopShowsOverAStoreOfAWholeFamily) {
    EXPECT_TRUE(ShopWayShownOverStore({WeaponSystem::Instance().GetWeapon(130101)}));
}

TEST_F(CurrencyRecommendation, TheWayToTheShopStaysHiddenOverAStoreThatOffersOneWeapon) {
    // The second argument narrows the store to this one weapon. Without it, as in the test above,
    // the same weapon opens its whole family.
    EXPECT_FALSE(ShopWayShownOverStore({WeaponSystem::Instance().GetWeapon(130101), 1}));
}

TEST_F(CurrencyRecommendation, OverTheShopTheWayThereLeadsToAllPacks) {
    // Read anew at each check, because the window is closed and opened again in between.
    const auto label = [] { return drive::TextOf("CurrencyRecommendationPopUI/jumpBtn"); };
    Open(WinName::SubpageUI);
    Open(CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, 50});
    EXPECT_EQ(label(), Tr("currency_offer_shop"));
    PressBack();
    Open(GiftBagUIArgs{NewGiftType::Diamonds});
    Open(CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, 50});
    EXPECT_EQ(label(), Tr("currency_offer_all"));
    Shot("currency-over-shop");
}

}  // namespace
}  // namespace game
