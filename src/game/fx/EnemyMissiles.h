#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;

// TODO(skills): both classes, and the prefabs AIWeapon/Arrow, AIWeapon/Bow and AIWeapon/RPG.

/// An enemy's arrow in flight.
class Arrow : public Component {
public:
    Chain<> RecoveEff;

    void Init(const Ref<AIBase>& ai) {}
};

/// An enemy's rocket.
class Rocket : public Component {
public:
    Chain<> RecoveEff;
    Weak<Entity> tuowei;

    void Init(const Ref<AIBase>& ai) {}
};

}  // namespace game
