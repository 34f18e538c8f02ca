#pragma once

#include "engine/render/RenderTexture.h"

namespace engine {
class CommandBuffer;
}

namespace engine {

/// What a camera starts from: the sky, its background colour, or the picture of the cameras before it, with or
/// without their depth.
ENUM(CameraClear, Sky, SolidColor, Depth, Nothing);

/// Looks along its entity's forward axis. Cameras draw in rising order of `depth`, each over the one before.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 500;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0, 0, 0, 0};
    /// None draws to the screen.
    Ref<RenderTexture> targetTexture;

    /// The first enabled camera whose entity has the tag "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static List<Ref<Camera>> All();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels. In both, z is
    /// the distance in front of the camera and negative behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Run after the camera's picture and before its image effects, in the order added.
    void AddCommandBuffer(const Ref<CommandBuffer>& buffer) { commandBuffers_.Add(buffer); }
    void RemoveCommandBuffer(const Ref<CommandBuffer>& buffer) { commandBuffers_.Remove(buffer); }
    const List<Ref<CommandBuffer>>& CommandBuffers() const { return commandBuffers_; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfSizeAt(float distance) const;

    List<Ref<CommandBuffer>> commandBuffers_;
};

/// Base of components that rework the picture of the camera on their entity, in component order, while enabled.
class ImageEffect : public Component {
public:
    /// An idle effect is skipped, which spares copying the screen.
    virtual bool IsIdle() const { return false; }
    /// Must fill `destination`, usually with `Blit`. Shaders can read the camera's depth through `ScenePosition`.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

}  // namespace engine
