/*
 * Follows each pointer from frame to frame and calls the handlers of the entities it concerns.
 * Bound keys move their pointers first, then every pointer goes to its own Tracker, which finds
 * the hit entity, updates hovering, and then handles press, drag and release in that order. A
 * press is captured by the nearest entity that takes it; once the pointer has moved far enough, a
 * drag may be captured by another one, which ends the press. Captured entities keep getting their
 * events wherever the pointer goes.
 */
#include "engine/ui/controls/PointerDispatch.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/controls/KeyBinding.h"
#include "engine/ui/controls/PointerEvent.h"

namespace engine {
namespace {

// At 160 dots per inch the threshold is 10 pixels.
constexpr float kDragThresholdInches = 1.0f / 16;

constexpr auto kAny = [](const auto&) { return true; };
constexpr auto kTakesPresses = [](const IPressHandler& handler) { return handler.TakesPresses(); };

/// The running components of an entity that implement `Handler` and pass the test.
template <class Handler>
List<Ref<Handler>> HandlersOn(const Ref<Entity>& entity, const auto& takes) {
    List<Ref<Handler>> handlers;
    if (!entity) return handlers;
    for (const Ref<Component>& component : entity->Components()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsRunning() && takes(*handler)) handlers.Add(handler);
    }
    return handlers;
}

// Climbs from the entity through its parents and stops at the first with a taker. The result is
// null if there is none or if it starts from null.
template <class Handler>
Ref<Entity> NearestTaker(Ref<Entity> entity, const auto& takes) {
    while (entity && HandlersOn<Handler>(entity, takes).IsEmpty()) entity = entity->Parent();
    return entity;
}

/// Follows one pointer from its appearance until it is lifted.
class Tracker {
public:
    void Follow(const Pointer& pointer) {
        event_->pointerId = pointer.id;
        event_->position = pointer.position;
        event_->delta = pointer.delta;
        event_->hit = PointerDispatch::HitAt(pointer.position);

        // Must come before Press, which tells the entities in hovered_ that a drag is possible.
        HoverOver(event_->hit);
        if (pointer.wentDown) {
            Press();
        } else if ((pointer.held || pointer.wentUp) && pointer.delta != Vec2(0)) {
            Drag();
        }
        if (pointer.wentUp) Release(pointer.cancelled);
        if (pointer.id == kMousePointer) {
            TurnWheel();
        } else if (pointer.wentUp) {
            // A lifted finger is over nothing any more, so what it hovered gets its exit. The
            // mouse goes on hovering after a release.
            HoverOver(nullptr);
        }
    }

private:
    /// The takers are settled first, so one that hides the entity does not cost the others their turn.
    template <class Handler>
    void Send(const Ref<Entity>& entity, void (Handler::*hook)(const Ref<PointerEvent>&)) {
        for (const Ref<Handler>& handler : HandlersOn<Handler>(entity, kAny)) {
            if (handler) Guard("a pointer event on " + entity->Path(), [&] { (*handler.*hook)(event_); });
        }
    }

    void HoverOver(const Ref<Entity>& hit) {
        List<Weak<Entity>> under;
        for (Ref<Entity> entity = hit; entity; entity = entity->Parent()) under.Add(entity);
        // Comparing the two chains spares shared ancestors: going from one button to its neighbour
        // in a panel sends an exit to the first and an enter to the second, and the panel hears
        // nothing.
        const List<Weak<Entity>> before = std::exchange(hovered_, under);
        for (const Weak<Entity>& entity : before) {
            if (!under.Contains(entity)) Send(entity, &IHoverHandler::OnPointerExit);
        }
        for (const Weak<Entity>& entity : under) {
            if (!before.Contains(entity)) Send(entity, &IHoverHandler::OnPointerEnter);
        }
    }

    void Press() {
        event_->pressPosition = event_->position;
        event_->pressed = NearestTaker<IPressHandler>(event_->hit, kTakesPresses);
        dragOrigin_ = event_->hit;
        Send(event_->pressed, &IPressHandler::OnPointerDown);
        for (const Weak<Entity>& entity : hovered_) Send(entity, &IDragHandler::OnDragPossible);
    }

    void Drag() {
        const Vec2 movement = event_->position - event_->pressPosition;
        // dragOrigin_ is emptied by BeginDrag, so the taker is sought once in a press. If nobody
        // takes the drag, the press simply goes on.
        if (dragOrigin_ && Length(movement) >= PointerDispatch::DragThreshold()) BeginDrag(movement);
        Send(event_->dragged, &IDragHandler::OnDrag);
    }

    void BeginDrag(Vec2 movement) {
        const auto takesDrag = [&](const IDragHandler& handler) { return handler.TakesDrag(movement); };
        event_->dragged = NearestTaker<IDragHandler>(std::exchange(dragOrigin_, nullptr), takesDrag);
        // Another entity takes over: the pressed one gets its up now and is forgotten, so no click
        // follows. An entity that takes both keeps its press and can still be clicked.
        if (event_->dragged && event_->dragged != event_->pressed) {
            Send(event_->pressed, &IPressHandler::OnPointerUp);
            event_->pressed = nullptr;
        }
        Send(event_->dragged, &IDragHandler::OnBeginDrag);
    }

    void Release(bool cancelled) {
        // Settled before the up is sent, because that handler may hide or move entities and so
        // change the nearest taker.
        const bool isClick = !cancelled && event_->pressed == NearestTaker<IPressHandler>(event_->hit, kTakesPresses);
        Send(event_->pressed, &IPressHandler::OnPointerUp);
        if (isClick) Send(event_->pressed, &IPressHandler::OnPointerClick);
        Send(event_->dragged, &IDragHandler::OnEndDrag);
        // Cleared last, so the hooks above can still read from the event who was pressed and
        // dragged.
        event_->pressed = event_->dragged = dragOrigin_ = nullptr;
    }

    void TurnWheel() {
        event_->wheel = Input::Wheel();
        if (event_->wheel != Vec2(0)) Send(NearestTaker<IWheelHandler>(event_->hit, kAny), &IWheelHandler::OnWheel);
    }

    Ref<PointerEvent> event_ = New<PointerEvent>();
    /// From the hit entity up to its root.
    List<Weak<Entity>> hovered_;
    /// What was hit at the press, until it is settled who drags.
    Weak<Entity> dragOrigin_;
};

void DispatchPointers() {
    // Never destroyed, because its records may not be released once the process is winding down.
    static auto& trackers = *new std::map<int, Tracker>;

    KeyBinding::MovePointers();
    // Loops over a copy, so handlers that cause pointers to be added or removed do not disturb it.
    for (const Pointer& pointer : std::vector(Input::Pointers())) {
        trackers[pointer.id].Follow(pointer);
        // The mouse keeps its tracker between presses, since that holds what it hovers.
        if (!pointer.held && pointer.id != kMousePointer) trackers.erase(pointer.id);
    }
}

FRAME_SYSTEM(Phase::Input, DispatchPointers);

}  // namespace

Ref<Entity> PointerDispatch::HitAt(Vec2 screenPoint) {
    const std::vector<Ref<Graphic>> hits = RaycastGraphics(screenPoint);
    return hits.empty() ? nullptr : hits.front()->entity;
}

Ref<Entity> PointerDispatch::PressTargetAt(Vec2 screenPoint) {
    return NearestTaker<IPressHandler>(HitAt(screenPoint), kTakesPresses);
}

float PointerDispatch::DragThreshold() { return Screen::dpi * kDragThresholdInches; }

}  // namespace engine
