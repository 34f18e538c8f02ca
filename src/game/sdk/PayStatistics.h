#pragma once

#include "game/Prelude.h"

/// Lifetime counters of the player, each written at once, and the snapshot of them that goes with a purchase.
namespace game::PayStatistics {

void UpdateOrderTotal();
void UpdateMaxStage(int stage);
void UpdateCashConsume(int64_t value);
void UpdateGemConsume(int64_t value);
void UpdateBuyPrice(int price);
void UpdateWinTotal(int levelID);
void UpdateLoseTotal(int levelID);
void UpdateRewardModeNum();
void UpdateADSCount();
void UpdateWatchAdLoopCount();
void ResetWatchAdLoopCount();
void UpdateCDKCount();
/// A magicka chest opened. Chest openings are not among the counters, so it changes nothing.
void UpdateMagickaNum(int chestID);
void UpdateFirstLoginTime();
/// The weapon already on record keeps the damage that it was recorded with.
void UpdateMaxDamageWeapon(int weaponID, float damage);

/// The snapshot: 37 fields joined by "|". `location` is where the purchase began, `price` in US dollars.
std::string Result(std::string_view location, std::string_view price);

}  // namespace game::PayStatistics
