#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class AIBase;
class RebirthResult;

// TODO(revive): the revive window itself; here is only what its opener passes.
/// Offers the fallen player a revive; the window answers through `result`.
struct RebirthPopArgs {
    static constexpr WinName window = WinName::RebirthPop;
    Ref<RebirthResult> result;
    bool melee;
    int revivesLeft;
    Ref<Entity> player;
    Ref<AIBase> killer;
    Ref<Entity> killerView;

    Args Pack() const { return {result, melee, revivesLeft, player, killer, killerView}; }
};

}  // namespace game
