#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

/// Where widgets that follow things of the world go on the HUD.
namespace game::Tracking {

/// A local position far off the screen.
constexpr Vec3 kParked{0, -10000, 0};

/// The camera through which the player sees the level; empty while there is none.
Ref<Camera> WorldCamera();
bool IsBehind(const Camera& camera, Vec3 point);
bool IsOnScreen(const Camera& camera, Vec3 point);
/// The unit direction on the screen in which to turn towards the point; down for one straight behind.
Vec2 DirectionTo(const Camera& camera, Vec3 point);
/// The screen point `padding` pixels short of the border, seen from the middle.
Vec2 EdgePoint(Vec2 direction, float padding);
/// Puts a child of a centred container over the point, or parks it while that is behind the camera.
void Follow(const Ref<Entity>& widget, const Ref<Camera>& camera, Vec3 point);

}  // namespace game::Tracking
