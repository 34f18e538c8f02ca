#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/core/BattleStatic.h"

namespace game {

class WangYueCloneItem;

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
class WangYue : public HumanAttacker {
public:
    static inline AttemptStatic<List<Weak<WangYueCloneItem>>> cloneItemlist;
};

}  // namespace game
