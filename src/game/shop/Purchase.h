#pragma once

#include "game/data/enums/ShopEnums.h"

namespace game {

/// A price in one currency.
struct Purchase {
    PurchaseType type{};
    int64_t price = 0;

    /// Pairs up two lists joined by "_". Empty when either text is, or their lengths differ.
    static List<Purchase> GetPurchase(std::string_view type, std::string_view price);
    /// The first price in that currency, if the list has one.
    static std::optional<int64_t> PriceIn(const List<Purchase>& purchases, PurchaseType type);
};

}  // namespace game
