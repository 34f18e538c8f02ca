/*
 * Passes on clicks while the button is usable. The named method runs before onClicked, which is
 * not raised if no entity up the tree has that method.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

REGISTER_CLASS(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(calls);
}

void Button::Click() {
    if (!IsUsable()) return;
    if (!calls.empty()) CallNamedMethod();
    onClicked();
}

void Button::CallNamedMethod() {
    for (Ref<Entity> receiver = entity; receiver; receiver = receiver->Parent()) {
        if (receiver->CallMethod(calls)) return;
    }
    throw Error(fmt::format("nothing on or above {} has a method {}", entity->Path(), calls));
}

}  // namespace engine
