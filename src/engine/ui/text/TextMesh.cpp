/*
 * Builds the quads that draw arranged text from the glyph atlas. Each pass walks the lines with a
 * pen and adds a quad per visible glyph, in the order shadow, outline, letters, so that later ones
 * cover earlier ones. Since looking up a glyph can restart the atlas, the build compares versions
 * and repeats if coordinates went stale.
 */
#include "engine/ui/text/TextMesh.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Larger letters are magnified, so that a few of them cannot fill the atlas.
constexpr float kLargestGlyphPixels = 200;
constexpr float kItalicSlant = 0.2f;

/// One pass over all the glyphs: the shadow, the outline or the letters themselves.
struct Layer {
    Vec2 offset{0};
    float outline = 0;
    // Unset for the letters, which then take their span's colour or the label's.
    std::optional<Color> color;
};

void AddGlyph(const TextMesh& style, const Layer& layer, const ShapedGlyph& glyph, Vec2 pen, float size,
              Triangles& mesh) {
    // At size 400 and one pixel per unit, the glyph is rasterized at 200 pixels and each of them
    // covers 2 units.
    const float pixelSize = Clamp(size * style.pixelsPerUnit, 1, kLargestGlyphPixels);
    const float unitsPerPixel = size / pixelSize;
    // Rounded up to half pixels, as each thickness takes its own place in the atlas: 1.3 pixels
    // become 1.5.
    const float outlinePixels = std::ceil(layer.outline / unitsPerPixel * 2) / 2;
    const auto [bounds, uv] = GlyphAtlas::Shared().Find(*glyph.font, glyph.id, pixelSize, outlinePixels);

    // The label's alpha is taken out here because the next line multiplies it in; otherwise 0.5
    // would end up as 0.25.
    Color color = layer.color.value_or(glyph.style.color.value_or(style.color.WithAlpha(1)));
    color.a *= style.color.a;
    const Vec2 origin = pen + glyph.offset * size + layer.offset;
    const auto corner = [&](float across, float up) {
        Vec2 point = Vec2(bounds.x + bounds.width * across, bounds.y + bounds.height * up) * unitsPerPixel;
        // The slant pivots on the baseline: a point 10 above it moves 2 to the right, one below it
        // moves left.
        if (glyph.style.italic) point.x += point.y * kItalicSlant;
        return Vertex{Vec3(origin + point, 0), {uv.x + uv.width * across, uv.y + uv.height * up}, color};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddLayer(const TextMesh& style, const Layer& layer, const ShapedText& text, const TextBlock& block,
              Triangles& mesh) {
    for (const TextLine& line : block.lines) {
        Vec2 pen = block.LineOrigin(line, style.box, style.alignment);
        // A baseline between two pixels blurs every letter on it.
        pen.y = std::round(pen.y * style.pixelsPerUnit) / style.pixelsPerUnit;
        for (size_t i = line.begin; i < line.end; ++i) {
            // The lines were measured with the whole text, so letters already shown keep their
            // places as more appear.
            if (text.Glyphs()[i].cluster >= style.shownBytes) return;
            const ShapedGlyph& glyph = text.Glyphs()[i];
            const float size = block.options.SizeOf(glyph);
            if (!glyph.isSpace) AddGlyph(style, layer, glyph, pen, size, mesh);
            pen.x += glyph.advance * size;
        }
    }
}

void AddLayers(const TextMesh& style, const ShapedText& text, const TextBlock& block, Triangles& mesh) {
    // Bound by position, so the names must follow the order of the fields in TextEffects.
    const auto& [outline, outlineColor, shadow, shadowColor] = style.effects;
    // The shadow is as thick as the outlined letter, or the outline would hide part of it.
    if (shadow != Vec2(0)) AddLayer(style, {shadow, outline, shadowColor}, text, block, mesh);
    if (outline > 0) AddLayer(style, {Vec2(0), outline, outlineColor}, text, block, mesh);
    AddLayer(style, {}, text, block, mesh);
}

}  // namespace

void TextMesh::Build(const ShapedText& text, const TextBlock& block, Triangles& mesh) const {
    const int version = GlyphAtlas::Shared().Version();
    AddLayers(*this, text, block, mesh);
    if (GlyphAtlas::Shared().Version() == version) return;
    // The atlas started afresh half way through, without the first glyphs.
    mesh.Clear();
    // All layers are looked up again, so that their coordinates belong to the new texture.
    AddLayers(*this, text, block, mesh);
}

}  // namespace engine
