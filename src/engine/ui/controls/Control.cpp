/*
 * Tracks which pointers press and hover over a control and shows the result as a tint. The
 * handlers update those sets, then call ShowState, which derives the tint and applies it if it
 * changed.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void Tint(const Ref<Entity>& entity, Color tint, bool withChildren) {
    if (const Ref<Graphic> graphic = entity->Get<Graphic>()) graphic->tint = tint;
    if (!withChildren) return;
    for (const Ref<Entity>& child : entity->Children()) {
        // Stops at nested controls, which tint their own graphics.
        if (!child->Get<Control>()) Tint(child, tint, true);
    }
}

}  // namespace

void Control::Describe(Fields& fields) { FIELDS(interactable_, feedback, hoverTint, pressedTint, disabledTint); }

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

bool Control::IsUsable() const { return interactable_ && IsRunning() && CanvasGroup::AllowsInteraction(entity); }

void Control::OnPointerDown(const Ref<PointerEvent>& event) {
    // Kept by pointer, so one finger's release does not end another's press.
    pressing_.Add(event->pointerId);
    ShowState();
}

void Control::OnPointerUp(const Ref<PointerEvent>& event) {
    pressing_.Remove(event->pointerId);
    ShowState();
}

void Control::OnPointerEnter(const Ref<PointerEvent>& event) {
    hovering_.Add(event->pointerId);
    ShowState();
}

void Control::OnPointerExit(const Ref<PointerEvent>& event) {
    hovering_.Remove(event->pointerId);
    ShowState();
}

void Control::OnEnable() { ShowState(); }

void Control::OnDisable() {
    // A hidden control hears of no release or exit.
    pressing_.Clear();
    // Both sets are emptied before ShowState, so the control does not come back looking pressed or
    // hovered.
    hovering_.Clear();
    ShowState();
}

Color Control::StateTint() const {
    // Checked first, so disabling outranks a press still held, and a press outranks hovering.
    if (!interactable_ && IsRunning()) return disabledTint;
    if (IsPressed()) return pressedTint;
    return !hovering_.IsEmpty() && IsUsable() && TakesPresses() ? hoverTint : Color::kWhite;
}

void Control::ShowState() {
    const Color tint = StateTint();
    // With no feedback, the exchange is skipped and shownTint_ stays as it was. An unchanged tint
    // saves walking the children.
    if (feedback == Feedback::None || std::exchange(shownTint_, tint) == tint) return;
    Tint(entity, tint, feedback == Feedback::All);
}

}  // namespace engine
