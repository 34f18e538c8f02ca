#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The skill that slows every enemy.
class BulletTime : public Object {
public:
    // TODO(cards): the whole class.
    static inline AttemptStatic<bool> isBulletTime{false};
    /// The share of their speed that it takes away.
    static inline AttemptStatic<float> timeScale{0};
};

}  // namespace game
