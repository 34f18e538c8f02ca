/*
 * Shows status icons over an enemy and keeps them facing the camera at a readable size. A
 * BuffItem3D puts a sprite on its mesh and works out its own scale; the manager holds the icons as
 * children and, in LateUpdate, gives them a rotation and a scale. The manager ticks only while it
 * has icons: AddBuff switches the tick on, and the first LateUpdate that finds the list empty
 * switches it off.
 */
#include "game/ai/actor/view/BuffItem3D.h"

#include <cstring>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/player/Role.h"
#include "game/skills/status/BuffManager.h"

namespace game {
namespace {

constexpr float kBaseSize = 0.7f;
constexpr float kUsualFieldOfView = 55;

/// The camera through which the player sees the level; empty while there is none.
Ref<Camera> WorldCamera() {
    const Ref<Role> role = Role::Current();
    if (!role || !role->camera || !role->camera->environCamera) return nullptr;
    return role->camera->environCamera->camera;
}

// Equal bounds would divide by zero, so they give 0, and the blend stays at its starting scale.
float Progress(float value, float from, float to) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

/// The world rotation that looks along the camera's view, which every icon takes: worked out again only when the
/// camera has turned, so a horde's icons share it.
Quat FacingAlong(Vec3 forward) {
    // NaN matches no real direction, so the first call works the rotation out. The bytes are
    // compared, hence the smallest turn of the camera counts as a change.
    static Vec3 lastForward{std::numeric_limits<float>::quiet_NaN()};
    static Quat lastFacing;
    if (std::memcmp(&forward, &lastForward, sizeof forward) != 0) {
        lastForward = forward;
        lastFacing = LookRotation(forward, kUp);
    }
    return lastFacing;
}

}  // namespace

REGISTER_CLASS(BuffItem3D);
REGISTER_CLASS(BuffItem3DManager);

void BuffItem3D::Describe(Fields& fields) {
    FIELDS(meshRenderer, nearDistance, midDistance, farDistance, nearScale, midScale, farScale);
}

void BuffItem3D::Init(const Ref<BuffSystem::Buff>& buff) { ShowSprite(buff->icon); }

void BuffItem3D::SetThornTrapItem() { ShowSprite(Assets::Load<Sprite>("UI/BuffIcon/Debuff_jiansu")); }

// Two straight ramps meet at midDistance. With the default fields and a field of view of 55,
// distance 1 gives 0.25 * 0.7 = 0.175, distance 16 gives 0.42, and 20 or more gives 0.7. A quarter
// of that field of view halves the result, because of the square root.
float BuffItem3D::ScaleAt(float distance, float fieldOfView) const {
    const float scale = distance <= midDistance
                            ? std::lerp(nearScale, midScale, Progress(distance, nearDistance, midDistance))
                            : std::lerp(midScale, farScale, Progress(distance, midDistance, farDistance));
    return scale * kBaseSize * std::sqrt(fieldOfView / kUsualFieldOfView);
}

void BuffItem3D::ShowSprite(const Ref<Sprite>& sprite) {
    // A missing sprite hides the mesh instead of leaving the previous icon on it.
    meshRenderer->SetEnabled(static_cast<bool>(sprite));
    if (!sprite) return;
    const Ref<Material> material = meshRenderer->OwnMaterial();
    const Rect uv = sprite->UvRect();
    material->SetTexture(Material::kMainTexture, sprite->texture);
    // Scale and offset narrow the mesh to the sprite's own rectangle, since a texture may hold
    // several sprites. A rectangle at x 0.5 with width 0.25 shows the texture from 0.5 to 0.75.
    material->SetTextureScale(Material::kMainTexture, uv.Size());
    material->SetTextureOffset(Material::kMainTexture, {uv.x, uv.y});
}

void BuffItem3DManager::AddBuff(const Ref<BuffItem3D>& icon) {
    if (!icon || buffs.Contains(icon)) return;
    buffs.Add(icon);
    SetTicking(kLateUpdate, true);
    icon->entity->SetParent(entity);
    // Set after the parent, so that zero means the manager's own position.
    icon->entity->SetLocalPosition(Vec3(0));
}

// Most enemies carry no icon, and a crowd's empty managers would each be called every frame.
void BuffItem3DManager::LateUpdate() {
    if (buffs.IsEmpty()) return SetTicking(kLateUpdate, false);
    const Ref<Camera> camera = WorldCamera();
    if (!camera) return;
    // Measured from the manager, not from each icon, so icons with the same settings get the same
    // size.
    const float distance = Distance(camera->entity->Position(), entity->Position());
    const Vec3 forward = camera->entity->Forward();
    for (const Weak<BuffItem3D>& icon : buffs) {
        // A zero vector gives no direction to look along; the icons then keep their last rotation.
        if (forward != Vec3()) icon->entity->SetRotation(FacingAlong(forward));
        icon->entity->SetLocalScale(Vec3(icon->ScaleAt(distance, camera->fieldOfView)));
    }
}

}  // namespace game
