#pragma once

#include "game/Prelude.h"

namespace game {

/// The overlay that blocks the windows while the game waits.
class WaitLoadingTools {
public:
    // TODO(hub): the whole class.
    static void SetActive(bool active) {}
};

}  // namespace game
