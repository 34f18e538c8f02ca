/*
 * Follows a special offer from its card through the confirming window to the player's goods and
 * the stored sold mark. The tests alter offers and balances in the shared game state, refresh a
 * card with the offer and read the outcome from the card, the offer and the stored slot. Buying is
 * watched through the data manager's commit hook: price, goods and sold mark must reach the save
 * together, so that no save holds one without the others.
 */
#include "apps/drive/Sight.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Game.h"

namespace game {
namespace {

class SpecialCard : public support::GameTest {
protected:
    Ref<SpecialGoodsItem> Place() {
        const Ref<SpecialGoodsItem> card =
            Instantiate(Assets::Load<Entity>("Shop/SpecialCard"), UICommpont::Instance()->UICanvas->entity)
                ->Get<SpecialGoodsItem>();
        // Called by hand before the card is first refreshed, as no shop page is there to start it.
        card->OnChildStart();
        return card;
    }

    // Returns the live offer from the current set, not a copy, so a test that changes its price or
    // sold mark changes what the game sees. Null means that the set holds no weapon offer with a
    // weapon in it.
    static Ref<PurchaseItem> WeaponOffer() {
        for (const Ref<PurchaseItem>& offer : SpeacialSystem::Instance().itemDataArray) {
            if (offer->SpecialType == static_cast<int>(SpecialType::Weapon) && !offer->WeaponList.IsEmpty())
                return offer;
        }
        return nullptr;
    }

    /// Buys the offer on a card of the hub (`card`) through its confirming window, and counts the commits that the
    /// confirmation makes.
    int CommitsOfBuyingOnTheCard(const Ref<PurchaseItem>& offer, WinName confirming) {
        Open(WinName::SubpageUI);
        card = Place();
        card->Refresh(offer, {0});
        card->buyButton->onClick();
        // Everything the opening sets off is finished before the hook is installed, so its commits
        // are not counted.
        Settle();
        EXPECT_TRUE(Windows().IsOpen(confirming));
        int commits = 0;
        DataMgr::Instance().afterCommit = [&commits](int) { ++commits; };
        Tap(ToString(confirming) + "/Confirm");
        // The hook refers to a local variable and must be removed before the function returns, or
        // a later commit would write to a dead counter.
        DataMgr::Instance().afterCommit = nullptr;
        return commits;
    }

