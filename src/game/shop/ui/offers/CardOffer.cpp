// Packs of skill cards at a discount, sold for diamonds after a plain confirmation.

#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/shop/ui/VirtualListItem.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr char kPackName[] = "SpeModePack005";

class CardOffer : public SpecialOfferKind {
public:
    int64_t CellAmount(const PurchaseItem& offer) const override {
        // A pack without item lines gives its own page count; with lines, the amount comes from
        // them.
        return offer.itemInfo().IsEmpty() ? offer.skillCardPage : ShopLook::FirstCount(offer);
    }

    int64_t CellCost(const PurchaseItem& offer) const override {
        // SpecialDisCount is the share that is paid, not the share taken off: 0.8 on costDiamond
        // 100 gives 80.
        return ShopLook::RoundHalfEven(offer.SpecialDisCount * static_cast<float>(offer.costDiamond));
    }

    void ShowInCell(VirtualListItem& cell) const override {
        const PurchaseItem& offer = *cell.purchaseItem;
        cell.ShowArt(true);
        // With skillCardPage 10 the title is the translated pack name followed by "x10".
        ShopLook::SetText(cell.WeaponText, Format("{0}x{1}", Tr(kPackName), offer.skillCardPage));
        ShopLook::SetText(cell.areaText, Tr("SpeModePack006"));
        if (offer.SoldOut) {
            cell.ShowSoldLook();
        } else {
            // Only an unsold pack gets a price here, and it comes from CellCost so that the button
            // follows the same rounding.
            ShopLook::SetText(cell.buyBtnText, Util::SpiteDot(static_cast<int>(CellCost(offer))));
        }
        cell.LoadInto(cell.weaponImage, "UI/SkillCard/" + offer.icon);
        // One icon key names three pictures: with icon "a" these are "UI/SkillCard/a",
        // "UI/SkillCard/amask" without an underscore, and "UI/Gift/a".
        cell.LoadInto(cell.weaponMaskImage, "UI/SkillCard/" + offer.icon + "mask");
        cell.LoadInto(cell.iconImage, "UI/Gift/" + offer.icon);
        cell.LoadInto(cell.goodsIconImage, "UI/Gift/Icon_diamond");
        // Packs without lines are paid in diamonds, whatever the cell showed before.
        if (offer.itemInfo().IsEmpty() && cell.typeIconImage) cell.typeIconImage->SetSprite(cell.diamondImage);
    }

    void ConfirmInCell(VirtualListItem& cell, const Ref<PurchaseItem>& offer, int64_t cost) const override {
        // The callback may run after this method has returned, so it captures owner, offer and
        // cost by value and nothing from the stack.
        const Ref<VirtualListItem> owner(&cell);
        UIController::Instance().PopupWin(BuyWeaponWindowUIGoodsArgs{
            PurchaseType::Diamond, cost, Tr(kPackName), {owner, [owner, offer, cost] {
                                                             owner->OnBuyCardSucces(offer, cost);
                                                         }}});
    }
};

}  // namespace

REGISTER_SPECIAL_OFFER(CardOffer, SkillCard);

}  // namespace game
