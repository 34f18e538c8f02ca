#pragma once

#include "game/Prelude.h"

namespace game {

/// The skill that slows every enemy.
class BulletTime : public Object {
public:
    // TODO(cards): the whole class.
    static inline bool isBulletTime = false;
    /// The share of their speed that it takes away.
    static inline float timeScale = 0;
};

}  // namespace game