    // The card used for the last purchase, kept so that a test can press the same card again.
    Ref<SpecialGoodsItem> card;
};

TEST_F(SpecialCard, ADiscountedWeaponCostsItsRoundedPrice) {
    const Ref<PurchaseItem> offer = WeaponOffer();
    ASSERT_TRUE(offer);
    struct Case {
        int price;
        float factor;
        int64_t cost;
        std::string badge;
    };
    // The factor is the share still to pay, so 0.75 costs 225 of 300 and the badge shows the other
    // 25%. Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. The badge keeps
    // its decimal, and a factor of 1 gives 0%.
    for (const Case& each : {Case{300, 0.75f, 225, "25%"}, Case{100, 0.125f, 12, "87.5%"},
                             Case{100, 0.375f, 38, "62.5%"}, Case{125, 1, 125, "0%"}}) {
        offer->DiamondPrice = each.price;
        offer->SpecialDisCount = each.factor;
        EXPECT_EQ(SpecialGoodsItem::DiamondCost(*offer), each.cost) << each.price << " x " << each.factor;
        const Ref<SpecialGoodsItem> card = Place();
        card->Refresh(offer, {0});
        EXPECT_EQ(card->discountText->GetText(), each.badge + Tr("Equip031"));
    }
}

TEST_F(SpecialCard, ABoughtWeaponIsSoldOutAndAnOwnedOneBecomesSo) {
    const Ref<PurchaseItem> offer = WeaponOffer();
    ASSERT_TRUE(offer);
    offer->SoldOut = false;
    // The weapon is owned while the offer still counts as unsold; refreshing the card has to bring
    // the two into line.
    offer->WeaponList.First()->owenState = OwnState::Owend;
    const Ref<SpecialGoodsItem> card = Place();
    card->Refresh(offer, {0});
    Shot("special-card");
    EXPECT_TRUE(offer->SoldOut) << "owned already";
    EXPECT_EQ(card->priceText->GetText(), Tr("mall_new07"));
    EXPECT_FALSE(card->buyButton->IsInteractable());
}

TEST_F(SpecialCard, TalentPointsBoughtOnTheCardAreSoldOnce) {
    const Ref<PurchaseItemData> row = New<PurchaseItemData>();
    row->type = PurchaseItemType::RolePoint;
    row->isOffer = true;
    const Ref<PurchaseItem> offer = New<PurchaseItem>(row);
    offer->SpecialType = static_cast<int>(SpecialType::talent);
    offer->IsDiamondBuy = true;
    offer->DiamondPrice = 300;
    // The offer names its role set as text; the same number is used below to look up the set and
    // to find the stored slot.
    offer->Talent = "2";
    // For talent points this field carries the amount sold, as the balance grows by 40 below, and
    // not a time.
    offer->countDown = 40;
    const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(2);
    ASSERT_TRUE(role);
    // Noted before buying, since the set may already hold points.
    const int64_t points = role->roleGold->OwnCount();
    Player::player->Write(&PlayerData::diamond, int64_t{500});
    // The set's stored slot of the offer, which its sold mark is written to.
    Ref<SpeacialData> slot = Table<SpeacialData>().Where([](const SpeacialData& row) { return row.GiftID == 2; });
    // The current set need not contain this hand-made offer, so a slot is added when none is
    // found; otherwise there would be no row to carry the sold mark.
    if (!slot) {
        slot = New<SpeacialData>();
        slot->Type = SpecialType::talent;
        slot->GiftID = 2;
        Table<SpeacialData>().Insert(slot);
    }
    EXPECT_EQ(CommitsOfBuyingOnTheCard(offer, WinName::BuyEquipmentFormShopWindowUI), 1)
        << "the price, the points and the sold mark in one save";
    // 500 diamonds less the price of 300.
    EXPECT_EQ(Player::player->diamond->OwnCount(), 200);
    EXPECT_EQ(role->roleGold->OwnCount(), points + 40);
    EXPECT_TRUE(offer->SoldOut);
    EXPECT_TRUE(slot->isbuy);
    // Presses the same card without refreshing it, so the sold state must take effect on the card
    // that made the sale.
    card->buyButton->onClick();
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::BuyEquipmentFormShopWindowUI)) << "a sold offer sells nothing more";
}

TEST_F(SpecialCard, AWeaponBoughtOnTheCardIsSavedWithItsSoldMark) {
    const Ref<PurchaseItem> offer = WeaponOffer();
    ASSERT_TRUE(offer);
    const Ref<WeaponInfo> weapon = offer->WeaponList.First();
    offer->SoldOut = false;
    offer->DiamondPrice = 300;
    // A factor of 1 takes the full 300, which the 500 diamonds set below can pay.
    offer->SpecialDisCount = 1;
    Player::player->Write(&PlayerData::diamond, int64_t{500});
    const Ref<SpeacialData> slot =
        Table<SpeacialData>().Where([&](const SpeacialData& row) { return row.GiftID == weapon->weaponID; });
    ASSERT_TRUE(slot) << "the day's set stores the offer";
    EXPECT_EQ(CommitsOfBuyingOnTheCard(offer, WinName::BuyWeaponWindowUI), 1)
        << "the weapon, its price and the sold mark in one save";
    EXPECT_TRUE(weapon->IsOwned());
    EXPECT_TRUE(offer->SoldOut);
    EXPECT_TRUE(slot->isbuy);
}

}  // namespace
}  // namespace game
