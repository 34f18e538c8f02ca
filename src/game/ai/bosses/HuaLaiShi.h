#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A plain elite who refuses the player's skills.
class HuaLaiShi : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
