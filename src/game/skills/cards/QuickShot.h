#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The card skill that speeds up a bow.
class QuickShot {
public:
    // TODO(cards): the whole class.
    static inline AttemptStatic<bool> isActiveQuickShot{false};
    static inline AttemptStatic<float> drawSpeedFactor{1};
    static inline AttemptStatic<float> shotIntervalFactor{1};
};

}  // namespace game
