#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

class PurchaseItem;

/// One of the shop's seven recycled cells. It draws a special offer (group 0) or a pack of diamonds, gold or arena
/// coins (groups 1 to 3), and buys what it shows. A purchase keeps the goods it was started for, so an answer that
/// comes after the cell was re-bound, or the shop closed, still marks the right goods.
class VirtualListItem : public WidgetComponent {
public:
    Color diamondTopPointColor{1, 0.85f, 0.4f, 1}, diamondBottomPointColor{1, 0.7f, 0.2f, 1};
    Color diamondtopBgColor{0.2f, 0.26f, 0.36f, 1}, diamondbottomBgColor{0.14f, 0.18f, 0.26f, 1};
    Weak<Image> countIcon;
    Weak<CanvasGroup> diamondLowGiftCanvas, diamondHightGiftCanvas, diamondBgAnimation, diamondOtherBg,
        goldLowGiftCanvas, goldHightGiftCanvas;
    Weak<Label> areaText, WeaponText, countText, disCountText, regoinCountText;
    Color giftTopPointColor{0.8f, 0.5f, 1, 1}, giftBottomPointColor{0.6f, 0.35f, 0.9f, 1};
    Color giftTopColor{0.27f, 0.2f, 0.36f, 1}, giftBottomColor{0.19f, 0.14f, 0.27f, 1};
    Weak<Image> weaponImage, weaponMaskImage, typeIconImage;
    Ref<Sprite> diamondImage, goldImage, pvpgoldImage;
    Weak<CanvasGroup> weaponCanvas, weaponMaskCanvas, giftTitleCanvans, weaponTitleCanvans, giftCountCanvans,
        giftAnimationCanvans, giftDisountCanvans, blackMask;
    Ref<Sprite> greenBtnSprite, purpleBtnSprite, grayBtnSprite;
    Weak<UIBtnBase> buyBtn;
    Weak<Image> topBg, bottomBg, btnPointImage, buyBtnIcon, iconImage, topPointImage, bottomPointImage, goodsIconImage;
    Color titleColor{1, 0.85f, 0.5f, 1}, purplePointColor{0.75f, 0.5f, 1, 1}, greenPointColor{0.4f, 0.9f, 0.5f, 1},
        grayPointColor{0.5f, 0.5f, 0.5f, 1}, disColor{0.55f, 0.55f, 0.55f, 1};
    Weak<Label> buyBtnText, titleText, diamondAndGoldText;
    Weak<CanvasGroup> diamondAndGoldCanvas, pvpgoldLowGiftCanvas, pvpgoldHightGiftCanvas;
    Weak<Widget> rect;
    Ref<PurchaseItem> purchaseItem;
    NewGiftType type = NewGiftType::Special;

    void Describe(Fields& fields) override;

    void InitItemByType(const Ref<PurchaseItem>& goods, int group, int index);
    void OnClickButton();
    /// Marks the bound special offer bought.
    void Sold() { Sold(purchaseItem); }

    /// What a diamond offer costs: its discount applies to weapons and skill cards only.
    static int64_t DiamondCost(const PurchaseItem& goods);

    // For the kinds of special offer
    /// Shows the offer's own picture and title over the card (a weapon, a skill card), or the pack's.
    void ShowArt(bool ownArt);
    void LoadInto(const Weak<Image>& image, const std::string& path);
    void ShowSoldLook();
    void OnBuyWeaponSuccess(const Ref<PurchaseItem>& goods);
    void OnBuyCardSucces(const Ref<PurchaseItem>& goods, int64_t cost);

protected:
    void OnCreate() override;
    virtual void OnLoadIconPic(const Ref<Sprite>& sprite, const Args& args);
    virtual void OnDiamondOrGoldBuySuccess(std::string sku);
    virtual void OnGiftBuySuccess(const Ref<PurchaseItem>& goods);

private:
    void SetInfoShow(bool isCurrency);
    void SetBtnPriceText();
    void SetBuyBtnSprite();
    void ShowCurrency();
    void ShowSpecial();
    void ShowSpecialAmount();
    void BuyCurrency();
    void BuySpecial();
    void Sold(const Ref<PurchaseItem>& goods);
};

}  // namespace game
