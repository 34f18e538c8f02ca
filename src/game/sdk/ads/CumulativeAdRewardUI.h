#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// What to do after a reward has been claimed.
struct CumulativeAdRewardUIArgs {
    static constexpr WinName window = WinName::CumulativeAdRewardUI;
    Completion<> onClaimed;

    Args Pack() const { return {onClaimed}; }
};

}  // namespace game
