#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"

namespace engine {

/// Which graphics a control tints to show its state: all on and below it (other controls' aside), its own, or none.
ENUM(Feedback, All, Own, None);

/// The base of buttons, toggles, sliders and input fields: it knows whether it is usable, hovered and pressed, and
/// shows that. A subclass that overrides one of its hooks calls the inherited one first.
class Control : public WidgetComponent, public IPressHandler, public IHoverHandler {
public:
    Feedback feedback = Feedback::All;
    Color hoverTint{0.9f, 0.9f, 0.9f, 1};
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};

    void Describe(Fields& fields) override;

    /// Its own switch. A control that is switched off still stops pointers.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Running, interactable, and allowed by the canvas groups above it.
    bool IsUsable() const;
    /// Usable and held by at least one pointer.
    bool IsPressed() const { return !pressing_.IsEmpty() && IsUsable(); }

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnPointerUp(const Ref<PointerEvent>& event) override;
    void OnPointerEnter(const Ref<PointerEvent>& event) override;
    void OnPointerExit(const Ref<PointerEvent>& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color StateTint() const;
    void ShowState();

    bool interactable_ = true;
    /// Pointer ids.
    List<int> pressing_;
    List<int> hovering_;
    Color shownTint_;
};

}  // namespace engine
