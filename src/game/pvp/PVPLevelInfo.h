#pragma once

#include "game/Prelude.h"

namespace game {

/// The layout of a PVP map.
struct PVPLevelInfo : Object {
    // TODO(pvp): the scene and the point groups
};

}  // namespace game
