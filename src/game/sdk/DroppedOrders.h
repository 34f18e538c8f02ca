#pragma once

#include "game/Prelude.h"

/// What the shop owes for an order that was paid but never delivered.
namespace game::DroppedOrders {

/// Such orders wait until the player is past the first missions.
bool AreUnlocked();
/// What grants the product, given the store's result for the consumed order. Empty if the shop sells no such thing.
Completion<std::string> DeliveryOf(const std::string& sku);
/// The store's product of premium's free week.
std::string PremiumTrialProduct();
/// Grants the recommended VIP gift that the player last set out to buy, if that is the product.
bool TryGrantVipGift(const std::string& sku);

}  // namespace game::DroppedOrders
