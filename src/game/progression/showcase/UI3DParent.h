#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/data/enums/WeaponEnums.h"

namespace game {

class EquipmentInfo;

/// A character stage of the showcase: its camera, and the places where the character carries weapons.
class UI3DParent : public Component {
public:
    Weak<Camera> camera3d;
    Weak<Entity> BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint;
    /// The character, whose skeleton the suit's pieces share.
    Weak<Entity> Hero;
    /// Seconds for which an upgrade is celebrated.
    float playUpTime = 1.5f;

    void Describe(Fields& fields) override;
    /// A copy of the weapon goes on each.
    List<Ref<Entity>> MountsOf(WeaponType type) const;
    /// Sparkles around the weapon for `playUpTime`, then calls back. A later call drops the earlier callback.
    void SetUpObj(WeaponType weaponType, Completion<> callBack);
    /// The pending callback never comes.
    void StopAllEffect();
    /// Takes off what the character wears, and puts these pieces on as they load.
    void Dress(const List<Ref<EquipmentInfo>>& pieces);
    /// The suit last asked for, even while its pieces load.
    int DressedRole() const { return dressedRole; }
    void SetDressedRole(int roleID) { dressedRole = roleID; }

private:
    void HideAllUpeffect() { upEffect->SetActive(false); }

    void PutOn(const Ref<EquipmentInfo>& piece, const Ref<Entity>& prefab);

    Weak<Entity> upEffect;
    Tween timer;
    List<Weak<Entity>> worn;
    /// Counts the outfits asked for, so that a late piece of an earlier one stays off.
    int outfit = 0;
    int dressedRole = 0;
};

}  // namespace game
