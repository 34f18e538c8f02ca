#pragma once

#include "game/Prelude.h"

namespace game {

/// The HUD's kill bonus.
class HudUIBonus : public Component {
    // TODO(hud): the whole class.
};

}  // namespace game
