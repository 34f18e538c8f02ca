#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
/// Flees to its next retreat point after each wound, blocking arrows on the way.
class Captain : public HumanAttacker {
public:
    /// The wounds taken so far.
    int runAwayIndex = 0;
};

}  // namespace game
