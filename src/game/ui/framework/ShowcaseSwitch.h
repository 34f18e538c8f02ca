#pragma once

#include <optional>

#include "game/ui/framework/WinName.h"

namespace game {

/// What one window switch does to the camera of the 3D showcase, at each of its moments.
class ShowcaseSwitch {
public:
    ShowcaseSwitch(WinName openWin, WinName closeWin);

    void BeforeClose() const;
    void AfterClose() const;
    void BeforeOpen() const;

private:
    WinName openWin;
    /// Empty when the showcase stays as it is.
    std::optional<bool> visible;
};

}  // namespace game
