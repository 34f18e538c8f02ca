#pragma once

#include "engine/ui/Canvas.h"
#include "game/shop/ui/GoodsItems.h"

namespace game {

class IGoodObject;
class SpecialOfferKind;

/// The card of one daily special offer: a discounted weapon, piece of equipment or seal, talent points, a gift or a
/// pack of skill cards, sold once for money, for diamonds or free after an ad.
class SpecialGoodsItem : public UIViewPartBase, public IGoodsItemObj {
public:
    Weak<CanvasGroup> canvans;
    Weak<Widget> leftRt, rightRt;
    Color purpleColor{0.75f, 0.5f, 1, 1}, canBuyColor{0.4f, 0.9f, 0.5f, 1}, unBuyColor{0.5f, 0.5f, 0.5f, 1};
    Weak<Image> pointImage;
    int index = 0;
    PurchaseItemType purchaseItemType{};
    Weak<Label> titleText, countText, oldCountText;
    Weak<Entity> discountObj;
    Weak<Label> discountText, priceText;
    Weak<Image> image, weaponImage, Liuguangimage;
    Weak<UIBtnBase> buyButton;
    Weak<Entity> Tip;
    Weak<Image> MoneyType;
    int itemIndex = 0;
    Color _disableColor = Color::FromBytes(55, 55, 55), _defaultColor = Color::FromBytes(59, 50, 75);
    Ref<Sprite> disableBuyButton, ShipinBuyButton, enableBuyButton;
    Weak<Image> bg;
    Weak<Image> CuontTypeImage;
    Ref<Sprite> GoldTypeSprite, PVPGoldTypeSprite, DiamondTypeSprite;
    Weak<Label> areaText;
    Weak<Image> SealBG, SealColor;
    Color disableColor{0, 0, 0, 0};
    Color oldCountTextColor{0.6f, 0.6f, 0.6f, 1};
    Weak<CanvasGroup> CountCanvans, discountCanvans, diamondPriceCanvans, normalCanvans, TipCanvans, titleTextCanvans;
    Ref<PurchaseItem> m_purchaseItem;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

    /// What a diamond offer costs: the discount applies to weapons, equipment, seals and VIP weapons.
    static int64_t DiamondCost(const PurchaseItem& offer);

    // For the kinds of special offer
    /// Shows the seal's shape and colour behind a darkened picture, or neither over the picture as it is.
    void SealLayers(bool on);
    void OnWeaponBought(const Ref<PurchaseItem>& offer);
    void MarkSold(const Ref<PurchaseItem>& offer);

protected:
    virtual void onBuySuccess(std::string sku);

private:
    bool IsFree() const;
    void ShowAmount(const PurchaseItem& offer, const SpecialOfferKind& kind);
    void ShowPrice(PurchaseItem& offer, bool diamondItem);
    void ShowMoneyType(const Ref<IGoodObject>& good);
    void ShowBuyButton(const PurchaseItem& offer, bool diamondItem);
    void ShowFreeLook();
    Routine RenewFreeLook();
    void Buy();

    RoutineHandle freeRenewal;
};

}  // namespace game
