/*
 * Draws text in two stages: shaping, cached in shaped_ until a property changes, and arranging
 * into lines, repeated on each query because it depends on the widget's size. The mesh, the carets
 * and the line count all go through Fit, so they agree on font size and line breaks.
 */
#include "engine/ui/Label.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Text shrinks in whole steps, so that labels share glyphs.
constexpr float kShrinkStep = 2;
// Text may be half a unit larger than the rectangle on each axis, so that rounding in a widget
// sized to its text does not make it shrink.
constexpr float kFitTolerance = 0.5f;

}  // namespace

REGISTER_CLASS(Label);

void Label::Describe(Fields& fields) {
    FIELDS(text_, fontSize_, minSize_, bold_, wrap_, richText_, lineSpacing_);
    fields.Add("align", alignment_);
    effects_.Describe(fields);
    Graphic::Describe(fields);
}

void Label::SetText(std::string text) {
    shownShare_ = 1;
    // Needed besides Change, which returns early for an equal text although shownShare_ may just
    // have gone from partial to whole.
    SetMeshDirty();
    Change(text_, std::move(text));
}

void Label::SetFontSize(float size) { Change(fontSize_, size); }
void Label::SetMinSize(float size) { Change(minSize_, size); }
void Label::SetBold(bool bold) { Change(bold_, bold); }
void Label::SetWrap(bool wrap) { Change(wrap_, wrap); }
void Label::SetRichText(bool richText) { Change(richText_, richText); }
void Label::SetAlignment(Alignment alignment) { Change(alignment_, alignment); }

void Label::SetOutline(float width, Color outlineColor) {
    effects_.outline = width;
    effects_.outlineColor = outlineColor;
    SetMeshDirty();
}

template <class T>
void Label::Change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    shaped_.reset();
    SetMeshDirty();
    SetLayoutDirty();
}

const ShapedText& Label::Shaped() const {
    if (!shaped_) {
        const SpanStyle style{.bold = bold_};
        shaped_.emplace(richText_ ? RichText::Parse(text_, style) : RichText::Plain(text_, style));
    }
    return *shaped_;
}

// The smaller size goes in as a scale on the full font size: 36 shrunk to 34 gives about 0.94.
// Equal sizes give exactly 1, even when both are 0.
TextBlock Label::Arrange(float size) const {
    return Shaped().Arrange(
        {fontSize_, size == fontSize_ ? 1 : size / fontSize_, lineSpacing_, wrap_ ? GetWidget()->Width() : kInfinity});
}

// A block that splits a word does not fit whatever its size, so Fit goes on to smaller sizes.
bool Label::Fits(const TextBlock& block) const {
    const Vec2 room = GetWidget()->Size() + kFitTolerance;
    // A lone line has space to spare above and below its letters.
    const float height = block.lines.size() == 1 ? block.lines[0].baseline : block.size.y;
    return block.size.x <= room.x && height <= room.y && !block.splitsAWord;
}

// Steps down until the block fits or minSize_ is reached, arranging anew each time: from 36 with a
// minimum of 31 it tries 36, 34, 32 and 31. The last block is returned even if it still overflows.
TextBlock Label::Fit() const {
    float size = fontSize_;
    TextBlock block = Arrange(size);
    while (minSize_ > 0 && size > minSize_ && !Fits(block)) {
        size = Max(size - kShrinkStep, minSize_);
        block = Arrange(size);
    }
    return block;
}

float Label::PreferredWidth() const { return Shaped().Arrange({fontSize_}).size.x; }
// With wrapping on, this depends on the present width, so set the width before asking.
float Label::PreferredHeight() const { return Arrange(fontSize_).size.y; }
float Label::FittedFontSize() const { return fontSize_ * Fit().options.scale; }
int Label::LineCount() const { return int(Fit().lines.size()); }
bool Label::Overflows() const { return !text_.empty() && !Fits(Fit()); }

