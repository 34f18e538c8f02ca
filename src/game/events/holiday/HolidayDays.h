#pragma once

#include "game/Prelude.h"

namespace game {

/// The day counters that the holiday screens share. Each starts over lazily: the first screen that shows it on a later
/// calendar day than its stamp zeroes it, so whatever was counted that day before is lost.
namespace HolidayDays {

/// A task that has been claimed this often stays done for good.
constexpr int kLifetimeClaims = 15;
/// GVE battles a day for the daily diamonds.
constexpr int kGVEBattlesADay = 10;

void ResetAds();
void ResetPVP();
void ResetGVE();
void ResetChristmasWins();
/// Whether one of the day's tasks other than the ad waits to be claimed: the duels, the defence, and Christmas' wins
/// or, at Thanksgiving, the purchase.
bool IsClaimWaiting(bool thanksgiving);
/// Whether a holiday ad can be shown now.
bool AdCanPlay();
/// Watches a holiday ad and runs `reward` once it has been seen to the end.
void ShowAd(Completion<> reward);

}  // namespace HolidayDays
}  // namespace game
