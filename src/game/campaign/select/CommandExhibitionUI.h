#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class Mission;

/// Shows the bosses of a mission's chapter before it starts: on the way in (`kEnter`), or for looking only.
struct CommandExhibitionUIArgs {
    static constexpr int kEnter = 0;
    static constexpr WinName window = WinName::CommandExhibitionUI;
    int animation = kEnter;
    Ref<Mission> mission;

    Args Pack() const { return {animation, mission}; }
};

}  // namespace game
