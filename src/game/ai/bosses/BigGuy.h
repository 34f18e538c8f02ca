#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A heavy elite who roars at his first wound and grunts at every later one.
class BigGuy : public HumanAttacker {
public:
    bool isFirstHurt = false;

    using HumanAttacker::HumanAttacker;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
