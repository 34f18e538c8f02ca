#pragma once

#include "engine/ui/Widget.h"
#include "game/Prelude.h"

namespace game {

/// A piece of a window, such as a list item, to which the view forwards the calls of its own life (see `UIViewBase`).
class UIViewPartBase : public WidgetComponent {
public:
    virtual void OnChildStart() {}
    virtual void OnOpenStart() {}
    virtual void OnShowStart() {}
    virtual void OnOpenComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseComplete() {}
    virtual void Refresh(const Args& args) {}
};

}  // namespace game
