#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
/// Hides in its smoke between stages.
class War_Machine : public HumanAttacker {
public:
    bool hide = false;
};

}  // namespace game
