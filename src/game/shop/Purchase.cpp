/*
 * Turns a pair of "_"-joined texts into a list of prices and looks up the price in one currency.
 */
#include "game/shop/Purchase.h"

#include "game/core/util/Parsing.h"

namespace game {

List<Purchase> Purchase::GetPurchase(std::string_view type, std::string_view price) {
    const List<std::string> types = Split(type, '_');
    const List<std::string> prices = Split(price, '_');
    if (type.empty() || price.empty() || types.Count() != prices.Count()) return {};

    List<Purchase> purchases;
    // Entries pair up by position: "1_2" with "100_5" gives type 1 at 100 and type 2 at 5.
    for (int i = 0; i < types.Count(); ++i)
        purchases.Add({static_cast<PurchaseType>(Util::ToInt(types[i])), Util::ToLong(prices[i])});
    return purchases;
}

std::optional<int64_t> Purchase::PriceIn(const List<Purchase>& purchases, PurchaseType type) {
    const int index = purchases.FindIndex([type](const Purchase& entry) { return entry.type == type; });
    return index < 0 ? std::nullopt : std::optional(purchases[index].price);
}

}  // namespace game
