/*
 * Builds one quad per sprite around its entity's position, along the entity's axes or the
 * viewer's.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    GeometryRenderer::Describe(fields);
    FIELDS(sprite, color, pixelsPerUnit, faceCamera);
}

void SpriteRenderer::Build(const Viewpoint& viewpoint, Triangles& triangles) {
    if (!sprite) return;
    const Mat4 pose = entity->LocalToWorld();
    Vec3 right(pose[0]);
    Vec3 up(pose[1]);
    if (faceCamera) {
        // Only the lengths of the entity's axes, its scale, survive; the direction comes from the
        // viewer.
        right = viewpoint.right * Length(right);
        up = viewpoint.up * Length(up);
    }
    // A sprite 200 design units wide at 100 per unit reaches 1 to each side.
    const Vec2 half = sprite->Size() / pixelsPerUnit / 2.0f;
    triangles.AddQuad(Vec3(pose[3]), right * half.x, up * half.y, color, sprite->UvRect());
}

}  // namespace engine
