#pragma once

#include <initializer_list>

#include "game/core/Singleton.h"
#include "game/ui/framework/WinName.h"

namespace game {

/// Readies, while a window idles, what the first openings of the windows that it leads to would otherwise pay for in
/// their first frame on the screen: their prefabs, and their pictures, decoded on another thread one after another and
/// handed to the graphics device, one a frame. It shows and changes nothing; an opening that comes first pays for what
/// is left, as it would have. Without a display it does nothing.
class WindowWarmer : public Singleton<WindowWarmer> {
public:
    /// Each window once in a run, in the order given; a call while a warming is under way adds nothing.
    void Prepare(std::initializer_list<WinName> names);

private:
    Routine Warm(List<WinName> names);

    List<WinName> prepared;
    RoutineHandle warming;
};

}  // namespace game
