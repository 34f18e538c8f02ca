#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Makes a key a finger on the middle of this widget, so the mouse stays free for something else. The key does
/// nothing while the widget is hidden or covered.
class KeyBinding : public WidgetComponent {
public:
    Key key = Key::None;

    void Describe(Fields& fields) override { FIELDS(key); }

    /// Presses and lifts the pointers of the bound keys, in time for this frame's dispatch.
    static void MovePointers();

private:
    void PressIfReachable();
};

}  // namespace engine
