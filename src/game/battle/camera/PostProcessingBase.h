#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

class GameCamera;

ENUM(PostProcessID, RadiaBlur, GoisBulr, Bloom, WaterWave);

/// A full-screen effect that `CameraController` plays. Each kind registers under the name of its `PostProcessID`.
class PostProcessingBase : public Object {
public:
    explicit PostProcessingBase(PostProcessID name);

    const PostProcessID name;
    /// Made from "Shader/" + the name; empty when there is no such shader.
    Ref<Material> material;
    List<Weak<GameCamera>> cameraList;

    virtual bool isComplete() const = 0;
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
    virtual void Play(const Args& args) = 0;
    virtual void Stop() = 0;
};

}  // namespace game
