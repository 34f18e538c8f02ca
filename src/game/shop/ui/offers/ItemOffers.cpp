// The pieces of equipment, the seals and the talent points of the special offers, sold for diamonds through the
// equipment's purchase window. Only the card of its own shows them; the shop's strip leaves them out.

#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

/// The card's offer is sold once the purchase window has delivered the goods, and only then.
Completion<> Sold(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer) {
    // The card goes in twice: as the owner of the completion and inside its callback, which
    // captures by value because it may run after the confirming method has returned. Building it
    // marks nothing; MarkSold waits for the call.
    const Ref<SpecialGoodsItem> owner(&card);
    return {owner, [owner, offer] { owner->MarkSold(offer); }};
}

// Sells the first piece in EquipmentList; further ones are not looked at.
class EquipmentOffer : public SpecialOfferKind {
public:
    bool IsItem() const override { return true; }

    int SoldKey(const PurchaseItem& offer) const override {
        // The key is the piece's ID, not the offer's, so two offers with the same first piece
        // share it. Offer 7 with piece 301 gives 301, and with an empty list 7.
        return offer.EquipmentList.IsEmpty() ? offer.ID : offer.EquipmentList.First()->ID;
    }

    void ShowOnCard(SpecialGoodsItem& card) const override {
        const PurchaseItem& offer = *card.m_purchaseItem;
        card.titleText->SetText(Tr(offer.nameIndex));
        // Without a piece the title is still set, while the area text and the picture keep what
        // they had.
        if (!offer.EquipmentList.IsEmpty()) {
            const EquipmentInfo& piece = *offer.EquipmentList.First();
            const Ref<EquipmentSkillInfo> skill =
                EquipmentSkillSystem::Instance().GetEquipedSkillFormSkillID(piece.equipmentSkillId);
            // A piece whose skill is not found clears the line, so no suit name from an earlier
            // offer stays.
            card.areaText->SetText(skill ? Tr(skill->suitName) : "");
            Util::LoadSprite(card.image.Lock(), "UI/PVPEquipmentIcon/" + piece.icon);
        }
        // WeaponOffer paints this image white for its mask, so a card that showed a weapon before
        // needs the colour set back here.
        ShopLook::Paint(card.Liuguangimage, card.disableColor);
        card.SealLayers(false);
    }

    void ConfirmOnCard(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer, int64_t cost) const override {
        if (offer->EquipmentList.IsEmpty()) return;
        const Ref<EquipmentInfo> piece = offer->EquipmentList.First();
        // The arguments go by position: the piece, the seal and the offer have a place each, and a
        // kind fills its own and leaves the other two empty.
        UIController::Instance().PopupWin(BuyEquipmentFormShopWindowUIArgs{
            PurchaseType::Diamond, cost, Tr(piece->name), SpecialType::Equipment, piece, {}, {}, Sold(card, offer)});
    }
};

class SealOffer : public SpecialOfferKind {
public:
    bool IsItem() const override { return true; }

    int SoldKey(const PurchaseItem& offer) const override {
        return offer.SealList.IsEmpty() ? offer.ID : offer.SealList.First()->ID;
    }

    void ShowOnCard(SpecialGoodsItem& card) const override {
        const PurchaseItem& offer = *card.m_purchaseItem;
        card.titleText->SetText(Tr(offer.nameIndex));
        // No suit or unlock text belongs to a seal, so what another offer wrote is cleared.
        card.areaText->SetText("");
        ShopLook::Paint(card.Liuguangimage, card.disableColor);
        card.SealLayers(true);
        // Past this point a seal is needed; the title and the seal layers are already set by then.
        if (offer.SealList.IsEmpty()) return;
        const SealInfo& seal = *offer.SealList.First();
        Util::LoadSprite(card.image.Lock(), "UI/Seal/" + seal.Icon());
        // The shape's number is part of the file name: shape 2 loads "UI/Seal/KY_icon_2".
        Util::LoadSprite(card.SealBG.Lock(), Format("UI/Seal/KY_icon_{0}", static_cast<int>(seal.shapeType)));
        card.SealBG->color = Util::GetBGColor(seal.quality);
        card.SealColor->color = Util::GetColor(seal.quality);
    }

    void ConfirmOnCard(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer, int64_t cost) const override {
        if (offer->SealList.IsEmpty()) return;
        const Ref<SealInfo> seal = offer->SealList.First();
        UIController::Instance().PopupWin(BuyEquipmentFormShopWindowUIArgs{
            PurchaseType::Diamond, cost, Tr(seal->Name()), SpecialType::Seal, {}, seal, {}, Sold(card, offer)});
    }
};

Ref<RoleSuitInfo> TalentRole(const PurchaseItem& offer) {
    // Talent holds the role's number as text. The result can be null, which both callers check
    // for.
    return EquipmentSystem::Instance().GetRoleSuitInfo(Util::ToInt(offer.Talent));
}

/// Points for one role's talents: the card shows the role's talent picture, and neither an amount nor a discount.
class TalentOffer : public SpecialOfferKind {
public:
    CardAmount CardAmountLook() const override { return CardAmount::Hidden; }
    // The role's number itself is the key, so offers for the same role share one whatever their
    // amount.
    int SoldKey(const PurchaseItem& offer) const override { return Util::ToInt(offer.Talent); }

    void ShowOnCard(SpecialGoodsItem& card) const override {
        ShopLook::Paint(card.Liuguangimage, card.disableColor);
        ShopLook::Show(card.CountCanvans, false);
        ShopLook::Show(card.discountCanvans, false);
        card.SealLayers(false);
        if (const Ref<RoleSuitInfo> role = TalentRole(*card.m_purchaseItem))
            Util::LoadSprite(card.image.Lock(), "UI/PVPGold/" + role->roleData->talentIcon);
    }

    void ConfirmOnCard(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer, int64_t cost) const override {
        const Ref<RoleSuitInfo> role = TalentRole(*offer);
        // With a translated name "Power" and countDown 20 the title is "Power  X20". Unlike the
        // other two kinds, a role that is not found only empties the name, and the window still
        // opens.
        const std::string title =
            (role ? Tr(role->roleData->talentName) : "") + "  X" + std::to_string(offer->countDown);
        UIController::Instance().PopupWin(BuyEquipmentFormShopWindowUIArgs{
            PurchaseType::Diamond, cost, title, SpecialType::talent, {}, {}, offer, Sold(card, offer)});
    }
};

}  // namespace

REGISTER_SPECIAL_OFFER(EquipmentOffer, Equipment);
REGISTER_SPECIAL_OFFER(SealOffer, Seal);
REGISTER_SPECIAL_OFFER(TalentOffer, talent);

}  // namespace game
