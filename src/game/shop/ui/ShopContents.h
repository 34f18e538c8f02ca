#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"

// The sections of the shop's strip, one per tab, and those that no tab selects.
namespace game {

class PurchaseItem;
class GoodsItemBase;
class GiftGoodsItem;
class HolidayGiftGoodItem;
class SuperSpecialGoodsItem;
class GoldPigGoodItem;
class VipCardItem;
class PrivilegeCardItem;
class SkillGiftPackItem;
class AdFreeItem;
class SpecialPVEItem;
class TalentItem;
class GiftPVPVIPGoodItem;
class HalloweenItem;
class IGoodsItemObj;
class Timer;

/// Orders goods by `order`, lowest first.
struct PurchaseItemComparer {
    int Compare(const PurchaseItem& x, const PurchaseItem& y) const;
};

/// A section of the shop: which tab it belongs to, what it sells, and how it fills its cards.
class GfitSubContentBase : public WidgetComponent {
public:
    Weak<Entity> itemContent;
    /// The card that `SpanObj` copies, for the sections that make their cards.
    Ref<Entity> itemTemplate;
    bool inited = false;
    List<Ref<PurchaseItem>> itemDataArray;
    List<Weak<GoodsItemBase>> goodsItemObjArray;
    OrderedMap<int, Ref<GoodsItemBase>> itemLookup;

    void Describe(Fields& fields) override;

    virtual void Init() {}
    virtual void Refresh() {}
    virtual PurchaseItemType purchiseItemType() const = 0;
    virtual NewGiftType newGiftType() const = 0;

    /// Fills cards for the section's goods, five a frame, making those that are missing.
    Routine SpanObj();

protected:
    /// The shown goods of the section's kind, without those an ad pays for, in order.
    List<Ref<PurchaseItem>> ShownGoods(PurchaseItemType type) const;
    /// Cards made from `itemTemplate`, which a rebuild hands out again from the first.
    Ref<Entity> TakeCard();
    void ReturnCards();

    List<Ref<Entity>> madeCards;
    int cardsInUse = 0;
};

/// Keeps its title as wide as its content.
class PackageTitle : public WidgetComponent {
public:
    Weak<Widget> content, title;

    void Describe(Fields& fields) override { FIELDS(content, title); }

private:
    void Update() override;
};

/// The first tab: the saving pot, the super gift, the privilege cards, VIP and the card packs.
class PackagesContent : public GfitSubContentBase {
public:
    Weak<SuperSpecialGoodsItem> superSpecialGoodsItem;
    Weak<GoldPigGoodItem> GoldPig;
    Weak<VipCardItem> vipItem, vipPlusItem;
    Weak<Widget> selfRect;
    List<Weak<PrivilegeCardItem>> privilegeCardItem;
    Weak<HorizontalLayout> layout;
    List<Weak<SkillGiftPackItem>> skillGift;
    Weak<Entity> skillGiftObj, privilegeCardObj;
    /// The limited currency offers on now, the talent packages of the day and the arena premium, beside the rest.
    List<Weak<SpecialPVEItem>> limitedOffers;
    List<Weak<TalentItem>> talentPackages;
    Weak<GiftPVPVIPGoodItem> pvpPremium;

    void Describe(Fields& fields) override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::GiftPackage; }
    NewGiftType newGiftType() const override { return NewGiftType::Packages; }
    void RefGoldPig();

private:
    void SetSelfSize();
    /// Shows the cards of the pushed offers that are on, and returns the width they take.
    float ShowPushedOffers();
};

/// The gift packs, in order of `order`.
class GiftContent : public GfitSubContentBase {
public:
    List<Weak<GiftGoodsItem>> itemList;
    Weak<Widget> contentRect, selfRect, allRect, itemRect;
    Weak<HorizontalLayout> layoutGroup1;
    Weak<LayoutGroup> layoutGroup2;
    Weak<Entity> giftBtn;
    Ref<Timer> timer;

    void Describe(Fields& fields) override;
    void Init() override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::GiftPackage; }
    NewGiftType newGiftType() const override { return NewGiftType::GigBag; }
    /// The packs that may be offered, sorted; `Refresh` shows them.
    static List<Ref<PurchaseItem>> SortedGifts();
    Routine refashLayOut();
};

