/*
 * Shapes styled text into glyphs once, then breaks them into lines for a given size and width. The
 * constructor cuts each span into runs of one font, collects their glyphs, and marks where lines
 * may start, which needs the text itself. Arrange works from those marks and from advances in
 * fractions of the font size, so it can run again with other options without shaping anew.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace engine {
namespace {

// One line height for every script, split so that capitals sit in the middle of the line.
constexpr float kAscent = 0.98f;
// Together 1.25 of the font size: at size 36 a line is 45 high, with its baseline 35.28 below the
// top.
constexpr float kDescent = 0.27f;
/// A box sized to the text's own preferred width must not wrap it over a rounding error.
constexpr float kWidthTolerance = 0.05f;

/// Reads one character and moves past it; a malformed sequence reads as the replacement character.
char32_t ReadCharacter(const std::string& text, int& position, int end) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, end, character);
    return character;
}

/// Marks and joiners must be shaped together with the letter before them.
bool ClingsToPrevious(char32_t character) { return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0; }

// One breaker serves every text, since loading its rules is costly. It holds the text last set, so
// each use must set its own first.
icu::BreakIterator& LineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw Error("The line breaking rules cannot be loaded");
        return made;
    }();
    return *breaker;
}

}  // namespace

// The y axis points up here, while line depths count down. In a box 100 high, a block 40 high at
// alignment 0.5 has its top at 40 + 60 * 0.5 = 70 above the box's bottom.
Vec2 TextBlock::LineOrigin(const TextLine& line, const Rect& box, Vec2 alignment) const {
    const float top = box.y + size.y + (box.height - size.y) * alignment.y;
    return {box.x + (box.width - line.width) * alignment.x, top - line.baseline};
}

ShapedText::ShapedText(const RichText& text) {
    int begin = 0;
    for (const RichText::Span& span : text.spans) {
        ShapeSpan(text.text, begin, span.end, span.style);
        begin = span.end;
    }
    MarkLineBreaks(text.text);
}

// Cuts the span wherever the wanted font changes. The lambda moves `begin` along, so each run
// starts where the last one ended.
void ShapedText::ShapeSpan(const std::string& text, int begin, int end, const SpanStyle& style) {
    const Font* font = nullptr;
    const auto shapeRunUpTo = [&](int runEnd) {
        if (!font) return;
        for (const RunGlyph& glyph : font->Shape(text, begin, runEnd)) glyphs_.push_back({glyph, font, style});
        begin = runEnd;
    };
    for (int position = begin; position < end;) {
        const int start = position;
        const char32_t character = ReadCharacter(text, position, end);
        // The mark stays in the run even if another font would be first choice for it. At the
        // start of a span there is no run yet, so it picks a font itself.
        if (font && ClingsToPrevious(character)) continue;
        // Looking for a control character would open every font of the chain in vain.
        const Font* wanted = &Font::For(std::max(character, U' '), style.bold);
        if (wanted == font) continue;
        shapeRunUpTo(start);
        font = wanted;
    }
    shapeRunUpTo(end);
}

void ShapedText::MarkLineBreaks(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened as UTF-8, so that boundaries are byte positions and compare directly with clusters.
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(source.getAlias(), status);

    int previousCluster = 0;
    for (ShapedGlyph& glyph : glyphs_) {
        const char first = text[glyph.cluster];
        glyph.endsParagraph = first == '\n';
        // Without the cast, bytes above 127 could be negative and pass for spaces.
        glyph.isSpace = static_cast<unsigned char>(first) <= ' ';
        if (first == '\n' || first == '\r') glyph.advance = 0;
        // Of several glyphs in one cluster just the first may start a line, or a break would tear
        // the cluster apart. The glyphs of cluster 0 need no mark, as the text starts there
        // anyway.
        glyph.mayStartLine = glyph.cluster != previousCluster && breaker.isBoundary(glyph.cluster);
        previousCluster = glyph.cluster;
    }
}

TextBlock ShapedText::Arrange(const TextOptions& options) const {
    TextBlock block{options};
    for (size_t begin = 0; begin < glyphs_.size(); begin = block.lines.back().end) {
        AddLine(begin, LineEnd(begin, block), block);
    }
    // Empty text gets one empty line, and "a\n" gets a second one after the break.
    if (glyphs_.empty() || glyphs_.back().endsParagraph) AddLine(glyphs_.size(), glyphs_.size(), block);
    return block;
}

// Takes glyphs until one passes the width, then goes back to the last word start, or failing that
// to the last cluster start. The result lies beyond `begin`, which keeps Arrange's loop moving.
size_t ShapedText::LineEnd(size_t begin, TextBlock& block) const {
    float width = 0;
    size_t wordStart = begin;
    size_t clusterStart = begin;
    for (size_t i = begin; i < glyphs_.size(); ++i) {
        const ShapedGlyph& glyph = glyphs_[i];
        if (glyph.endsParagraph) return i + 1;
        if (glyph.mayStartLine) wordStart = i;
        if (glyph.cluster != glyphs_[clusterStart].cluster) clusterStart = i;
        width += glyph.advance * block.options.SizeOf(glyph);
        // Spaces may hang over the edge: at width 100, a word ending at 98 keeps its space of 10,
        // and the next letter moves to a new line.
        if (glyph.isSpace || width <= block.options.maxWidth + kWidthTolerance) continue;
        if (wordStart > begin) return wordStart;
        // A first cluster wider than the line stays on it, since an empty line would gain nothing.
        if (clusterStart > begin) {
            block.splitsAWord = true;
            return clusterStart;
        }
    }
    return glyphs_.size();
}

void ShapedText::AddLine(size_t begin, size_t end, TextBlock& block) const {
    TextLine line{begin, end};
    // An empty line has no glyph to measure, so it takes the label's size; others take their
    // largest glyph's.
    float size = begin == end ? block.options.fontSize * block.options.scale : 0;
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        const float glyphSize = block.options.SizeOf(glyphs_[i]);
        size = std::max(size, glyphSize);
        pen += glyphs_[i].advance * glyphSize;
        if (!glyphs_[i].isSpace) line.width = pen;
    }
    if (!block.lines.empty()) {
        const TextLine& above = block.lines.back();
        line.top = above.top + (above.bottom - above.top) * block.options.lineSpacing;
    }
    line.baseline = line.top + kAscent * size;
    line.bottom = line.baseline + kDescent * size;
    block.size = {std::max(block.size.x, line.width), line.bottom};
    block.lines.push_back(line);
}

}  // namespace engine
