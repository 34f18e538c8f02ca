/*
 * Forwards every pointer hook to the chain of listeners that belongs to it, so code can subscribe
 * without writing a handler class.
 */
#pragma once

#include "engine/ui/controls/PointerEvent.h"

namespace engine {

/// Lets code listen to the pointers on any entity. Presses and drags that nobody listens to pass on upwards.
class EventTrigger : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    using Listeners = Chain<const Ref<PointerEvent>&>;

    Listeners onDown, onUp, onClick;
    Listeners onEnter, onExit;
    Listeners onBeginDrag, onDrag, onEndDrag;

private:
    // A single listener takes the whole press: with only onClick filled, down and up stop here as
    // well and no handler further up gets them.
    bool TakesPresses() const override;
    // The movement plays no part, so a listener gets drags in whatever direction they go.
    bool TakesDrag(Vec2 movement) const override;
    void OnPointerDown(const Ref<PointerEvent>& event) override { onDown(event); }
    void OnPointerUp(const Ref<PointerEvent>& event) override { onUp(event); }
    void OnPointerClick(const Ref<PointerEvent>& event) override { onClick(event); }
    void OnPointerEnter(const Ref<PointerEvent>& event) override { onEnter(event); }
    void OnPointerExit(const Ref<PointerEvent>& event) override { onExit(event); }
    void OnBeginDrag(const Ref<PointerEvent>& event) override { onBeginDrag(event); }
    void OnDrag(const Ref<PointerEvent>& event) override { onDrag(event); }
    void OnEndDrag(const Ref<PointerEvent>& event) override { onEndDrag(event); }
};

}  // namespace engine
