/*
 * Packs rasterized glyphs into one square texture in shelves, filled left to right and stacked
 * from row 0, and remembers where each went. A lookup that misses rasterizes, pastes and records
 * the glyph. When the next shelf does not fit, texture, records and shelf positions are replaced
 * together and the version rises, which tells holders of older coordinates to build again.
 */
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
/// A clear rim around each glyph, so that its edge can fade out between pixels.
constexpr int kRim = 1;

Bitmap WithRim(const GlyphBitmap& glyph) {
    Bitmap bare{glyph.width, glyph.height, 1, glyph.coverage};
    // Glyph rows come top first, while the atlas keeps its bottom row first.
    bare.FlipVertically();
    Bitmap rimmed = Bitmap::Blank(glyph.width + 2 * kRim, glyph.height + 2 * kRim, 1);
    rimmed.Paste(bare, kRim, kRim);
    return rimmed;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() { StartAfresh(); }

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, uint32_t glyph, float pixelSize, float outlinePixels) {
    const std::tuple key(&font, glyph, pixelSize, outlinePixels);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
    const Entry entry = Insert(font.Rasterize(glyph, pixelSize, outlinePixels));
    // Stored after Insert returns, because Insert may clear the map on its way. Empty entries are
    // stored too, so a space is rasterized once.
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& glyph) {
    if (glyph.coverage.empty() || std::max(glyph.width, glyph.height) > kSide - 2 * kRim) return {};
    const Bitmap patch = WithRim(glyph);
    if (shelfFilled_ + patch.width > kSide) {
        shelfBottom_ += shelfHeight_;
        shelfHeight_ = shelfFilled_ = 0;
    }
    if (shelfBottom_ + patch.height > kSide) StartAfresh();

    const Vec2 corner(shelfFilled_, shelfBottom_);
    const Vec2 size(patch.width, patch.height);
    texture_->Paste(patch, shelfFilled_, shelfBottom_);
    shelfFilled_ += patch.width;
    shelfHeight_ = std::max(shelfHeight_, patch.height);

    // With left 2, top 10 and height 12, the patch starts at (1, -3): the glyph's bottom is 2
    // below the baseline, and the rim adds one pixel.
    const Vec2 fromPen(glyph.left - kRim, glyph.top - glyph.height - kRim);
    return {Rect::FromMinMax(fromPen, fromPen + size),
            Rect::FromMinMax(corner / float(kSide), (corner + size) / float(kSide))};
}

void GlyphAtlas::StartAfresh() {
    // A new texture, because text already queued for this frame still reads the old one.
    texture_ = New<Texture>(Bitmap::Blank(kSide, kSide, 1));
    entries_.clear();
    shelfBottom_ = shelfHeight_ = shelfFilled_ = 0;
    ++version_;
}

}  // namespace engine
