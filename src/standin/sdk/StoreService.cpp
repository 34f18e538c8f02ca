#include "standin/sdk/StoreService.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/ShopTables.h"

namespace standin {

using namespace engine;

namespace {

int DaysOf(const std::string& sku) {
    if (Contains(sku, "week")) return 7;
    return Contains(sku, "year") ? 365 : 30;
}

}  // namespace

StoreService::StoreService() {
    Command("queryProductDetails", [](Arguments) { ListProducts(); });
    Command("purchase", [this](Arguments arguments) { Purchase(arguments); });
    Command("consumeProduct",
            [this](Arguments arguments) { Consume(arguments.at(0).AsString(), arguments.at(1).AsString()); });
    Command("queryInApp", [this](Arguments) {
        for (const Order& order : ledger_.unconsumed) Reply("RecoveryPlayerDropPay", order.token + "|" + order.sku);
    });
    Command("querySubs", [this](Arguments) { QueryVip(); });
    Command("querySubsPlus", [this](Arguments) { QueryVipPlus(); });
}

void StoreService::ListProducts() {
    for (const Ref<game::IapData>& product : game::Table<game::IapData>().WhereList()) {
        Reply("ItemDeTials",
              fmt::format("${0:.2f}|{1}|{2}|USD|{0:.2f}", product->usd_price, product->sku(), product->prodName));
    }
}

void StoreService::Purchase(Arguments arguments) {
    const std::string sku = arguments.at(0).AsString();
    const bool isSubscription = arguments.at(1).AsString() == "subs";
    const std::string price = fmt::format("${:.2f}", arguments.at(3).AsDouble());
    Prompt::Ask(Topic::Purchase, price, {this, [=, this](Outcome outcome) { Settle(sku, isSubscription, outcome); }});
}

void StoreService::Settle(const std::string& sku, bool isSubscription, Outcome outcome) {
    if (outcome == Outcome::Cancel) return Reply("PayCallBack", "false|" + sku + "|cancelled");
    if (outcome == Outcome::Fail) return Reply("PayCallBack", "false|" + sku + "|declined");

    const Order order{sku, NewToken(), "SIM." + NewToken(), DateTime::UtcNow().UnixMilliseconds()};
    ledger_.unconsumed.Add(order);
    byToken_.clear();
    if (isSubscription) Subscribe(sku);
    ledger_.Save();
    if (outcome == Outcome::Succeed) Consume(sku, order.token);
}

void StoreService::Subscribe(const std::string& sku) {
    int64_t& end = Contains(ToLower(sku), "plus") ? ledger_.vipPlusEnd : ledger_.vipEnd;
    end = DateTime::UtcNow().AddDays(DaysOf(sku)).UnixMilliseconds();
}

const StoreService::Order* StoreService::Find(const std::string& token) {
    if (byToken_.empty()) {
        for (int index = 0; index < ledger_.unconsumed.Count(); ++index) {
            byToken_.emplace(ledger_.unconsumed[index].token, index);
        }
    }
    const auto found = byToken_.find(token);
    return found == byToken_.end() || consumed_.contains(token) ? nullptr : &ledger_.unconsumed[found->second];
}

void StoreService::Consume(const std::string& sku, const std::string& token) {
    const Order* order = Find(token);
    if (!order) return Reply("PayCallBack", "false|" + sku + "|not owned|" + token);
    Reply("PayCallBack", fmt::format("true|{}|{}|{}|unsigned|{}", sku, order->milliseconds, token, order->orderId));
    // A ledger of many orders is written once for all that a frame consumed, not once for each.
    if (consumed_.empty()) StartRoutine(ForgetOnceDelivered());
    consumed_.insert(token);
}

Routine StoreService::ForgetOnceDelivered() {
    co_await NextFrame();
    ledger_.unconsumed.RemoveIf([&](const Order& order) { return consumed_.contains(order.token); });
    consumed_.clear();
    byToken_.clear();
    ledger_.Save();
}

std::optional<bool> StoreService::TakeState(int64_t& end) {
    if (end == 0) return std::nullopt;
    if (end > DateTime::UtcNow().UnixMilliseconds()) return true;
    end = 0;
    ledger_.Save();
    return false;
}

// The game also grants both subscriptions itself, and would take a plain "no" as the end of those.
void StoreService::QueryVip() {
    const std::optional<bool> isActive = TakeState(ledger_.vipEnd);
    if (!isActive) return Reply("SubsState", "-1");
    Reply("SubsState", *isActive ? "1" : "0");
    Reply("QuerySubsState", fmt::format("vip_{}", *isActive));
}

void StoreService::QueryVipPlus() {
    const std::optional<bool> isActive = TakeState(ledger_.vipPlusEnd);
    if (!isActive) return;
    Reply("SubsPlusState", fmt::format("{}", *isActive));
    Reply("QuerySubsState", fmt::format("vipPlus_{}", *isActive));
}

}  // namespace standin
