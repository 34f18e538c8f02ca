#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows short messages that float up and fade.
class BlackFlyTipSpawner {
public:
    static void SpawnBlackTip(Vec3 position, const std::string& tip) {
        // TODO(ui/framework): take a tip from the pool and start it.
    }
};

}  // namespace game
