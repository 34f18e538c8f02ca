#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// Like the captain, runs to a retreat point after each wound and fights on from the next attack point.
class Maunder : public RosterBoss {
public:
    int runAwayIndex = 0;

    using RosterBoss::RosterBoss;

    bool IsFleeing() const { return IsGuarded(); }

protected:
    void PriceByPart(Hit& hit) override;
};

}  // namespace game
