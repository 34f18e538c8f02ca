#pragma once

#include <limits>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {

struct ShapedGlyph : RunGlyph {
    const Font* font = nullptr;
    SpanStyle style;
    bool isSpace = false;
    bool endsParagraph = false;
    bool mayStartLine = false;
};

/// The glyphs from `begin` up to `end`. The width leaves out trailing spaces; depths count down from the block's top.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float top = 0;
    float baseline = 0;
    float bottom = 0;
};

struct TextOptions {
    float fontSize = 36;
    /// Applies on top of the font size and of size tags; it is how a label shrinks to fit.
    float scale = 1;
    float lineSpacing = 1;
    float maxWidth = std::numeric_limits<float>::infinity();

    float SizeOf(const ShapedGlyph& glyph) const { return glyph.style.size.value_or(fontSize) * scale; }
};

/// Shaped text broken into lines. It always has at least one.
struct TextBlock {
    TextOptions options;
    std::vector<TextLine> lines;
    Vec2 size;
    bool splitsAWord = false;

    /// Where the pen starts on a line's baseline, with the block in `box` at `alignment` (0 to 1 on each axis).
    Vec2 LineOrigin(const TextLine& line, const Rect& box, Vec2 alignment) const;
};

/// Text as glyphs. Shaping does not depend on size or width, so it is done once for any number of arrangements.
class ShapedText {
public:
    ShapedText() = default;
    explicit ShapedText(const RichText& text);

    const std::vector<ShapedGlyph>& Glyphs() const { return glyphs_; }
    TextBlock Arrange(const TextOptions& options) const;

private:
    void ShapeSpan(const std::string& text, int begin, int end, const SpanStyle& style);
    void MarkLineBreaks(const std::string& text);
    size_t LineEnd(size_t begin, TextBlock& block) const;
    void AddLine(size_t begin, size_t end, TextBlock& block) const;

    std::vector<ShapedGlyph> glyphs_;
};

}  // namespace engine
