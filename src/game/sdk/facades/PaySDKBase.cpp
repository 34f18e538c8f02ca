/*
 * Sends store requests through `jo`, which InitializeSDK binds, and turns the '|'-separated
 * answers into callbacks. Purchases and consumed orders are both answered through
 * PurchaseCallBack, which lets FinishRestore claim the result before it falls back to the buyer's
 * callbacks. Undelivered orders reach DropOrderList through RecordDropInfo and wait there until a
 * ConsumeOrder overload asks for delivery. `restores` and `restoreOrder` hold the consume requests
 * that Deliver has under way, and Buy is refused while `restores` has entries.
 */
#include "game/sdk/facades/PaySDKBase.h"

#include "engine/io/Preferences.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/sdk/DroppedOrders.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/subscriptions/SubscribeGoods.h"
#include "game/shop/PurchaseItem.h"

namespace game {
namespace {

constexpr int kTokenField = 3;
constexpr int kSuccessFields = 6;
constexpr int kDetailFields = 5;

// The text stays out of the log, since it may hold a purchase token.
void LogMalformed(std::string_view what) { GameDebug::LogError("Ignored a malformed {} from the store", what); }

/// Empties both callbacks before it runs one, so that this one may start the next request.
void AnswerOnce(bool succeeded, PaySDKBase::Answer& success, PaySDKBase::Answer& failure, const std::string& text) {
    // A copy, because both originals are emptied before it runs; emptying them afterwards would
    // wipe the callbacks of a purchase started from within it.
    const PaySDKBase::Answer answer = succeeded ? success : failure;
    success = failure = {};
    answer(text);
}

// A token is marked in the save with what it delivered; older saves marked it in the preferences.
bool IsDelivered(const std::string& token) {
    return DeliveredOrders::Contains(token) || !Preferences::GetString(token).empty();
}

// IsDelivered takes a non-empty text as the mark, so the SKU stored here must not be empty.
void MarkDelivered(const std::string& token, const std::string& sku) { Preferences::SetString(token, sku); }

}  // namespace

// `index_` holds each token's position in `entries_`, so a repeated token changes its SKU and
// keeps its place. An empty token marks a removed entry and must not serve as a key.
void OrderList::Set(const std::string& token, const std::string& sku) {
    if (const auto found = index_.find(token); found != index_.end()) {
        entries_[found->second].second = sku;
        return;
    }
    index_.emplace(token, entries_.Count());
    entries_.Add({token, sku});
}

bool OrderList::Remove(const std::string& token) {
    const auto found = index_.find(token);
    if (found == index_.end()) return false;
    // Blanked rather than erased, because erasing would shift the positions that `index_` holds
    // for the later entries.
    entries_[found->second].first.clear();
    index_.erase(found);
    // Compacts once the blanks outnumber the live entries. With A, B and C, removing A leaves 3
    // entries for 2 live ones, and 3 > 4 is false; removing B leaves 3 for 1, so the list shrinks
    // to C, whose index goes from 2 to 0.
    if (entries_.Count() > 2 * Count()) {
        entries_.RemoveIf([](const Entry& entry) { return entry.first.empty(); });
        for (int at = 0; at < entries_.Count(); ++at) index_[entries_[at].first] = at;
    }
    return true;
}

void OrderList::Clear() {
    entries_.Clear();
    index_.clear();
}

List<OrderList::Entry> OrderList::Entries() const {
    return entries_.Where([](const Entry& entry) { return !entry.first.empty(); });
}

void PaySDKBase::InitializeSDK(Completion<> wait, Completion<> cancel) {
    if (wait && cancel) {
        WaitingPop = std::move(wait);
        CancelWait = std::move(cancel);
    }
    jo.Bind("Brevolin.iap.IAPManager", "Instance");
}

void PaySDKBase::InitGoodsInfo(const std::string& sku, std::string_view itemType) {
    goodsList.Add({.sku = sku, .itemType = itemType == "1" ? Subs : Inapp});
    if (!std::exchange(haveInit, true)) jo.Call("queryProductDetails");
}

void PaySDKBase::RecordGoodsInfo(const std::string& details) {
    const List<std::string> fields = Split(details, '|');
    if (fields.Count() < kDetailFields) return LogMalformed("product");
    for (GoodsInfo& goods : goodsList) {
        // The SKU is the second field, after the price. The loop goes on after a match, so a
        // product registered twice is filled in both times.
        if (goods.sku != fields[1]) continue;
        goods.price = fields[0];
        goods.description = fields[2];
        goods.currency = fields[3];
        goods.priceWithoutSymbol = fields[4];
    }
}

const GoodsInfo* PaySDKBase::GetItemInfoBySku(std::string_view sku) const {
    const auto goods = std::ranges::find(goodsList, sku, &GoodsInfo::sku);
    return goods == goodsList.end() ? nullptr : &*goods;
}

std::string PaySDKBase::GetPriceBySku(std::string_view sku) const {
    const GoodsInfo* goods = GetItemInfoBySku(sku);
    return goods ? goods->price : "";
}

std::string PaySDKBase::GetPriceWithoutSymbol(std::string_view sku) const {
    const GoodsInfo* goods = GetItemInfoBySku(sku);
    return goods ? goods->priceWithoutSymbol : "0";
}

void PaySDKBase::Buy(const std::string& sku, const std::string& productName, double priceDefault, Answer succeed,
                     Answer failed) {
    // A purchase and a restore share one answer path, and a failure need not name its order, so a
    // purchase does not start beside a restore.
    if (IsBusy()) {
        Prompts().Tip(Tr("buy"));
        Prompts().ShowBusy(false);
        return;
    }
    const GoodsInfo* goods = GetItemInfoBySku(sku);
    if (!goods) return SDKMgr::Instance().Log("The product is not registered: " + sku);

    WaitingPop();
    // Set before the request goes out, so that the answer finds them; a set PaySucceed is also
    // what makes IsBusy true.
    PaySucceed = std::move(succeed);
    PayFailed = std::move(failed);
    jo.Call("purchase", {sku, goods->itemType, productName, priceDefault});
}

void PaySDKBase::PurchaseCallBack(const std::string& payMsg) {
    const List<std::string> fields = Split(payMsg, '|');
    const std::optional<bool> succeeded = TryParseBool(fields[0]);
    if (!succeeded || (*succeeded && fields.Count() < kSuccessFields)) return LogMalformed("purchase result");

    // The count is saved with the delivery that the answer runs, and an order that was delivered is not counted
    // again when the store tells it once more.
    const DataMgr::SaveScope saving;
    if (*succeeded) {
        const std::optional<std::string> order = DeliveredOrders::OrderIdOf(payMsg);
        if (!order || !DeliveredOrders::Contains(*order)) PayStatistics::UpdateOrderTotal();
        // Kept after a failure, so that a retry still has it.
        mPayExtra.clear();
    }
    const std::string token = fields.Count() > kTokenField ? fields[kTokenField] : "";
    if (!FinishRestore(*succeeded, token, payMsg)) AnswerOnce(*succeeded, PaySucceed, PayFailed, payMsg);
    CancelWait();
}

void PaySDKBase::RecoverToBuy(Answer succeed, Answer failed) {
    if (!succeed || !failed) return;
    RecoveryPurchaseSucceed = std::move(succeed);
    RecoveryPurchaseFailed = std::move(failed);
}

void PaySDKBase::RecoveryPurchaseCallBack(const std::string& recoveryMsg) {
    const List<std::string> fields = Split(recoveryMsg, '|');
    const std::optional<bool> succeeded = fields.Count() > 1 ? TryParseBool(fields[1]) : std::nullopt;
    if (!succeeded) return LogMalformed("restore result");

    AnswerOnce(*succeeded, RecoveryPurchaseSucceed, RecoveryPurchaseFailed, recoveryMsg);
}

void PaySDKBase::QueryPurchases() { jo.Call("queryInApp"); }

void PaySDKBase::RecordDropInfo(const std::string& dropMsg) {
    const List<std::string> fields = Split(dropMsg, '|');
    if (fields.Count() < 2) return LogMalformed("dropped order");
    if (IsDelivered(fields[0])) return;
    DropOrderList.Set(fields[0], fields[1]);
    // The store may report an order after the game has already asked for delivery.
    if (isDeliveryAsked) Deliver(fields[0], fields[1]);
}

void PaySDKBase::ConsumeOrder() {
    isDeliveryAsked = true;
    for (const auto& [token, sku] : DropOrderList.Entries()) Deliver(token, sku);
}

void PaySDKBase::Deliver(const std::string& token, const std::string& sku) {
    if (restores.contains(token) || IsDelivered(token)) return;
    if (const Answer deliver = DroppedOrders::DeliveryOf(sku)) {
        // Registered before the request, so that FinishRestore finds the delivery when the answer
        // comes.
        restores.emplace(token, deliver);
        restoreOrder.push_back(token);
        // This overload takes the SKU first, Deliver the token first; both are strings, so a swap
        // would still compile.
        ConsumeOrder(sku, token);
    } else {
        // A subscription is never consumed, so the store reports it again at every start: the gift and its token's
        // mark are saved in one commit, or a start after a kill between them would grant it again.
        const DataMgr::SaveScope granting;
        if (DroppedOrders::TryGrantVipGift(sku)) DeliveredOrders::Add(token);
    }
}

bool PaySDKBase::FinishRestore(bool succeeded, const std::string& token, const std::string& payMsg) {
    if (const auto found = restores.find(token); found != restores.end()) {
        const Answer deliver = found->second;
        // Erased before the delivery runs, so that IsBusy no longer counts this order; the copy
        // above keeps the callback alive.
        restores.erase(found);
        // The order stays in DropOrderList after a failure, so a later ConsumeOrder can ask for it
        // again.
        if (!succeeded) return true;
        DropOrderList.Remove(token);
        deliver(payMsg);
        return true;
    }
    // These are left to the buyer's callbacks: a success that matches no restore, and an unmatched
    // failure while a purchase waits for its answer.
    if (succeeded || PaySucceed || restores.empty()) return false;
    // A failure need not name its order, but the store answers in turn.
    while (!restoreOrder.empty() && !restores.erase(restoreOrder.front())) restoreOrder.pop_front();
    // Drops the token whose restore the loop has just erased. With A and B queued and A already
    // answered by name, the loop pops A, erases B's restore and stops, and B is popped here.
    if (!restoreOrder.empty()) restoreOrder.pop_front();
    return true;
}

void PaySDKBase::ConsumeOrder(const Callback<Orders, Completion<bool>>& reward) {
    if (DropOrderList.IsEmpty() || !DroppedOrders::AreUnlocked()) return;
    reward(DropOrderList, {this, &PaySDKBase::ConfirmOrders});
}

void PaySDKBase::ConfirmOrders(bool confirmed) {
    if (!confirmed) return;
    for (const auto& [token, sku] : std::exchange(DropOrderList, {}).Entries()) {
        // Marked before the consume request, so that RecordDropInfo ignores the order if the store
        // reports it again.
        MarkDelivered(token, sku);
        ConsumeOrder(sku, token);
    }
}

void PaySDKBase::ConsumeOrder(const std::string& sku, const std::string& token) {
    jo.Call("consumeProduct", {sku, token});
}

void PaySDKBase::SubsStateChange(Answer subsState) {
    // An empty argument keeps the earlier callback and still sends the query. Unlike the purchase
    // callbacks, this one is not emptied when it runs.
    if (subsState) SubsStateCallBack = std::move(subsState);
    jo.Call("querySubs");
}

void PaySDKBase::QuerySubsPlus(Completion<bool> subsPlusState) {
    if (subsPlusState) SubsPlusStateCallBack = std::move(subsPlusState);
    jo.Call("querySubsPlus");
}

void PaySDKBase::SubsState(const std::string& state) {
    // Both objects get the same text, and each ignores a report that does not name its own
    // subscription.
    Player::vipGoods()->OnNativeSubscribeStateChanged(state);
    Player::vipPlusGoods()->OnNativeSubscribeStateChanged(state);
}

void PaySDKBase::SUBSPurchaseTime(Completion<std::string, std::string> callback) {
    if (callback) PurchaseTime = std::move(callback);
}

void PaySDKBase::QueryPurchaseTime(const std::string& state) {
    const List<std::string> fields = Split(state, '|');
    if (fields.Count() < 2) return LogMalformed("purchase time");
    // The callback gets the second field first, and is emptied before it runs.
    std::exchange(PurchaseTime, {})(fields[1], fields[0]);
}

}  // namespace game
