#pragma once

#include "game/Prelude.h"

namespace game {

/// The layout of a GVE map.
struct GVELevelInfo : Object {
    // TODO(gve): the scene, target, defenders and monster routes
};

}  // namespace game
