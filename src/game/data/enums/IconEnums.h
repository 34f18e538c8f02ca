#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of mark over a character.
ENUM(NPCIconType, Warning, Doubt, View, Hrenade, UseHandcrossBow, GVESkill, Eagle);

}  // namespace game
