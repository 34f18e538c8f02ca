#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewPartBase.h"

// The cards that show one offer of the shop and buy it.
namespace game {

class PurchaseItem;
enum class PurchaseItemType : int;

/// A card of an offer. What `args` means belongs to the card.
class IGoodsItemObj {
public:
    virtual ~IGoodsItemObj() = default;
    virtual void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) = 0;
};

/// A card sold for real money, or taken free after an ad. Its owner fills it; its window's refresh renews the price.
class GoodsItemBase : public UIViewPartBase, public IGoodsItemObj {
public:
    PurchaseItemType purchaseItemType{};
    Weak<Label> titleText, countText, discountText, priceText;
    Weak<Entity> discountObj;
    Weak<Image> image;
    Weak<UIBtnBase> buyButton;
    Weak<Entity> Tip;
    Weak<Image> MoneyType, MidMoneyType;

    void Describe(Fields& fields) override;
    void OnCloseComplete() override {}
    void Refresh(const Args& args) override;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

    /// The amount of the main content, as the card shows it before any multiplier.
    int64_t Amount() const;
    const Ref<PurchaseItem>& Offer() const { return m_purchaseItem; }
    /// The amount times the offer's display multiplier, cut towards zero.
    int64_t MultipliedAmount() const;

protected:
    void Start() override;
    virtual void OnClickBuyButton();
    virtual void onBuySuccess(std::string sku);
    virtual void OnBuyFail(std::string error) {}
    virtual void OnLoadIconPic(const Ref<Sprite>& sprite);
    virtual void OnLoadPic(const Ref<Sprite>& sprite);
    void BuyOffer();
    bool IsFree() const;
    void ShowFree();
    Ref<PurchaseItem> m_purchaseItem;

private:
    void LoadCurrencyIcon();
};

/// A currency pack with the first-purchase double: (already bought once).
class CurrencyPackItem : public GoodsItemBase {
public:
    Weak<Label> oldCountText, newcountText;
    Weak<Entity> DoubleCount, MidCount;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    /// A player who is not VIP is first offered VIP, unless that was offered this day of the month.
    void OnClickBuyButton() override;
    void ShowDouble(bool isDouble);
    virtual std::string PlainAmount() const;
};

/// A named pack of diamonds or gold, whose two largest offers have illustrations of their own.
class IllustratedPackItem : public CurrencyPackItem {
public:
    Weak<CanvasGroup> canvans;
    Weak<Label> nameText;
    Weak<Entity> lowGiftObj, highGiftObj;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    /// The store products of the two illustrated offers.
    virtual std::pair<std::string_view, std::string_view> IllustratedProducts() const = 0;
};

/// A pack of diamonds.
class DiamondGoodsItem : public IllustratedPackItem {
protected:
    std::pair<std::string_view, std::string_view> IllustratedProducts() const override;
    void onBuySuccess(std::string sku) override;
    std::string PlainAmount() const override;
};

/// A pack of gold.
class GoldGoodsItem : public IllustratedPackItem {
protected:
    std::pair<std::string_view, std::string_view> IllustratedProducts() const override;
    void onBuySuccess(std::string sku) override;
};

/// A pack of PVP gold.
class PVPGoodsItem : public CurrencyPackItem {
protected:
    void onBuySuccess(std::string sku) override;
};

/// A pack of role points, whose amount is in the offer's talent text.
class SpecializationItem : public GoodsItemBase {
public:
    Weak<Label> oldCountText, newcountText;
    Weak<Entity> DoubleCount, MidCount;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    void onBuySuccess(std::string sku) override;
};

/// A pack in the currency recommendation, showing its bonus beside the plain amount.
class CurrencyRecommendGoodsItem : public GoodsItemBase {
public:
    Weak<Label> oldCountText, MidCountText;
    Weak<Entity> DoubleCount, MidCount;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    void OnLoadPic(const Ref<Sprite>& sprite) override;
};

/// Offers taken for watching an ad.
class FreeGoodsItem : public GoodsItemBase {};
class FreeDiamondGoodsItem : public FreeGoodsItem {};

}  // namespace game
