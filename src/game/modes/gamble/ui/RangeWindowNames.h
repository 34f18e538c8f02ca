#pragma once

#include "game/ui/framework/WinName.h"

/// The shooting range's windows, from the challenge at its entrance to its payout, which open as
/// `rangeui::GambleHudUI`.
namespace game::rangeui {
ENUM_MEMBERS(WinName, GambleHudUI = 98, GambleStartChallengeWindowUI = 99, GambleTipsUI = 100,
             GambleReceivePrizeOutUI = 103, GambleDieUI = 104, GambleReadyUI = 105);
}  // namespace game::rangeui
