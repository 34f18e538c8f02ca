#pragma once

#include "game/core/Singleton.h"

namespace game {

/// One playable level of the defence battle.
struct GVELevel : Object {
    // TODO(gve): the layout, the magicka level and difficulty rows, the target's hit points and the soul goal.
};

/// The defence battle's levels, and the one that the developer tools chose.
class GVEController : public Singleton<GVEController> {
public:
    /// The level for the developer entry of the defence battle.
    Ref<GVELevel> consoleSelectLevel;

    /// The level whose magicka level row has that ID; empty when none has.
    Ref<GVELevel> FindLevel(int magickaLevelID) const {
        // TODO(gve): search the levels, one per magicka level row; until then no ID names a defence level.
        return nullptr;
    }
};

}  // namespace game
