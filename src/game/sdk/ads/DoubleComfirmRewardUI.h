#pragma once

#include <optional>

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// The action that multiplies a mission's reward for an ad, the gold that this adds (by default all that the
/// mission paid), and the factor by which it multiplies.
struct DoubleComfirmRewardUIArgs {
    static constexpr WinName window = WinName::DoubleComfirmRewardUI;
    Completion<> doubleIt;
    std::optional<float> gold = {};
    std::optional<int> rate = {};

    Args Pack() const {
        Args args{doubleIt};
        if (gold) args.Add(*gold);
        if (gold && rate) args.Add(*rate);
        return args;
    }
};

}  // namespace game
