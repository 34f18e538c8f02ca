#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A heavy elite who roars at his first wound and grunts at every later one.
class BigGuy : public RosterBoss {
public:
    bool isFirstHurt = false;

    using RosterBoss::RosterBoss;

protected:
    void PlayHurtSound(Hit& hit) override;
};

}  // namespace game