std::vector<Label::Caret> Label::Carets() const {
    const TextBlock block = Fit();
    const std::vector<ShapedGlyph>& glyphs = Shaped().Glyphs();
    std::vector<Caret> carets;
    Rect place;
    for (const TextLine& line : block.lines) {
        const Vec2 origin = block.LineOrigin(line, GetWidget()->LocalRect(), AlignmentPoint(alignment_));
        // Line measures grow downwards but the widget's space upwards: with top 0, baseline 30 and
        // bottom 40, the caret starts 10 below the origin and is 40 high.
        place = {origin.x, origin.y + line.baseline - line.bottom, 0, line.bottom - line.top};
        for (size_t i = line.begin; i < line.end; ++i) {
            // Glyphs that share a cluster come from the same bytes, so only the first of them gets
            // a caret.
            if (carets.empty() || carets.back().byte != glyphs[i].cluster) carets.push_back({glyphs[i].cluster, place});
            place.x += glyphs[i].advance * block.options.SizeOf(glyphs[i]);
        }
    }
    // The caret after the last character also keeps the list from being empty, which CaretRect and
    // ByteIndexAt rely on.
    carets.push_back({int(text_.size()), place});
    return carets;
}

Rect Label::CaretRect(int byteIndex) const {
    const std::vector<Caret> carets = Carets();
    // A byte inside a cluster gets the next caret: with carets at 0, 1, 3 and 4, byte 2 gives the
    // one at 3. Leaving the last caret out of the search makes it the answer for any larger index.
    return std::ranges::lower_bound(carets.begin(), carets.end() - 1, byteIndex, {}, &Caret::byte)->rect;
}

int Label::ByteIndexAt(Vec2 localPoint) const {
    const auto lineThenColumn = [&](const Caret& caret) {
        const Vec2 offset = caret.rect.Center() - localPoint;
        // Height is compared first, so a point far to the side of a short line stays on that line.
        return std::pair(Abs(offset.y), Abs(offset.x));
    };
    return std::ranges::min(Carets(), {}, lineThenColumn).byte;
}

Tween Label::TweenText(std::string to, float seconds) {
    SetText(std::move(to));
    // Must follow SetText, which sets the share to 1.
    shownShare_ = 0;
    return Tween::Between(this, 0.0f, 1.0f, seconds, [this](float share) {
        shownShare_ = share;
        SetMeshDirty();
    });
}

void Label::Draw(Overlay& overlay, const DrawState& state) {
    if (text_.empty()) return;
    if (state.pixelsPerUnit != meshPixelsPerUnit_ || meshAtlasVersion_ != GlyphAtlas::Shared().Version()) {
        meshPixelsPerUnit_ = state.pixelsPerUnit;
        SetMeshDirty();
    }
    Mat4 onWholePixels = entity->LocalToWorld();
    // Only the translation is rounded, so letters start on whole pixels while rotation and scale
    // stay exact.
    onWholePixels[3] = glm::round(onWholePixels[3]);
    DrawAt(onWholePixels, overlay, state);
}

void Label::FillMesh(Triangles& mesh) {
    TextMesh builder{GetWidget()->LocalRect(), AlignmentPoint(alignment_), color, effects_, meshPixelsPerUnit_};
    if (const auto& glyphs = Shaped().Glyphs(); shownShare_ < 1 && !glyphs.empty()) {
        // With 10 glyphs, a share of 0.35 picks glyph 3 and takes its byte offset. A share of 1
        // would index past the end, hence the condition.
        builder.shownBytes = glyphs[size_t(Max(shownShare_, 0) * float(glyphs.size()))].cluster;
    }
    // The whole text is arranged even during a reveal, so letters do not move as more appear.
    builder.Build(Shaped(), Fit(), mesh);
    // Read after building, so that a version change caused by building does not force another
    // rebuild.
    meshAtlasVersion_ = GlyphAtlas::Shared().Version();
}

Ref<Texture> Label::MainTexture() const { return GlyphAtlas::Shared().GetTexture(); }

}  // namespace engine
