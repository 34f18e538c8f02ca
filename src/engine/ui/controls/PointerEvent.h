#pragma once

#include "engine/Engine.h"

namespace engine {

/// What one pointer is doing. The same record serves a whole press and is kept up to date, so a handler may hold it.
class PointerEvent : public Object {
public:
    int pointerId = 0;
    /// In screen pixels.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    /// The topmost graphic's entity under the pointer.
    Weak<Entity> hit;
    /// The entities that have captured the press and the drag.
    Weak<Entity> pressed;
    Weak<Entity> dragged;
};

// A component implements these to hear of pointers. Except for hovering, an event goes to the nearest entity on or
// above the hit graphic that has a taker, and there to every taker.

/// A release brings up, then click, then the end of the drag.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const Ref<PointerEvent>& event) {}
    /// Wherever the release happens; also when another entity takes the press over as a drag.
    virtual void OnPointerUp(const Ref<PointerEvent>& event) {}
    /// Pressed and released on this entity.
    virtual void OnPointerClick(const Ref<PointerEvent>& event) {}
};

/// Hears of pointers over its entity or any below, also of those that another entity has captured.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const Ref<PointerEvent>& event) {}
    virtual void OnPointerExit(const Ref<PointerEvent>& event) {}
};

/// A drag begins once a held pointer has left the spot where it went down.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked with the pointer's movement since the press.
    virtual bool TakesDrag(Vec2 movement) const { return true; }
    /// A press on or below this entity may become a drag. Every handler above the hit hears this.
    virtual void OnDragPossible(const Ref<PointerEvent>& event) {}
    virtual void OnBeginDrag(const Ref<PointerEvent>& event) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const Ref<PointerEvent>& event) {}
    virtual void OnEndDrag(const Ref<PointerEvent>& event) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const Ref<PointerEvent>& event) = 0;
};

}  // namespace engine
