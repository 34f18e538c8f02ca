#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A soldier in a light exoskeleton: a head shot costs him double, and the player's skills hurt him like arrows.
class ExoskeletonSoldier : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void Construct() override;
    void PriceByPart(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
