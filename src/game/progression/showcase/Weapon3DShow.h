#pragma once

#include "game/Prelude.h"

namespace game {

/// The stage on which a recommended or newly bought weapon is shown.
class Weapon3DShow : public Component {
    // TODO(showcase): the whole class.
};

}  // namespace game
