// A weapon at a discount, sold for diamonds through the weapon's purchase window; the VIP weapon is one too.

#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/shop/ui/VirtualListItem.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

/// The kind of weapon in words, as the unlock line names it.
std::string KindText(WeaponType kind) {
    // A kind not named here gives an empty word, and the unlock line is still built around it.
    switch (kind) {
        case WeaponType::CompositeArch: return Tr("Equip001");
        case WeaponType::Hidden: return Tr("Equip003");
        case WeaponType::HandArch: return Tr("Equip002");
        default: return "";
    }
}

Ref<WeaponInfo> WeaponOf(const PurchaseItem& offer) {
    // Null stands for an offer without weapons; the methods below test for it before they use the
    // weapon.
    return offer.WeaponList.IsEmpty() ? nullptr : offer.WeaponList.First();
}

std::string UnlockLine(const WeaponInfo& weapon) {
    return Tr("mall_new12", weapon.unlock_chapter, KindText(weapon.type));
}

// Serves both the strip's cells and the card with the same first weapon, but the two report a
// purchase differently: a cell through OnBuyWeaponSuccess, the card through OnWeaponBought.
class WeaponOffer : public SpecialOfferKind {
public:
    bool IsItem() const override { return true; }

    int SoldKey(const PurchaseItem& offer) const override {
        const Ref<WeaponInfo> weapon = WeaponOf(offer);
        // Offers for the same weapon share a key; the offer's own ID only fills in when there is
        // no weapon.
        return weapon ? weapon->weaponID : offer.ID;
    }

    int64_t CellCost(const PurchaseItem& offer) const override {
        // Without a discount the price is returned as it is and does not pass through float. With
        // 0.75 on 200 the next line gives 150.
        if (!ShopLook::Discounted(offer.SpecialDisCount)) return offer.DiamondPrice;
        return ShopLook::RoundHalfEven(offer.SpecialDisCount * static_cast<float>(offer.DiamondPrice));
    }

    void ShowInCell(VirtualListItem& cell) const override {
        const PurchaseItem& offer = *cell.purchaseItem;
        cell.ShowArt(true);
        const Ref<WeaponInfo> weapon = WeaponOf(offer);
        // Without a weapon only the art is switched on, and the cell's texts and pictures are left
        // alone.
        if (!weapon) return;
        cell.LoadInto(cell.weaponImage, "UI/Gift/weapon/" + weapon->name);
        cell.LoadInto(cell.weaponMaskImage, "UI/Gift/weapon/" + weapon->name + "_mask");
        ShopLook::SetText(cell.WeaponText, Tr(offer.nameIndex));
        // A weapon the player already owns looks sold even if this offer is not marked SoldOut.
        if (offer.SoldOut || weapon->IsOwned()) {
            cell.ShowSoldLook();
        } else {
            const int64_t price =
                ShopLook::RoundHalfEven(offer.SpecialDisCount * static_cast<float>(offer.DiamondPrice));
            ShopLook::SetText(cell.buyBtnText, Util::SpiteDot(static_cast<int>(price)));
        }
        ShopLook::SetText(cell.areaText, UnlockLine(*weapon));
        cell.LoadInto(cell.goodsIconImage, "UI/Gift/Icon_diamond");
    }

    // The cost goes unused: the window gets the discount and the weapon instead of a finished
    // price.
    void ConfirmInCell(VirtualListItem& cell, const Ref<PurchaseItem>& offer, int64_t) const override {
        const Ref<WeaponInfo> weapon = WeaponOf(*offer);
        if (!weapon) return;
        const Ref<VirtualListItem> owner(&cell);
        UIController::Instance().PopupWin(BuyWeaponWindowUIArgs{
            PurchaseType::Diamond, offer->SpecialDisCount, weapon, {owner, [owner, offer] {
                                                                        owner->OnBuyWeaponSuccess(offer);
                                                                    }}});
    }

    void ShowOnCard(SpecialGoodsItem& card) const override {
        const PurchaseItem& offer = *card.m_purchaseItem;
        card.titleText->SetText(Tr(offer.nameIndex));
        // The equipment, seal and talent offers paint this image with disableColor; here it
        // carries the weapon's mask and has to show.
        ShopLook::Paint(card.Liuguangimage, kWhite);
        ShopLook::Paint(card.weaponImage, kWhite);
        if (const Ref<WeaponInfo> weapon = WeaponOf(offer)) {
            card.areaText->SetText(UnlockLine(*weapon));
            // The weapon's name, not the offer's icon, picks both files: "bow" gives
            // "UI/Gift/weapon/bow" and "UI/Gift/weapon/bow_mask".
            Util::LoadSprite(card.weaponImage.Lock(), "UI/Gift/weapon/" + weapon->name);
            Util::LoadSprite(card.Liuguangimage.Lock(), "UI/Gift/weapon/" + weapon->name + "_mask");
        }
        card.SealLayers(false);
        // The weapon has an image of its own, so the one that the item offers draw on is painted
        // with disableColor.
        ShopLook::Paint(card.image, card.disableColor);
    }

    void ConfirmOnCard(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer, int64_t) const override {
        const Ref<WeaponInfo> weapon = WeaponOf(*offer);
        if (!weapon) return;
        const Ref<SpecialGoodsItem> owner(&card);
        UIController::Instance().PopupWin(BuyWeaponWindowUIArgs{
            PurchaseType::Diamond, offer->SpecialDisCount, weapon, {owner, [owner, offer] {
                                                                        owner->OnWeaponBought(offer);
                                                                    }}});
    }
};

/// Sold in the VIP's week; it looks and buys as any weapon offer.
class VipWeaponOffer : public WeaponOffer {};

}  // namespace

REGISTER_SPECIAL_OFFER(WeaponOffer, Weapon);
// The empty subclass gives the second kind a class of its own to register, with all behaviour
// inherited.
REGISTER_SPECIAL_OFFER(VipWeaponOffer, VipWeapon);

}  // namespace game
