#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A soldier in a light exoskeleton: a head shot costs him double, and the player's skills hurt him like arrows.
class ExoskeletonSoldier : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

protected:
    void PriceByPart(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
