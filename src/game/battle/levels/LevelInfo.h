#pragma once

#include "game/Prelude.h"

namespace game {

/// The layout of a campaign mission.
struct LevelInfo : Object {
    // TODO(battle): the scene, nodes, enemies and objectives
    int ID = 0;

    void Describe(Fields& fields) override { FIELDS(ID); }
};

}  // namespace game
