/*
 * Supplies the default behaviour of a special offer and the small drawing helpers of `ShopLook`.
 * `For` turns an offer's type into a kind object, which the card and the list cell then ask for
 * keys, amounts, costs and pictures. The defaults here suit an offer with a plain icon.
 */
#include "game/shop/ui/SpecialOfferKind.h"

#include <cmath>

#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "game/shop/ui/VirtualListItem.h"

namespace game {

REGISTER_CLASS(SpecialOfferKind);

// Builds the class name from the type's text and looks it up among the registered classes. An
// unknown name, or a class that isn't a kind, falls back to the base, so callers use the result
// without a null check. Nothing is cached here, so state kept in a kind doesn't carry over to the
// next call.
Ref<SpecialOfferKind> SpecialOfferKind::For(const PurchaseItem& offer) {
    const std::string name = "SpecialOffer" + ToString(static_cast<SpecialType>(offer.SpecialType));
    const Classes::Entry* entry = Classes::Find<SpecialOfferKind>(name);
    const Ref<SpecialOfferKind> kind = entry ? entry->create().As<SpecialOfferKind>() : nullptr;
    return kind ? kind : New<SpecialOfferKind>();
}

// `MarkSold` saves the sale under this key.
int SpecialOfferKind::SoldKey(const PurchaseItem& offer) const { return offer.ID; }

int64_t SpecialOfferKind::CellAmount(const PurchaseItem& offer) const { return ShopLook::FirstCount(offer); }

// The full price, without `SpecialDisCount`.
int64_t SpecialOfferKind::CellCost(const PurchaseItem& offer) const { return offer.DiamondPrice; }

void SpecialOfferKind::ShowInCell(VirtualListItem& cell) const {
    const PurchaseItem& offer = *cell.purchaseItem;
    const Player& player = *Player::player;
    cell.ShowArt(false);
    if (!offer.icon.empty()) cell.LoadInto(cell.iconImage, "UI/Gift/" + offer.icon);
    // Only an offer with no lines falls back to `costDiamond`; a first line that counts zero still
    // shows 0.
    const int64_t amount = offer.itemInfo().IsEmpty() ? offer.costDiamond : ShopLook::FirstCount(offer);
    ShopLook::SetText(cell.diamondAndGoldText, Util::SpiteDot(amount));
    const Ref<IGoodObject> good = ShopLook::FirstGood(offer);
    if (!good) return;
    // Goods are matched against the player's own currency objects; anything else loads no currency
    // icon.
    if (good == Ref<IGoodObject>(player.diamond)) cell.LoadInto(cell.goodsIconImage, "UI/Gift/Icon_diamond");
    if (good == Ref<IGoodObject>(player.gold)) cell.LoadInto(cell.goodsIconImage, "UI/Gift/Icon_gold");
    if (good == Ref<IGoodObject>(player.pvpGold)) cell.LoadInto(cell.goodsIconImage, "UI/Gift/JingJiBi_ICON");
}

void SpecialOfferKind::ShowOnCard(SpecialGoodsItem& card) const {
    const PurchaseItem& offer = *card.m_purchaseItem;
    ShopLook::Paint(card.Liuguangimage, card.disableColor);
    // Needed even without a seal, since it makes `image` opaque again after `Refresh` cleared it.
    // `weaponImage` stays transparent.
    card.SealLayers(false);
    if (!offer.icon.empty()) Util::LoadSprite(card.image.Lock(), "UI/Gift/" + offer.icon);
}

namespace ShopLook {

// Hides by alpha and leaves the entity active; the other two flags keep an invisible group from
// taking clicks.
void Show(const Weak<CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void Paint(const Weak<Image>& image, Color color) {
    if (image) image->color = color;
}

void Paint(const Weak<Label>& label, Color color) {
    if (label) label->color = color;
}

// Null when the offer has no lines, so callers test it before use.
Ref<IGoodObject> FirstGood(const PurchaseItem& offer) {
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    return lines.IsEmpty() ? nullptr : lines.First()->item;
}

int64_t FirstCount(const PurchaseItem& offer) {
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    return lines.IsEmpty() ? 0 : lines.First()->count();
}

int64_t RoundHalfEven(float value) { return static_cast<int64_t>(std::nearbyint(static_cast<double>(value))); }

}  // namespace ShopLook

}  // namespace game
