#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// Shows skill cards just received, one by one and then all together.
struct ShowCardPopArgs {
    static constexpr WinName window = WinName::ShowCardPop;
    /// The drawn cards, as `SkillManager::Cards` or inside a `DrawnCards`.
    Value cards;
    /// Run as the window starts closing.
    Completion<> onClose = {};

    Args Pack() const { return {cards, onClose}; }
};

}  // namespace game