/// The countdown to the next change of the special offers, whose cells the shop recycles.
class SpecialContent : public GfitSubContentBase {
public:
    Weak<Label> time;

    void Describe(Fields& fields) override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::Special; }
    NewGiftType newGiftType() const override { return NewGiftType::Special; }
    /// The special offers grouped weapons, VIP weapons, gifts.
    List<Ref<PurchaseItem>> SortList() const;
    /// Makes a card from `itemTemplate` for each of the sorted offers, one a frame, and fills it with its place.
    Routine RefreshItem();

private:
    void UpdateTime();
};

/// "hh:mm:ss" of a countdown, whole days left out.
std::string CountdownText(double seconds);

/// The diamond packs, which the recycled cells draw.
class DiamondContent : public GfitSubContentBase {
public:
    Weak<Entity> FirstBuy, horizontalContant;

    void Describe(Fields& fields) override;
    void Init() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::Diamond; }
    NewGiftType newGiftType() const override { return NewGiftType::Diamonds; }
    void RefreshDiamond();
};

/// The gold packs, which the recycled cells draw.
class GoldContent : public GfitSubContentBase {
public:
    Weak<Entity> FirstBuy, horizontalContant;

    void Describe(Fields& fields) override;
    void Init() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::Gold; }
    NewGiftType newGiftType() const override { return NewGiftType::Coins; }
    void RefreshGold();
};

/// The arena coin packs: shown, with their tab, once the arena is open.
class PvpGoldContent : public GfitSubContentBase {
public:
    Weak<Entity> FirstBuy, pvpObj, pvpBtnObj, horizontalContant;

    void Describe(Fields& fields) override;
    void Init() override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::pvpGold; }
    NewGiftType newGiftType() const override { return NewGiftType::PvpGold; }
};

/// The rewards for watching ads, and the time to their renewal.
class AdGiftContent : public GfitSubContentBase {
public:
    Weak<Label> timeText;
    List<Weak<AdFreeItem>> cacheList;
    Weak<Widget> selfRect;
    Weak<HorizontalLayout> layoutGroup;

    void Describe(Fields& fields) override;
    void Init() override { inited = true; }
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::AdGift; }
    NewGiftType newGiftType() const override { return NewGiftType::adGift; }
    void GetItemData();

private:
    void UpdateTime();
};

/// The packs of the week's rank activity, among the packages; it takes no room while none is for sale.
class ActivityContent : public GfitSubContentBase {
public:
    void Init() override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::GiftPackage; }
    NewGiftType newGiftType() const override { return NewGiftType::Packages; }
};

/// The time-limited packs of the holiday that runs.
class HolidayGiftContent : public GfitSubContentBase {
public:
    void Init() override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::HolidayTimeLimit; }
    NewGiftType newGiftType() const override { return NewGiftType::None; }
};

/// Halloween's pumpkin exchanges and its two weapon packs.
class HalloweenContent : public GfitSubContentBase {
public:
    static constexpr std::string_view kHoliday = "Halloween_2022";

    Weak<Entity> itemParent;
    Weak<GiftGoodsItem> giftGoodsItem, giftGoodsItem1;

    void Describe(Fields& fields) override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::Halloween_2022; }
    NewGiftType newGiftType() const override { return NewGiftType::None; }

private:
    void ShowWeaponPack(const Weak<GiftGoodsItem>& cell, const std::string& product);
};

/// Cards placed in the section, filled by index.
class PVPContent : public GfitSubContentBase {
public:
    Weak<Entity> FirstBuy;

    void Describe(Fields& fields) override;
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::pvpGold; }
    NewGiftType newGiftType() const override { return NewGiftType::None; }
};

class SpecializationPointContent : public GfitSubContentBase {
public:
    void Refresh() override;
    PurchaseItemType purchiseItemType() const override { return PurchaseItemType::RolePoint; }
    NewGiftType newGiftType() const override { return NewGiftType::None; }
};

}  // namespace game
