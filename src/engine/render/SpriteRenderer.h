#pragma once

#include "engine/render/GeometryRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite in the world, centred on its entity and read from the entity's -z side.
class SpriteRenderer : public GeometryRenderer {
public:
    Ref<Sprite> sprite;
    Color color{1, 1, 1, 1};
    /// The sprite's design units per unit of the world.
    float pixelsPerUnit = 100;
    bool faceCamera = false;

    void Build(const Viewpoint& viewpoint, Triangles& triangles) override;
    Ref<Texture> MainTexture() const override { return sprite ? sprite->texture : Ref<Texture>(); }
    void Describe(Fields& fields) override;
};

}  // namespace engine
