#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;

/// The monsters of the defence battle, wave after wave.
class BattleGVEAIController {
public:
    /// The battle's current enemies; none outside a defence battle.
    static List<Ref<AIBase>> curAIList() {
        // TODO(gve): the enemies of the running defence battle.
        return {};
    }
};

}  // namespace game
