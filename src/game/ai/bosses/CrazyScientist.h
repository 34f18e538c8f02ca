#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The scientist of the laboratories: he refuses the player's skills and has a fall of his own.
class CrazyScientist : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
