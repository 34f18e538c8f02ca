#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/IGoodObject.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/data/tables/ShopTables.h"

namespace game {

class WeaponInfo;
class EquipmentInfo;
class SealInfo;
struct PendingPurchase;

/// One line of an offer: a good and how many of it.
class PurchaseItemInfo : public Object {
public:
    Ref<IGoodObject> item;

    PurchaseItemInfo(Ref<IGoodObject> item, int64_t count) : item(std::move(item)), count_(count) {}

    virtual int64_t count() const { return count_; }

protected:
    int64_t count_;
};

/// Gold grows with the campaign: the base amount doubles with every chapter after the first that is unlocked.
class GoldPurchaseItemInfo final : public PurchaseItemInfo {
public:
    static constexpr int increase = 2;

    GoldPurchaseItemInfo(Ref<IGoodObject> item, int64_t baseCount) : PurchaseItemInfo(std::move(item), baseCount) {}

    int64_t count() const override;
};

/// The VIP-plus line of an offer. The subscription comes with the offer's own grant (`GrantPaid`), so the line gives
/// nothing.
class VipPlus final : public Object, public IGoodObject {
public:
    int vipType = 0;
    Chain<int> onGetVip;

    void GetObjDirect(int64_t count) override {}
};

/// One offer of the shop: a row of PurchaseItemData with its store product, its lines, its prices and its grant.
/// `PurchaseSystem` keeps the master offers; every other holder has a clone of its own.
class PurchaseItem : public Object, public IGoodObject, public PurchaseOfferValues {
public:
    List<Ref<PurchaseItemInfo>> m_itemList;
    /// A bonus that screens add to the amounts they show.
    float percent = 0;
    /// The store product's name.
    std::string name;
    bool isShow = false;
    std::string icon;
    std::string describe;
    /// The price shown: the store's once it has told it, else the dollar price.
    std::string iapPrice;
    std::string usdPrice;
    /// One of the product's discount factors, drawn at creation.
    float dicount = 0;
    std::string sku;
    int ID = 0;

    // Set by screens and by the special offers.
    bool IsDiamondBuy = false;
    int DiamondPrice = 0;
    bool SoldOut = false;
    bool FirstBuy = false;
    int SpecialType = 0;
    /// Multiplies every line when the offer is granted.
    float SpecialDisCount = 1;

    Ref<PurchaseItemData> m_data;
    VipMode VIPType{};

    std::string vIPIpaPrice;
    List<Ref<WeaponInfo>> WeaponList;
    List<Ref<EquipmentInfo>> EquipmentList;
    List<Ref<SealInfo>> SealList;
    /// Gets the sku after a grant; emptied after each.
    Chain<std::string> onBuySuccess;

    explicit PurchaseItem(const Ref<PurchaseItemData>& data);

    List<Ref<PurchaseItemInfo>> itemInfo() const { return m_itemList; }

    // Prices
    std::string IapPrice() { return GetServicePrice(); }
    std::string OriginalPrice() { return GetOriginalPrice(); }
    std::string VIPIpaPrice() { return GetServiceVIPPrice(); }
    /// The store's price once it has told it; the dollar price until then.
    std::string GetServicePrice();
    /// The price before the discount, in the same form.
    std::string GetOriginalPrice();
    std::string GetServiceVIPPrice();
    /// "USD" until the store has told its currency.
    std::string GetServicePriceCurrency() const;
    std::string GetServicePriceWithoutSymbol() const;
    /// The number in a price text; nothing when it has none, or several points.
    static std::optional<std::string> GetNumberStr(std::string_view text);
    void SetPrice(std::string price, std::string description);

    // Granting
    std::string Name() const override { return name; }
    std::string Icon() const override { return icon; }
    std::string Description() const override { return describe; }
    /// Grants the whole offer, whatever the count, and shows what it gave.
    void GetObjDirect(int64_t count) override;
    /// Sound, grant, then `onBuySuccess`. Does nothing for a failure.
    void BuyCallBack(bool isSuccess);
    /// Buys card packs with diamonds; false, with the shortage window open, when they are short.
    bool BuyCardPack(PurchaseType purchaseType, int64_t costCount, int rewardCount);

