#pragma once

#include <deque>
#include <unordered_map>

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

ENUM(E_SubscriptionState, retain, recover, cancel);

/// A product that the game sells. The store fills in everything after `itemType`.
struct GoodsInfo {
    std::string sku;
    /// "inapp" or "subs".
    std::string itemType;
    std::string price;
    std::string description;
    std::string currency;
    std::string priceWithoutSymbol = "0";
};

/// Purchase tokens to SKUs, in the order in which the store told them, each found at once however many there are.
class OrderList {
public:
    using Entry = std::pair<std::string, std::string>;

    int Count() const { return static_cast<int>(index_.size()); }
    bool IsEmpty() const { return index_.empty(); }
    bool Contains(const std::string& token) const { return index_.contains(token); }
    /// Adds the order at the end, or gives a known one its new SKU in place.
    void Set(const std::string& token, const std::string& sku);
    bool Remove(const std::string& token);
    void Clear();
    /// A copy, safe to walk while the list changes.
    List<Entry> Entries() const;

private:
    /// Removed entries keep their place with an empty token until there are as many of them as of the others.
    List<Entry> entries_;
    std::unordered_map<std::string, int> index_;
};

/// The store: prices, purchases, paid orders that were never delivered, and subscriptions.
///
/// A purchase result is "flag|sku|time|token|signature|order id"; a failure may stop after the flag.
class PaySDKBase : public Object {
public:
    using Answer = Completion<std::string>;
    /// Purchase token to SKU.
    using Orders = OrderList;

    static constexpr const char* Inapp = "inapp";
    static constexpr const char* Subs = "subs";

    List<GoodsInfo> goodsList;
    Orders DropOrderList;
    /// Describes the player at the next purchase.
    std::string mPayExtra;

    /// When both are given, they run as a purchase begins and ends.
    void InitializeSDK(Completion<> wait = {}, Completion<> cancel = {});

    /// Registers a product; an `itemType` of "1" is a subscription.
    void InitGoodsInfo(const std::string& sku, std::string_view itemType);
    /// Null when the product is not registered.
    const GoodsInfo* GetItemInfoBySku(std::string_view sku) const;
    std::string GetPriceBySku(std::string_view sku) const;
    std::string GetPriceWithoutSymbol(std::string_view sku) const;

    void SetGoodsPurchaseExtra(std::string extra) { mPayExtra = std::move(extra); }
    /// Refused with a tip while the store owes an answer. Neither callback runs then, nor for an unregistered product.
    void Buy(const std::string& sku, const std::string& productName, double priceDefault, Answer succeed,
             Answer failed);
    /// Waits for a restore result, "sku|flag".
    void RecoverToBuy(Answer succeed, Answer failed);

    /// Asks for the orders that were paid but not consumed; they gather in `DropOrderList`.
    void QueryPurchases();
    /// Delivers those orders.
    void ConsumeOrder();
    /// Lets `reward` deliver them; they are consumed once it calls its second argument with true.
    void ConsumeOrder(const Callback<Orders, Completion<bool>>& reward);
    void ConsumeOrder(const std::string& sku, const std::string& token);

    /// The answer is "1" while VIP is subscribed and "0" when it is not.
    void SubsStateChange(Answer subsState);
    void QuerySubsPlus(Completion<bool> subsPlusState);
    void SUBSPurchaseTime(Completion<std::string, std::string> callback);
    /// The store only tells its subscriptions when asked, so these know nothing.
    bool IsSubscribe() const { return false; }
    bool IsSubscribePlus() const { return false; }
    std::string VipState() const { return "-1"; }
    std::string VipPlusState() const { return "-1"; }

    // The store's answers. Malformed ones are logged and ignored.

    void PurchaseCallBack(const std::string& payMsg);
    void RecordGoodsInfo(const std::string& details);
    void RecordDropInfo(const std::string& dropMsg);
    void RecoveryPurchaseCallBack(const std::string& recoveryMsg);
    void QueryPurchaseTime(const std::string& state);
    void SubsState(const std::string& state);
    void OnSubsStateChange(const std::string& state) { SubsStateCallBack(state); }
    void OnSubsPlusCallback(bool isSubscribed) { SubsPlusStateCallBack(isSubscribed); }

private:
    bool IsBusy() const { return PaySucceed || !restores.empty(); }
    /// Asks the store to consume an order that the game has not delivered, unless that is under way.
    void Deliver(const std::string& token, const std::string& sku);
    /// False when the result is not that of an order being restored.
    bool FinishRestore(bool succeeded, const std::string& token, const std::string& payMsg);
    void ConfirmOrders(bool confirmed);

    JavaObject jo;
    bool haveInit = false;
    /// `ConsumeOrder` has been called, so orders that the store reports later are delivered as they come.
    bool isDeliveryAsked = false;
    Answer PaySucceed;
    Answer PayFailed;
    /// By purchase token, what delivers an order once the store confirms that it is consumed.
    std::unordered_map<std::string, Answer> restores;
    /// Their tokens in the order in which they were asked for; some may have been answered already.
    std::deque<std::string> restoreOrder;
    Completion<> WaitingPop;
    Completion<> CancelWait;
    Answer RecoveryPurchaseSucceed;
    Answer RecoveryPurchaseFailed;
    Completion<std::string, std::string> PurchaseTime;
    Answer SubsStateCallBack;
    Completion<bool> SubsPlusStateCallBack;
};

}  // namespace game
