#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A plain elite who refuses the player's skills.
class HuaLaiShi : public RosterBoss {
public:
    using RosterBoss::RosterBoss;
};

}  // namespace game
