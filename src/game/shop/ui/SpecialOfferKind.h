#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/profile/IGoodObject.h"
#include "game/ui/framework/UIParts.h"

namespace game {

class PurchaseItem;
class SpecialGoodsItem;
class VirtualListItem;

/// What a daily special offer of one kind (its `SpecialType`) looks like on the two views that show such offers, the
/// shop's recycled cell and the card of its own, and what buying it for diamonds asks first. A kind registers under
/// the name of its type with `REGISTER_SPECIAL_OFFER`; a type without one, such as a gift, looks and buys in the
/// common way: the pack's picture and amount, and no confirmation of its own.
class SpecialOfferKind : public Object {
public:
    /// The kind of the offer's type, or the common one.
    static Ref<SpecialOfferKind> For(const PurchaseItem& offer);

    /// One item (a weapon, a piece of equipment or a seal), sold for diamonds at the offer's discount. The card heads
    /// such an offer with the item's name and never strikes its amount through.
    virtual bool IsItem() const { return false; }
    /// The key under which the offer is stored as bought: its own id, or that of the item it sells.
    virtual int SoldKey(const PurchaseItem& offer) const;

    // The shop's cell
    /// The cell's picture, title and price for the bound offer; the cell's colours and amount are its own.
    virtual void ShowInCell(VirtualListItem& cell) const;
    /// The amount that the cell writes, with the offer's factor and without it.
    virtual int64_t CellAmount(const PurchaseItem& offer) const;
    /// What the cell charges for the offer in diamonds.
    virtual int64_t CellCost(const PurchaseItem& offer) const;
    /// Opens the confirmation of a diamond purchase that the balance covers. The common kind sells nothing so.
    virtual void ConfirmInCell(VirtualListItem& cell, const Ref<PurchaseItem>& offer, int64_t cost) const {}

    // The card
    enum class CardAmount {
        Hidden,
        Plain,
        /// With the offer's factor, and the plain amount struck through beside it.
        Bonus,
    };
    virtual CardAmount CardAmountLook() const { return CardAmount::Plain; }
    /// The card's heading, pictures and the sections that the kind leaves out.
    virtual void ShowOnCard(SpecialGoodsItem& card) const;
    virtual void ConfirmOnCard(SpecialGoodsItem& card, const Ref<PurchaseItem>& offer, int64_t cost) const {}
};

/// How the two views show and hide their layers and tint their parts.
namespace ShopLook {

void Show(const Weak<CanvasGroup>& group, bool shown);
void Paint(const Weak<Image>& image, Color color);
void Paint(const Weak<Label>& label, Color color);
using UIParts::SetText;
/// The offer's first good, or empty.
Ref<IGoodObject> FirstGood(const PurchaseItem& offer);
int64_t FirstCount(const PurchaseItem& offer);
/// A factor that changes the price or the amount: neither 0 (unset) nor 1.
inline bool Discounted(float factor) { return factor != 0 && factor != 1; }
/// To the nearest whole number, halves to the even one.
int64_t RoundHalfEven(float value);

}  // namespace ShopLook

}  // namespace game

/// Gives the special offers of that `SpecialType` enumerator their own look. Goes in the .cpp file of the kind.
#define REGISTER_SPECIAL_OFFER(Class, type) REGISTER_CLASS_AS(Class, "SpecialOffer" #type)
