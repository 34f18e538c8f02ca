#pragma once

#include "game/Prelude.h"

namespace game {

/// Where the game stands: in the menus, loading a battle, or fighting one.
ENUM(GameStation, UI, Loading, Battle);

}  // namespace game
