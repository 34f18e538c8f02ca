#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Forward.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

class DownloadBase;
class WeaponInfo;

/// The slot of the stand-alone view in which a pop-up shows its weapon.
ENUM(Weapon3DShowType, BuySuccess, Recoomand);

/// One slot of the stand-alone weapon view: its camera, where each family of weapon stands in front of it and how
/// wide it looks, and its lights.
class WeaponRotateAndPosition : public Component {
public:
    float compositFov = 30;
    float handArchFov = 30;
    float hiddenFov = 30;
    Weak<Camera> weaponCamera;
    Weak<Entity> CompositeArchTra, HandArchTra, HiddenTra, KnifeTra;
    Weak<Entity> lightTrans;
    Weak<Light> weapon3DShowLight;
    Weak<Entity> recommandLightTrans, buySuccessLightTrans;

    void Describe(Fields& fields) override;
};

/// Turns its object about its own up axis as the player drags, and by itself about the world's while `isSelfRote`.
class RotateSelf : public Component {
public:
    bool isSelfRote = false;

    void Describe(Fields& fields) override { FIELDS(isSelfRote); }
    /// One step of `roundSpeed` degrees, against the drag: a drag to the right turns the weapon to the left.
    void PlayerRotate(Vec2 dir, Vec2 point, float roundSpeed);

private:
    void Update() override;
};

/// The touch area over the view's picture: each drag step turns the weapon by one step, whatever the distance.
class DragChangeRot : public WidgetComponent, public IDragHandler {
public:
    float lastX = 0;

    void OnBeginDrag(const Ref<PointerEvent>& event) override { lastX = event->position.x; }
    void OnDrag(const Ref<PointerEvent>& event) override;
};

/// The turntable on which a recommended or newly bought weapon is drawn into the UI root's `ui3DRenderTexture`.
class Weapon3DShow : public Component {
public:
    /// Degrees per drag step.
    float dragSpeed = 6;
    /// The mount under which every model hangs; it carries the `RotateSelf`.
    Weak<Entity> parent;
    Weak<WeaponRotateAndPosition> buySuccessShowWeapon, RecommandShowWeapon;

    void Describe(Fields& fields) override;
    /// Returns the download that has to finish before the weapon appears, if any.
    Ref<DownloadBase> Show(const Ref<WeaponInfo>& weapon, Weapon3DShowType type = Weapon3DShowType::BuySuccess);
    void Hide();
    /// The slot's camera draws into the picture; the other's draws nothing.
    void UseSlot(const Ref<WeaponRotateAndPosition>& slot);
};

}  // namespace game
