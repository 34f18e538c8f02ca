#pragma once

#include "game/Prelude.h"

namespace game {

/// A developer's run of arena matches, one after another.
class PVPTest {
public:
    static void StartTest() {
        // TODO(pvp): the arena's test run of matches.
    }
};

}  // namespace game
