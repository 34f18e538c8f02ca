#pragma once

#include <unordered_map>
#include <unordered_set>

#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"

namespace standin {

/// A store that lists the game's products at their dollar prices and charges nothing. It remembers an order until its
/// result has reached the game. A subscription is VIP-plus if its SKU has "plus" in it and VIP otherwise; it lasts a
/// "week" or a "year" if the SKU says so, or else a month, and does not renew.
class StoreService : public SdkService {
public:
    StoreService();

private:
    struct Order {
        std::string sku;
        std::string token;
        std::string orderId;
        int64_t milliseconds = 0;

        void Describe(engine::Fields& fields) { FIELDS(sku, token, orderId, milliseconds); }
    };

    struct Ledger {
        engine::List<Order> unconsumed;
        /// In Unix milliseconds; 0 without a subscription.
        int64_t vipEnd = 0;
        int64_t vipPlusEnd = 0;

        void Describe(engine::Fields& fields) { FIELDS(unconsumed, vipEnd, vipPlusEnd); }
    };

    static void ListProducts();
    void Purchase(Arguments arguments);
    void Settle(const std::string& sku, bool isSubscription, Outcome outcome);
    void Subscribe(const std::string& sku);
    void Consume(const std::string& sku, const std::string& token);
    /// The unconsumed order with that token, or null.
    const Order* Find(const std::string& token);
    /// Forgets the orders consumed in a frame once it has ended, in one write.
    engine::Routine ForgetOnceDelivered();
    /// Nothing without a subscription. One that has ended is reported so once, and then forgotten.
    std::optional<bool> TakeState(int64_t& end);
    void QueryVip();
    void QueryVipPlus();

    Remembered<Ledger> ledger_{"store"};
    /// Where each unconsumed order stands in the ledger; built again after the ledger has changed.
    std::unordered_map<std::string, int> byToken_;
    std::unordered_set<std::string> consumed_;
};

}  // namespace standin
