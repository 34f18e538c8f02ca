#pragma once

#include "game/Prelude.h"

namespace game {

class PaySDKBase;
struct GoodsInfo;
struct PendingPurchase;

/// The way to the platform's store for a product bought with real money.
namespace StoreCheckout {

/// How long the wait screen holds for the store's answer, unless a caller gives its own.
inline constexpr float kWaitSeconds = 60;

PaySDKBase& Store();
/// The store's entry for a sku, once it has told its price; null before.
const GoodsInfo* PricedGoods(std::string_view sku);

/// Holds the wait screen for up to `waitSeconds`, records where the purchase began (`cart`) with its price in dollars
/// as the statistics write it (`usdText`), and asks the store for the product at `usd`. The callbacks take the store's
/// answer; the store runs neither while it still owes one. An order of the sku that reaches the game only at a later
/// start is delivered as the product alone: what an earlier purchase of it left recorded is forgotten.
void Buy(std::string_view cart, std::string_view usdText, const std::string& sku, const std::string& name, double usd,
         Completion<std::string> paid, Completion<std::string> failed, float waitSeconds = kWaitSeconds);
/// The same, for a purchase whose late order is to deliver `delivers`, recorded in the save before the store is asked.
void Buy(const PendingPurchase& delivers, std::string_view cart, std::string_view usdText, const std::string& sku,
         const std::string& name, double usd, Completion<std::string> paid, Completion<std::string> failed,
         float waitSeconds = kWaitSeconds);

}  // namespace StoreCheckout
}  // namespace game
