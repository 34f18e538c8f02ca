#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class UIBtnBase;
struct MagickaDifData;

/// A card of the GVE difficulty selection: whether the difficulty is open, and whether the weapon is strong enough.
class DifLevelItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onClick` runs at every tap, before the choice is looked at.
    void Refresh(Callback<> onClick, const Ref<MagickaDifData>& row, bool showUnlock);
    /// As the selection starts to close.
    void Close();

private:
    void OnCreate() override;
    void RefreshUI();
    void CheckPlayerWeapon();
    void Select();

    Weak<UIBtnBase> selfBtn;
    Weak<Label> Name_Text, Describe_Text, Damage_Text;
    Weak<Image> Icon, BG_icon, BGLock_icon;
    Weak<Entity> Select_obj, Lock_obj, UnLock_obj, UnlockAni, OK_Obj, NO_Obj;
    Color OK_Color, NO_Color;

    Callback<> callback;
    Ref<MagickaDifData> data;
};

}  // namespace game
