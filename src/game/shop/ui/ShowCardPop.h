#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

// TODO(cards): the window of drawn cards itself; here is only what its openers pass.
/// Shows skill cards just received.
struct ShowCardPopArgs {
    static constexpr WinName window = WinName::ShowCardPop;
    /// The drawn cards, as `SkillManager::Cards` or as a redemption holds them.
    Value cards;

    Args Pack() const { return {cards, Value()}; }
};

}  // namespace game
