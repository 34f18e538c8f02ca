#pragma once

#include "game/Prelude.h"

namespace game {

/// The player's settings.
struct PlayerSetting {
    // TODO(app): the whole class.
    static bool OpenVibrate() { return true; }
};

}  // namespace game
