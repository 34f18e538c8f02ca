#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/data/enums/WeaponEnums.h"

namespace game {

/// A character stage of the showcase: its camera, and the places where the character carries weapons.
class UI3DParent : public Component {
public:
    Weak<Camera> camera3d;
    Weak<Entity> BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint;
    /// Seconds for which an upgrade is celebrated.
    float playUpTime = 1.5f;

    void Describe(Fields& fields) override;
    /// A copy of the weapon goes on each.
    List<Ref<Entity>> MountsOf(WeaponType type) const;
    /// Sparkles around the weapon for `playUpTime`, then calls back. A later call drops the earlier callback.
    void SetUpObj(WeaponType weaponType, Completion<> callBack);
    /// The pending callback never comes.
    void StopAllEffect();

private:
    void HideAllUpeffect() { upEffect->SetActive(false); }

    Weak<Entity> upEffect;
    Tween timer;
};

}  // namespace game
