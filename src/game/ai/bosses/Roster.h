#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class WangYueCloneItem;

// TODO(bosses): these kinds. Here is only what their items share with them.

class GuiZhong : public HumanAttacker {
public:
    static inline int bombCount = 0;
    static inline bool isWeak = false;
};

class Long : public HumanAttacker {
public:
    static inline int curAttackCount = 0;
    static inline int maxAttackCount = 0;
};

class YeCha : public HumanAttacker {
public:
    static inline int attackIndex = 0;
};

class WangYue : public HumanAttacker {
public:
    static inline List<Weak<WangYueCloneItem>> cloneItemlist;
};

class Zombie_BeachLanding : public HumanAttacker {
public:
    int attackTimes = 0;
    int limitAttackTimes = 0;
    int maxAttackTimes = 0;
};

class Shark : public AnimalAttacker {
public:
    void StopHover() {}
};

class SharkAttackFly : public Component {
public:
    void Attack(const Ref<Entity>& trans, float speed, const Callback<>& callBack) {}
};

}  // namespace game
