#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that a click switches on and off.
class Toggle : public Control {
public:
    /// Shown while the toggle is on.
    Weak<Entity> checkmark;
    Chain<bool> onValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { Switch(on, true); }
    /// Raises no event, here or in the rest of its group.
    void SetOnQuietly(bool on) { Switch(on, false); }

    void OnPointerClick(const Ref<PointerEvent>& event) override;

protected:
    void OnEnable() override;

private:
    void Switch(bool on, bool notify);
    void ShowValue();

    bool isOn_ = false;
};

/// Of the toggles below it, at most one is on.
class RadioGroup : public Component {
public:
    /// Whether a click on the toggle that is on switches it off.
    bool allowSwitchOff = false;

    void Describe(Fields& fields) override { FIELDS(allowSwitchOff); }

    List<Ref<Toggle>> Toggles() const;
    /// The toggle that is on, if any.
    Ref<Toggle> Chosen() const;
};

}  // namespace engine
