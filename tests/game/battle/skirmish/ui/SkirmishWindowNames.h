#pragma once

#include "game/ui/framework/WinName.h"

namespace game::skirmishui {

/// The skirmish's own windows, numbered apart from every other window.
ENUM_MEMBERS(WinName, SkirmishHudUI = 900);

}  // namespace game::skirmishui
