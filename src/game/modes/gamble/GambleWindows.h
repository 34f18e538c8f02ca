#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

// TODO(gamble): the gamble's windows themselves; here is only what their openers pass.
/// The gamble's start or, with `kEndView`, its end.
struct GambleReadyUIArgs {
    static constexpr int kEndView = 1;
    static constexpr WinName window = WinName::GambleReadyUI;
    int view;

    Args Pack() const { return {view}; }
};

}  // namespace game
