#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Where a camera is and how it is turned, for geometry that faces it.
struct Viewpoint {
    Vec3 position, right, up, forward;
};

/// Base of renderers that make their triangles anew for each camera: particles, lines, text in the world. Those drawn
/// one after another with the same material and texture share a draw call. The default material is `Material::Unlit`.
class GeometryRenderer : public Renderer {
public:
    /// Appends triangles in world space. Never called without a display, so it must not change what logic reads.
    virtual void Build(const Viewpoint& viewpoint, Triangles& triangles) = 0;
    /// Takes the place of the material's main texture. Asked after `Build`.
    virtual Ref<Texture> MainTexture() const { return {}; }

    static List<Ref<GeometryRenderer>> Running();

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
    Ref<Material> DefaultMaterial() const override { return Material::Unlit(); }
};

}  // namespace engine
