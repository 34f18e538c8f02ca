#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/Prelude.h"

namespace game {

class DownloadBase;
class WeaponInfo;

/// How one of the turntable's shows stands: the camera's field of view and the weapon's pose for each kind of weapon,
/// and where its light goes.
struct WeaponRotateAndPosition {
    float compositFov = 60;
    float handArchFov = 20;
    float hiddenFov = 30;
    Weak<Camera> weaponCamera;
    /// Whose position and rotation the weapon's parent takes.
    Weak<Entity> CompositeArchTra, HandArchTra, HiddenTra, KnifeTra;
    Weak<Entity> lightTrans, recommandLightTrans, buySuccessLightTrans;
    Weak<Light> weapon3DShowLight;

    void Describe(Fields& fields);
};

/// The turntable on which a recommended or newly bought weapon is drawn into the UI root's `ui3DRenderTexture`.
class Weapon3DShow : public Component {
public:
    /// Degrees per step of a drag that turns the weapon.
    float dragSpeed = 3;
    /// The show of a weapon just bought, and of a recommended one.
    WeaponRotateAndPosition buySuccessShowWeapon, RecommandShowWeapon;

    void Describe(Fields& fields) override;
    /// Returns the download that has to finish before the weapon appears, if any.
    Ref<DownloadBase> Show(const Ref<WeaponInfo>& weapon);
    void Hide();

private:
    void Update() override;
    void Load();

    Weak<Entity> parent;
    Weak<Camera> weaponCamera;
    Ref<WeaponInfo> shown;
};

}  // namespace game
