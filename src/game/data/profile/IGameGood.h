#pragma once

#include "game/data/enums/ShopEnums.h"

namespace game {

/// A price in one currency.
struct Purchase {
    PurchaseType type{};
    int64_t price = 0;

    /// Pairs up two lists such as "1_2" and "500_10". Empty when either text is, or their lengths differ.
    static List<Purchase> GetPurchase(std::string_view types, std::string_view prices);
    /// The first price in that currency; nothing when the currency is not accepted.
    static std::optional<int64_t> FindPrice(const List<Purchase>& purchases, PurchaseType type);
    /// The same for display, with 0 for nothing.
    static int64_t PriceIn(const List<Purchase>& purchases, PurchaseType type) {
        return FindPrice(purchases, type).value_or(0);
    }
};

/// Anything that is sold for in-game currency.
class IGameGood {
public:
    /// The key of its GoodsData row; empty when it is not for sale.
    std::string goodsID;
    /// One price for each currency that is accepted.
    List<Purchase> purchases;

    virtual ~IGameGood() = default;

    /// Pays and grants. True only when the thing was bought.
    virtual bool BuyGood(PurchaseType type, int64_t count) = 0;
};

}  // namespace game
