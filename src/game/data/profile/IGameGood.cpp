/*
 * Pairs two underscore-separated texts into prices by currency, and finds a price by currency.
 */
#include "game/data/profile/IGameGood.h"

#include "game/core/util/Parsing.h"

namespace game {

List<Purchase> Purchase::GetPurchase(std::string_view types, std::string_view prices) {
    const List<std::string> typeParts = Split(types, '_');
    const List<std::string> priceParts = Split(prices, '_');
    // The loop reads both lists at one index, so "1_2" with "500" gives no purchases rather than a
    // partial list.
    if (types.empty() || prices.empty() || typeParts.Count() != priceParts.Count()) return {};

    List<Purchase> purchases;
    for (int i = 0; i < typeParts.Count(); ++i) {
        purchases.Add({static_cast<PurchaseType>(Util::ToInt(typeParts[i])), Util::ToLong(priceParts[i])});
    }
    return purchases;
}

std::optional<int64_t> Purchase::FindPrice(const List<Purchase>& purchases, PurchaseType type) {
    const int index = purchases.FindIndex([type](const Purchase& each) { return each.type == type; });
    // No value means the currency is refused, which differs from a price of 0.
    return index < 0 ? std::nullopt : std::optional(purchases[index].price);
}

}  // namespace game
