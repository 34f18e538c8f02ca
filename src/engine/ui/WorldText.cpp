/*
 * Builds text as scene geometry, shaping it on the first Build after the text changes.
 */
#include "engine/ui/WorldText.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

REGISTER_CLASS(WorldText);

void WorldText::Describe(Fields& fields) {
    FIELDS(text_, color, size, bold_, alignment, faceCamera);
    effects.Describe(fields);
    GeometryRenderer::Describe(fields);
}

void WorldText::SetText(std::string text) {
    text_ = std::move(text);
    shaped_.reset();
}

void WorldText::Build(const Viewpoint& viewpoint, Triangles& triangles) {
    if (!shaped_) shaped_.emplace(RichText::Parse(text_, {.bold = bold_}));
    Triangles flat;
    // The empty rectangle puts the aligned place of the text on the origin.
    TextMesh{{}, AlignmentPoint(alignment), color, effects}.Build(*shaped_, shaped_->Arrange({kFontSize}), flat);

    Mat4 pose = entity->LocalToWorld();
    if (faceCamera) {
        // Only the two axes in the text's plane are replaced, so position and scale stay.
        pose[0] = Vec4(viewpoint.right * entity->WorldScale().x, 0);
        pose[1] = Vec4(viewpoint.up * entity->WorldScale().y, 0);
    }
    // Scales from layout units to world units: size 1 shrinks by 96.
    triangles.Append(flat, pose * Mat4(glm::mat3(size / kFontSize)));
}

Ref<Texture> WorldText::MainTexture() const { return GlyphAtlas::Shared().GetTexture(); }

}  // namespace engine
