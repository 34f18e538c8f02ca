#pragma once

#include "game/Prelude.h"

namespace game {

/// The card skill that speeds up a bow.
class QuickShot {
public:
    // TODO(cards): the whole class.
    static inline bool isActiveQuickShot = false;
    static inline float drawSpeedFactor = 1;
    static inline float shotIntervalFactor = 1;
};

}  // namespace game
