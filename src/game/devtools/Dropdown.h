#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class UIBtnBase;

/// A caption that opens a list of entries. Picking one closes the list and reports the entry's place.
class Dropdown : public Component {
public:
    Weak<UIBtnBase> captionBtn;
    Weak<Label> caption;
    /// Its children that are buttons are the entries, in order.
    Weak<Entity> options;
    Chain<int> onValueChanged;

    void Describe(Fields& fields) override;
    void SetCaption(const std::string& text);
    bool IsOpen() const;
    /// As if the entry at that place had been tapped.
    void Pick(int entry);

private:
    void Start() override;
    void ToggleList();
};

}  // namespace game
