/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * HalfSizeAt gives half the extent of the view at a distance, and the viewport conversions and
 * rays build on it; the screen variants only scale by PixelSize.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"

namespace engine {
namespace {

LiveList<Camera> enabledCameras;

}  // namespace

REGISTER_CLASS(Camera);

void Camera::Describe(Fields& fields) {
    FIELDS(fieldOfView, nearClip, farClip, orthographic, orthographicSize, depth, cullingMask, clear, backgroundColor,
           targetTexture);
}

void Camera::OnEnable() { enabledCameras.Add(this); }

void Camera::OnDisable() { enabledCameras.Remove(this); }

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> cameras = enabledCameras.Snapshot();
    cameras.SortBy([](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> firstOnScreen;
    // These come in rising depth, so among several candidates the lowest depth wins. A tagged
    // camera counts even if it draws to a texture.
    for (const Ref<Camera>& camera : All()) {
        if (camera->entity->tag == "MainCamera") return camera;
        if (!firstOnScreen && !camera->targetTexture) firstOnScreen = camera;
    }
    return firstOnScreen;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// With a 60 degree field of view, distance 10 gives a half height of 10 * tan(30 degrees), about
// 5.77; an orthographic view ignores the distance.
Vec2 Camera::HalfSizeAt(float distance) const {
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    return projection * glm::translate(glm::mat4_cast(Inverse(entity->Rotation())), -entity->Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(entity->Rotation()) * (world - entity->Position());
    const Vec2 half = HalfSizeAt(local.z);
    // A perspective view has no extent in the camera's own plane, where z is 0, and the division
    // below would yield no usable point.
    if (half.y == 0) return Vec3(0);
    return {Vec2(local) / half / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return entity->Position() + entity->Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // How much the half extent grows per unit of distance: the tangent in perspective, but zero in
    // an orthographic view, whose rays thus all run along the forward axis.
    const Vec2 slope = (viewport * 2.0f - 1.0f) * (HalfSizeAt(1) - HalfSizeAt(0));
    return {ViewportToWorldPoint({viewport, nearClip}), entity->Rotation() * Vec3(slope, 1)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / PixelSize()); }

}  // namespace engine
