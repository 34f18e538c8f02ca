#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// One glyph of a shaped run. Lengths are fractions of the font size.
struct RunGlyph {
    uint32_t id = 0;
    /// Where in the text, in bytes, the characters that it shows begin.
    int cluster = 0;
    float advance = 0;
    Vec2 offset;
};

/// The coverage of one glyph, top row first; `left` and `top` lead from the pen to its top left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// One typeface in one weight. Fonts are opened when a character first needs them and stay open.
class Font {
public:
    /// In the order of the faces in the CJK font collection.
    enum class Region { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

    /// The first font of the fallback chain that has the character, or the main font if none has.
    static const Font& For(char32_t character, bool bold);
    /// Picks the regional forms of Chinese characters for text shaped from now on.
    static void SetRegion(Region region);

    Font(const std::string& path, int faceIndex);
    ~Font();

    bool Has(char32_t character) const;
    /// Shapes the bytes from `begin` to `end`, left to right; the rest of the text gives context.
    std::vector<RunGlyph> Shape(std::string_view text, int begin, int end) const;
    /// Draws a glyph, grown on every side by `outline` pixels.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelSize, float outline) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
