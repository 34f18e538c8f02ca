#pragma once

#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The defence lobby: the difficulty, the weapon and the way into a defence battle.
class GVEmainUI : public UIViewBase {
public:
    /// Opens the difficulty selection.
    Weak<Widget> difBtn;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;

    /// Raises the difficulty button to where the tutorial points at it, or puts it back in its place.
    void RefreshDifPos(bool guide);
};

}  // namespace game
