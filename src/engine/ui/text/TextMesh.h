#pragma once

#include "engine/render/Vertex.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

/// What is drawn behind the letters to lift them off the background. Lengths are in the text's own units.
struct TextEffects {
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};

    void Describe(Fields& fields) { FIELDS(outline, outlineColor, shadow, shadowColor); }
};

/// Where and how arranged text is turned into quads on the glyph atlas.
struct TextMesh {
    Rect box;
    Vec2 alignment{0.5f};
    Color color{1, 1, 1, 1};
    TextEffects effects;
    /// Glyphs are drawn at the size that they will have on the screen.
    float pixelsPerUnit = 1;
    /// Only the characters that begin before this byte are drawn.
    int shownBytes = std::numeric_limits<int>::max();

    /// Fills an empty mesh.
    void Build(const ShapedText& text, const TextBlock& block, Triangles& mesh) const;
};

}  // namespace engine
