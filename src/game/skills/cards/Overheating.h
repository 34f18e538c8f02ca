#pragma once

#include "game/Prelude.h"

namespace game {

/// The card skill that speeds up the crossbows.
class Overheating {
public:
    // TODO(cards): the whole class.
    static inline bool isActiveOverheating = false;
    static inline float shotIntervalFormOverheating = 0;
    static inline float animFac = 1;
};

}  // namespace game
