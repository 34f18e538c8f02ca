#pragma once

#include "game/ui/framework/WinName.h"

/// The windows that a defence alone shows, which open as `defenceui::GVEHUDUI`.
namespace game::defenceui {
ENUM_MEMBERS(WinName, GVEHUDUI = 119, GVEResultUI = 122, GVEPrepareUI = 128);
}  // namespace game::defenceui
