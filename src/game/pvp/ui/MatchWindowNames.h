#pragma once

#include "game/ui/framework/WinName.h"

/// The windows that a match alone shows, which open as `matchui::PVPResultUI`.
namespace game::matchui {
ENUM_MEMBERS(WinName, PVPResultUI = 76, PVPPrepareUI = 77);
}  // namespace game::matchui
