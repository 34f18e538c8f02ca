#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
class Zombie_BeachLanding : public HumanAttacker {
public:
    int attackTimes = 0;
    int limitAttackTimes = 0;
    int maxAttackTimes = 0;
};

}  // namespace game
