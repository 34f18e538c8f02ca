#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// An elite who keeps watch until something alerts him; in one level he falls without a clip.
class Lin : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
