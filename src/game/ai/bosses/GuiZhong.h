#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/core/BattleStatic.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
class GuiZhong : public HumanAttacker {
public:
    static inline AttemptStatic<int> bombCount{0};
    static inline AttemptStatic<bool> isWeak{false};
};

}  // namespace game
