#pragma once

#include <optional>

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// The action that doubles a mission's reward for an ad, and the gold that this adds (by default all that the
/// mission paid).
struct DoubleComfirmRewardUIArgs {
    static constexpr WinName window = WinName::DoubleComfirmRewardUI;
    Completion<> doubleIt;
    std::optional<float> gold = {};

    Args Pack() const { return gold ? Args{doubleIt, *gold} : Args{doubleIt}; }
};

}  // namespace game
