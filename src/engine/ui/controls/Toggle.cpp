/*
 * Flips a toggle on a click and keeps the toggles of a group to one that is on. Clicks and setters
 * all end in `Switch`, which turns the rest of the group off before it shows and announces its own
 * state.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

REGISTER_CLASS(Toggle);
REGISTER_CLASS(RadioGroup);

void Toggle::Describe(Fields& fields) {
    FIELDS(isOn_, checkmark);
    Control::Describe(fields);
}

void Toggle::OnPointerClick(const Ref<PointerEvent>&) {
    const Ref<RadioGroup> group = entity->GetInParents<RadioGroup>();
    const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
    if (IsUsable() && !mustStayOn) SetOn(!isOn_);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::Switch(bool on, bool notify) {
    // The new state is stored first, so a repeated value ends here and raises no event. The calls
    // to the others pass false, which skips the group loop.
    if (std::exchange(isOn_, on) == on) return;
    if (const Ref<RadioGroup> group = entity->GetInParents<RadioGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other != this) other->Switch(false, notify);
        }
    }
    ShowValue();
    if (notify) onValueChanged(on);
}

void Toggle::ShowValue() {
    if (checkmark) checkmark->SetActive(isOn_);
}

// Toggles whose own lookup finds another group, such as one nested below this one, are left out.
List<Ref<Toggle>> RadioGroup::Toggles() const {
    return entity->GetAllInChildren<Toggle>(Hidden::Include).Where([this](const Ref<Toggle>& toggle) {
        return toggle->entity->GetInParents<RadioGroup>() == this;
    });
}

Ref<Toggle> RadioGroup::Chosen() const {
    return Toggles().Find([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

}  // namespace engine
