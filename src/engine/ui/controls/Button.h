#pragma once

#include <string>

#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that reports clicks.
class Button : public Control {
public:
    Chain<> onClicked;
    /// Optional: a described method that a click calls on the nearest entity, from this one up, that has it.
    std::string calls;

    void Describe(Fields& fields) override;

    /// Does what a click does, if the button is usable.
    void Click();

    void OnPointerClick(const Ref<PointerEvent>& event) override { Click(); }

private:
    void CallNamedMethod();
};

}  // namespace engine
