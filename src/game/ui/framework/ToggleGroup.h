#pragma once

#include "game/Prelude.h"

namespace game {

/// Ties setting toggles to the values of an enumeration, so that exactly one is selected and cannot be clicked again.
template <class T, class Toggle = class SettingToggle>
class ToggleGroup : public Object {
public:
    /// The value last chosen by a click.
    T currentValue{};
    Chain<T> onValueChanged;

    void AddToggle(T value, const Ref<Toggle>& toggle) {
        toggleDic.Set(value, toggle);
        toggle->onSelectedChanged += {this, [this, value](bool selected) {
                                          if (selected) OnClickSwitch(value);
                                      }};
    }

    /// Shows the value as selected without telling anybody.
    void SwitchView(T value) {
        for (const auto& [key, toggle] : toggleDic) {
            toggle->SwitchTo(key == value);
            toggle->SetInteractable(key != value);
        }
    }

    void OnClickSwitch(T value) {
        SwitchView(value);
        currentValue = value;
        onValueChanged(value);
    }

private:
    OrderedMap<T, Weak<Toggle>> toggleDic;
};

}  // namespace game
