#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/core/BattleStatic.h"

namespace game {

class WangYueCloneItem;

// TODO(bosses): these kinds. Here is only what their items share with them.

class GuiZhong : public HumanAttacker {
public:
    static inline AttemptStatic<int> bombCount{0};
    static inline AttemptStatic<bool> isWeak{false};
};

class Long : public HumanAttacker {
public:
    /// Harpoons landed in this fight; once they reach the most, each one that lands hurts.
    static inline AttemptStatic<int> curAttackCount{0};
    static inline AttemptStatic<int> maxAttackCount{10};
};

class YeCha : public HumanAttacker {
public:
    static inline AttemptStatic<int> attackIndex{0};
};

class WangYue : public HumanAttacker {
public:
    static inline AttemptStatic<List<Weak<WangYueCloneItem>>> cloneItemlist;
};

class Zombie_BeachLanding : public HumanAttacker {
public:
    int attackTimes = 0;
    int limitAttackTimes = 0;
    int maxAttackTimes = 0;
};

/// Flees to its next retreat point after each wound, blocking arrows on the way.
class Captain : public HumanAttacker {
public:
    /// The wounds taken so far.
    int runAwayIndex = 0;
};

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

/// Hides in its smoke between stages.
class War_Machine : public HumanAttacker {
public:
    bool hide = false;
};

}  // namespace game
