#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class Mission;

/// Shows the bosses of a mission's chapter: on the way into a fight with one (`kEnter`), or crossing one out after
/// its first defeat (`kComplete`).
struct CommandExhibitionUIArgs {
    static constexpr int kEnter = 0;
    static constexpr int kComplete = 1;
    static constexpr WinName window = WinName::CommandExhibitionUI;
    int animation = kEnter;
    Ref<Mission> mission;

    Args Pack() const { return {animation, mission}; }
};

}  // namespace game
