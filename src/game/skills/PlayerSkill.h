#pragma once

#include "game/Prelude.h"

namespace game {

/// The skills that need no card.
class PlayerSkill : public Object {
    // TODO(skills): the whole class. The profile makes it with New<PlayerSkill>(), once its row is loaded.
};

}  // namespace game