    // Buying from the store
    /// `callBack` gets the sku once the goods are granted; `failed` the store's error. Either may be empty. A player
    /// who leaves the window meanwhile still gets the goods.
    void BuyIap(int count, const std::string& cartType, Completion<std::string> callBack = {},
                Completion<std::string> failed = {});
    /// Grants as if bought, without payment.
    void BuyIap(int count) { BuyCallBack(true); }
    /// Counts a purchase of its product, and what it cost.
    void UpDate();
    /// Whether its product was ever bought; the argument is not used.
    bool IsBuyIap(int id) const;
    /// Delivers an order that was paid but not delivered, once per order id.
    void ConsumeOrderSuccess(const std::string& text);
    /// The same for an order of the product `paidSku`, bought as `how` records: the first-purchase offer's VIP and the
    /// free week of premium are orders of products of their own.
    void DeliverLate(const std::string& text, const std::string& paidSku, const PendingPurchase& how);
    /// Everything that a paid order of the offer gives and records, the same whether the store's answer came at once or
    /// the order reached the game only at a later start: the goods and what the offer starts (premium, arena premium,
    /// a card, a pass), the record of the purchase and what it cost. `how` is what the player chose as he bought it.
    /// Shows what it gave; the windows that sold it show the rest.
    void GrantPaid(const PendingPurchase& how);
    /// What the screens that sell the offer read of its purchases: a holiday pack's or a gift pack's count,
    /// Thanksgiving's task to buy one, a super gift sold.
    void CountSold() const;
    /// What every delivered purchase of the offer records, answered or late: `UpDate` and the tasks that count them.
    void RecordBought();
    /// What the player chooses in buying the offer as it stands: its factor, and the day's special offer it is.
    PendingPurchase Choice() const;
    /// Writes a purchase to the developer log.
    static void GA(const std::string& data, const std::string& cartType);

    bool CompareTo(const PurchaseItem& other) const { return order < other.order; }
    /// A fresh offer from the same row, with nothing of this one's state.
    virtual Ref<PurchaseItem> Clone() const;
    void Restore() {}

protected:
    void ReadProduct();
    void BuildLines();

private:
    /// The first-purchase offer taken with VIP: the subscription in that mode, full stamina, and the offer at the VIP
    /// bonus.
    void GrantWithVip(VipMode mode);
    void AddIds(std::string_view ids, const std::function<void(int)>& add) const;
    void GrantLines();
    /// What an offer of the day's cards grants beyond its lines.
    void GrantDaysOffer();
    void ShowTips();
    void OnPaid(const Completion<std::string>& callBack, const std::string& result);
    void OnPayFailed(const Completion<std::string>& failed, const std::string& error);
};

/// A free offer that an advertisement pays for.
class FreeTimerPurchaseItem final : public PurchaseItem {
public:
    using PurchaseItem::PurchaseItem;

    /// Asks for an advertisement and grants the offer, with its bonus, once it has been watched.
    void BuyFree(int count, Completion<std::string> callBack);
    Ref<PurchaseItem> Clone() const override { return CloneSelf(); }
    Ref<FreeTimerPurchaseItem> CloneSelf() const;
    std::string GetClockId() const { return "FreeTimerPurchase" + std::to_string(ID); }

private:
    void OnWatched(const Completion<std::string>& callBack);
};

/// Orders ids of delivered store purchases, so that none is granted twice.
namespace DeliveredOrders {

/// Whether that whole id is among the delivered ones. Found at once, however many there are.
bool Contains(std::string_view orderId);
void Add(std::string_view orderId);
/// The order id of a purchase result, or nothing when the result has none.
std::optional<std::string> OrderIdOf(std::string_view result);
/// The order id of a result for the product of that sku whose order is not delivered yet; nothing for any other.
std::optional<std::string> UndeliveredOrderOf(std::string_view result, std::string_view sku);
/// Grants a purchase once per order, in one transaction with the record of its order and the end of what was
/// pending for its product. False, with nothing granted, when the order was granted before. A result
/// without an order id is granted.
bool Deliver(std::string_view result, const std::function<void()>& grant);
/// Adds the price of the store's product of that sku to what the player has spent. An order that reaches the game
/// only at a later start counts it as the purchase's own answer would have.
void CountSpending(std::string_view sku);

}  // namespace DeliveredOrders

/// What a purchase from the store is to deliver, recorded in the save before the store is asked, so that an order
/// that reaches the game only at a later start pays what the player chose. One per product.
struct PendingPurchase {
    /// The offer granted, by its ID; 0 for none.
    int offer = 0;
    /// Multiplies its lines, as `SpecialDisCount` does.
    float factor = 1;
    /// Bought with the VIP subscription of the first-purchase offer, in that mode; `NoSelect` without.
    VipMode vip = VipMode::NoSelect;
    /// Premium's free week, which a player takes once.
    bool trial = false;
    /// Bought as one of the day's special offers: the key under which it is marked sold; 0 for none.
    int specialSold = 0;

    void Describe(Fields& fields) { FIELDS(offer, factor, vip, trial, specialSold); }
};

namespace PendingPurchases {

void Record(const std::string& sku, const PendingPurchase& purchase);
std::optional<PendingPurchase> Of(const std::string& sku);
/// Once the product was delivered, or the store refused it.
void Forget(const std::string& sku);

}  // namespace PendingPurchases

}  // namespace game
