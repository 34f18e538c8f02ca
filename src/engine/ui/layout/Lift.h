#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Moves a widget to another parent, such as a layer drawn above the rest, at the same place and size on the screen.
/// An empty stand-in of its size takes its place among its siblings and in its parent's layout, so that nothing around
/// it moves. `PutBack` returns it to that place and removes the stand-in; so does the end of the lift.
class WidgetLift {
public:
    WidgetLift() = default;
    WidgetLift(const Ref<Widget>& widget, const Ref<Entity>& to);
    WidgetLift(WidgetLift&& other) noexcept { *this = std::move(other); }
    WidgetLift& operator=(WidgetLift&& other) noexcept;
    ~WidgetLift() { PutBack(); }

    bool IsLifted() const { return bool(widget_); }
    Ref<Widget> Lifted() const { return widget_.Lock(); }
    Ref<Widget> StandIn() const { return standIn_.Lock(); }
    void PutBack();

private:
    Weak<Widget> widget_;
    Weak<Widget> standIn_;
};

}  // namespace engine
