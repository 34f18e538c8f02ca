#pragma once

#include "game/Prelude.h"

namespace game {

/// The defence battle: the crystal, its defenders and the waves of monsters.
class BattleGVEController {
public:
    /// Enters the battle on the level that the developer tools chose.
    static void EnterSelectBattle() {
        // TODO(gve): load the chosen level's scene and start the battle on it.
    }
    static void EnterBattle() {
        // TODO(gve): match the defenders, load the level's scene and start the battle.
    }
    static void ExitBattle() {
        // TODO(gve): leave the battle for the lobby.
    }
};

}  // namespace game
