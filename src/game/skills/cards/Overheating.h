#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The card skill that speeds up the crossbows.
class Overheating {
public:
    // TODO(cards): the whole class.
    static inline AttemptStatic<bool> isActiveOverheating{false};
    static inline AttemptStatic<float> shotIntervalFormOverheating{0};
    static inline AttemptStatic<float> animFac{1};
};

}  // namespace game
