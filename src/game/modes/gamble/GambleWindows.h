#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

/// The ready window's start of a run or, with `kEndView`, its end after the last ring.
struct GambleReadyUIArgs {
    static constexpr int kStartView = 0;
    static constexpr int kEndView = 1;
    static constexpr WinName window = WinName::GambleReadyUI;
    int view;

    Args Pack() const { return {view}; }
};

}  // namespace game
