/*
 * Numbers the list's entries once at the start, lets the caption open and close the list, and
 * reports a picked entry's number through onValueChanged after hiding the list.
 */
#include "game/devtools/Dropdown.h"

#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(Dropdown);

void Dropdown::Describe(Fields& fields) { FIELDS(captionBtn, caption, options); }

void Dropdown::Start() {
    captionBtn->AddListener({this, &Dropdown::ToggleList});
    int entry = 0;
    for (const Ref<Entity>& child : options->Children()) {
        const Ref<UIBtnBase> button = child->Get<UIBtnBase>();
        // A child without a button uses up no number: with button, label, button, the second
        // button reports 1.
        if (!button) continue;
        button->AddListener(this, &Dropdown::Pick, entry++);
    }
    options->SetActive(false);
}

void Dropdown::SetCaption(const std::string& text) { caption->SetText(text); }

bool Dropdown::IsOpen() const { return options->IsActiveSelf(); }

void Dropdown::ToggleList() { options->SetActive(!options->IsActiveSelf()); }

void Dropdown::Pick(int entry) {
    options->SetActive(false);
    onValueChanged(entry);
}

}  // namespace game
