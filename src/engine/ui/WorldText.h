#pragma once

#include "engine/render/GeometryRenderer.h"
#include "engine/ui/Placement.h"
#include "engine/ui/text/TextMesh.h"

namespace engine {

/// Text in the scene, around its entity's origin and readable by a camera that looks the way the entity does.
class WorldText : public GeometryRenderer {
public:
    Color color;
    /// The font size in world units.
    float size = 1;
    /// The place in the text that lies on the origin.
    Alignment alignment = Alignment::Center;
    bool faceCamera = false;
    /// Its lengths, like size tags, count as for a label of font size `kFontSize`.
    TextEffects effects;

    static constexpr float kFontSize = 96;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void Build(const Viewpoint& viewpoint, Triangles& triangles) override;
    Ref<Texture> MainTexture() const override;

private:
    std::string text_;
    bool bold_ = true;
    std::optional<ShapedText> shaped_;
};

}  // namespace engine
