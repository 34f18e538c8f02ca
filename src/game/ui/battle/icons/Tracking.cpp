/*
 * Turns world points into HUD positions through the player's camera, for marks that sit over a
 * point and marks that show the way to it from the screen's edge.
 */
#include "game/ui/battle/icons/Tracking.h"

#include "engine/render/Screen.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/player/Role.h"
#include "game/ui/framework/UICommpont.h"

namespace game::Tracking {

Ref<Camera> WorldCamera() {
    const Ref<Role> role = Role::Current();
    if (!role || !role->camera || !role->camera->environCamera) return nullptr;
    return role->camera->environCamera->camera;
}

bool IsBehind(const Camera& camera, Vec3 point) { return camera.entity->InverseTransformPoint(point).z < 0; }

bool IsOnScreen(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

Vec2 DirectionTo(const Camera& camera, Vec3 point) {
    // The camera's own axes give the direction of the projected point, mirrored when it is behind, and stay finite
    // for a point level with the lens.
    constexpr float kLeastOffset = 0.0001f;
    const Vec2 offset(camera.entity->InverseTransformPoint(point));
    // A point on the camera's axis, ahead or behind, has no direction to normalize, so it gets
    // down.
    return glm::length(offset) > kLeastOffset ? glm::normalize(offset) : Vec2(0, -1);
}

Vec2 EdgePoint(Vec2 direction, float padding) {
    const Vec2 center = Screen::Size() / 2.0f;
    const Vec2 share = glm::abs(direction) / center;
    // On a 1920x1080 screen, (0.6, 0.8) reaches the border after 675 pixels, the smaller of 1600
    // and 675; less a padding of 40, that gives (1341, 1048). The direction must not be zero, or
    // both shares are.
    return center + direction * (1 / std::max(share.x, share.y) - padding);
}

void Follow(const Ref<Entity>& widget, const Ref<Camera>& camera, Vec3 point) {
    widget->SetLocalPosition(IsBehind(*camera, point) ? kParked : Vec3(UIUtility::Convert3DToUI(camera, point), 0));
}

}  // namespace game::Tracking
