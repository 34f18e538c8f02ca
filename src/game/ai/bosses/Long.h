#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/core/BattleStatic.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
class Long : public HumanAttacker {
public:
    /// Harpoons landed in this fight; once they reach the most, each one that lands hurts.
    static inline AttemptStatic<int> curAttackCount{0};
    static inline AttemptStatic<int> maxAttackCount{10};
};

}  // namespace game
