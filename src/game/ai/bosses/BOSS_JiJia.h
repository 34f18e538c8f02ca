#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// TODO(bosses): the rest of this kind. Here is only what its items share with it.
/// Walks to and fro along its attack points.
class BOSS_JiJia : public HumanAttacker {
public:
    /// Its attacks so far; the first few run no kill timer.
    int moveNumber = 0;
    /// Blown up, past being finished off.
    bool exploded = false;
    int pathIndex = 0;
    bool isMove = false;
    /// Brought down, with its pilot showing.
    bool isShotDown = false;

    using HumanAttacker::HumanAttacker;
};

}  // namespace game
