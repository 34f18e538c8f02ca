#pragma once

#include "game/ai/actor/kinds/Bosses.h"

namespace game {

/// The Bishop, whose fight is all in his tree's tasks, which have him fly or lie. He falls from the sky or where he
/// lies.
class Boss_Bishop : public AIBoss {
public:
    using AIBoss::AIBoss;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
