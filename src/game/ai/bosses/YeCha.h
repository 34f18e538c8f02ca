#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/core/BattleStatic.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
class YeCha : public HumanAttacker {
public:
    static inline AttemptStatic<int> attackIndex{0};
};

}  // namespace game
