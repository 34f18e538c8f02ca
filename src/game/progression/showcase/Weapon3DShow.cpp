/*
 * Draws one weapon into a texture on the UI root and lets the player turn it. `Show` prepares the
 * texture and the mount, then leaves the model to `UI3DManager`, while `UseSlot` points one slot's
 * camera at that texture. Drag events find the view through the UI root and turn its mount, the
 * same entity that may also spin by itself.
 */
#include "game/progression/showcase/Weapon3DShow.h"

#include "engine/render/Light.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(WeaponRotateAndPosition);
REGISTER_CLASS(RotateSelf);
REGISTER_CLASS(DragChangeRot);
REGISTER_CLASS(Weapon3DShow);

namespace {

constexpr float kSelfDegreesPerSecond = 10;
constexpr int kPicturePixels = 640;

}  // namespace

void WeaponRotateAndPosition::Describe(Fields& fields) {
    FIELDS(compositFov, handArchFov, hiddenFov, weaponCamera, CompositeArchTra, HandArchTra, HiddenTra, KnifeTra);
    OPTIONAL_FIELDS(lightTrans, weapon3DShowLight, recommandLightTrans, buySuccessLightTrans);
}

void RotateSelf::PlayerRotate(Vec2 dir, Vec2, float roundSpeed) {
    const Vec2 off = dir - Vec2(1, 0);
    // Compared with a tolerance of 1e-5 in length. With a speed of 6, (1, 0) turns by -6 degrees
    // and other directions by +6.
    const bool toTheRight = glm::dot(off, off) < 1e-10f;
    entity->Rotate({0, toTheRight ? -roundSpeed : roundSpeed, 0});
}

void RotateSelf::Update() {
    if (!isSelfRote) return;
    // About the world's up axis, whatever the mount's own tilt.
    entity->SetRotation(FromEuler({0, kSelfDegreesPerSecond * Time::UnscaledDelta(), 0}) * entity->Rotation());
}

void DragChangeRot::OnDrag(const Ref<PointerEvent>& event) {
    const Ref<Weapon3DShow> view = UIController::commpont()->weapon3DShow.Lock();
    const Ref<RotateSelf> turner = view && view->parent ? view->parent->Get<RotateSelf>() : nullptr;
    if (turner) {
        const Vec2 dir = event->position.x > lastX ? Vec2(1, 0) : Vec2(-1, 0);
        turner->PlayerRotate(dir, event->position, view->dragSpeed);
    }
    // Updated even when no turner was found, so the next step compares with the latest position.
    lastX = event->position.x;
}

void Weapon3DShow::Describe(Fields& fields) { FIELDS(dragSpeed, parent, buySuccessShowWeapon, RecommandShowWeapon); }

Ref<DownloadBase> Weapon3DShow::Show(const Ref<WeaponInfo>& weapon, Weapon3DShowType type) {
    // A reference, so the new texture is stored in the UI root and reused by later calls.
    Ref<RenderTexture>& picture = UIController::commpont()->ui3DRenderTexture;
    if (!picture) picture = New<RenderTexture>(kPicturePixels, kPicturePixels);
    parent->SetLocalRotation(Quat());
    UI3DManager& showcase = UI3DManager::Instance();
    showcase.ShowWeapon3D(true);
    return showcase.ShowWeapon3D(weapon, type);
}

void Weapon3DShow::Hide() { UI3DManager::Instance().ShowWeapon3D(false); }

void Weapon3DShow::UseSlot(const Ref<WeaponRotateAndPosition>& slot) {
    for (const auto& each : {buySuccessShowWeapon, RecommandShowWeapon}) {
        if (!each || !each->weaponCamera) continue;
        // A null slot matches neither, which switches both cameras off.
        const bool used = each.Lock() == slot;
        each->weaponCamera->targetTexture = used ? UIController::commpont()->ui3DRenderTexture : nullptr;
        each->weaponCamera->entity->SetActive(used);
    }
}

}  // namespace game
