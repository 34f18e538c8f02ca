#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// An elite who keeps watch until something alerts him; in one level he falls without a clip.
class Lin : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
