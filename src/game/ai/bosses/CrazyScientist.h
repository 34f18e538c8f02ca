#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// The scientist of the laboratories: he refuses the player's skills and has a fall of his own.
class CrazyScientist : public RosterBoss {
public:
    using RosterBoss::RosterBoss;
};

}  // namespace game
