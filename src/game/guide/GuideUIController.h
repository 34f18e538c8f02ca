#pragma once

#include "game/Prelude.h"

namespace game {

/// The tutorial's overlay.
class GuideUIController : public Component {
    // TODO(guide): the whole class.
};

}  // namespace game
