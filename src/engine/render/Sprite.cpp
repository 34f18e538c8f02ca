#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// More bands follow a round hole more closely, at four triangles each.
constexpr int kBands = 12;
/// How far inside the transparent texels a band keeps, in texels, so that rounding of the coordinates that a
/// triangle interpolates never brings a neighbour into a sample.
constexpr float kMargin = 0.25f;
/// A narrower band saves less than its triangles cost.
constexpr float kNarrowestBand = 4;

/// The columns of the run of transparent texels in a row that holds the given column, empty when that one is not.
struct Run {
    int first = 0;
    int last = -1;
};

class ClearTexels {
public:
    ClearTexels(const Bitmap& pixels, int left, int right) : pixels_(pixels), left_(left), right_(right) {}

    bool IsClear(int x, int y) const {
        const size_t alpha = pixels_.Offset(x, y) + (pixels_.channels == 1 ? 0 : 3);
        return pixels_.pixels[alpha] == 0;
    }

    Run RunThrough(int x, int y) const {
        if (!IsClear(x, y)) return {};
        Run run{x, x};
        while (run.first > left_ && IsClear(run.first - 1, y)) --run.first;
        while (run.last < right_ - 1 && IsClear(run.last + 1, y)) ++run.last;
        return run;
    }

private:
    const Bitmap& pixels_;
    int left_;
    int right_;
};

/// Bilinear filtering of the full-size picture reads the two texels nearest to a sample on each axis, so a sample
/// is transparent where all of them are: half a texel inside a transparent block, and a margin more.
std::vector<Rect> FindClearMiddle(Texture& texture, const Rect& rect) {
    if (texture.repeat) return {};
    const Bitmap& pixels = texture.Pixels();
    if (pixels.pixels.size() != size_t(pixels.width) * pixels.height * pixels.channels) return {};
    const int left = Max(CeilToInt(rect.x), 0);
    const int right = Min(FloorToInt(rect.x + rect.width), pixels.width);
    const int bottom = Max(CeilToInt(rect.y), 0);
    const int top = Min(FloorToInt(rect.y + rect.height), pixels.height);
    if (right - left < 3 || top - bottom < 3) return {};

    const ClearTexels texels(pixels, left, right);
    const int middleColumn = (left + right) / 2;
    const int middleRow = (bottom + top) / 2;
    if (!texels.IsClear(middleColumn, middleRow)) return {};
    int lowest = middleRow;
    int highest = middleRow;
    while (lowest > bottom && texels.IsClear(middleColumn, lowest - 1)) --lowest;
    while (highest < top - 1 && texels.IsClear(middleColumn, highest + 1)) ++highest;
    // Only a middle that something surrounds: a sprite that is clear up to an edge is a shape of its own.
    if (lowest == bottom || highest == top - 1) return {};
    std::vector<Run> runs;
    for (int y = lowest; y <= highest; ++y) {
        runs.push_back(texels.RunThrough(middleColumn, y));
        if (runs.back().first == left || runs.back().last == right - 1) return {};
    }

    std::vector<Rect> bands;
    const float from = float(lowest) + 0.5f + kMargin;
    const float to = float(highest) + 0.5f - kMargin;
    const float step = (to - from) / kBands;
    if (step <= 0) return {};
    for (int band = 0; band < kBands; ++band) {
        // Neighbouring bands meet at one and the same number.
        const float low = from + step * float(band);
        const float high = band + 1 == kBands ? to : from + step * float(band + 1);
        Run common{left, right - 1};
        for (int y = FloorToInt(low - 0.5f); y <= FloorToInt(high - 0.5f) + 1; ++y) {
            const Run& run = runs[Clamp(y, lowest, highest) - lowest];
            common = {Max(common.first, run.first), Min(common.last, run.last)};
        }
        const float start = float(common.first) + 0.5f + kMargin;
        const float end = float(common.last) + 0.5f - kMargin;
        if (end - start < kNarrowestBand) continue;
        bands.push_back(Rect::FromMinMax(Vec2(start, low) / texture.Size(), Vec2(end, high) / texture.Size()));
    }
    return bands;
}

/// The texels between the borders must all be opaque; a texel inside the edges is left out on each side, since
/// samples there also read the texels beyond.
std::optional<Rect> FindSolidMiddle(Texture& texture, const Rect& rect, Vec4 borderTexels) {
    if (texture.repeat) return std::nullopt;
    const Bitmap& pixels = texture.Pixels();
    if (pixels.pixels.size() != size_t(pixels.width) * pixels.height * pixels.channels) return std::nullopt;
    const Vec2 low = rect.Min() + Vec2(borderTexels.x, borderTexels.y);
    const Vec2 high = rect.Max() - Vec2(borderTexels.z, borderTexels.w);
    const int left = Max(FloorToInt(low.x), 0);
    const int bottom = Max(FloorToInt(low.y), 0);
    const int right = Min(CeilToInt(high.x), pixels.width);
    const int top = Min(CeilToInt(high.y), pixels.height);
    if (high.x - low.x < 3 || high.y - low.y < 3) return std::nullopt;
    const size_t alphaAt = pixels.channels == 1 ? 0 : 3;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (pixels.pixels[pixels.Offset(x, y) + alphaAt] != 255) return std::nullopt;
        }
    }
    return Rect::FromMinMax((low + 1.0f) / texture.Size(), (high - 1.0f) / texture.Size());
}

}  // namespace

REGISTER_CLASS(Sprite);

Rect Sprite::UvRect() const { return Rect::FromMinMax(rect.Min() / texture->Size(), rect.Max() / texture->Size()); }

const std::vector<Rect>& Sprite::ClearMiddle() const {
    const ClearMiddleSource source{texture.Get(), texture ? texture->Revision() : 0, rect};
    if (clearMiddleSource_ != source) {
        clearMiddle_ = texture ? FindClearMiddle(*texture, rect) : std::vector<Rect>();
        clearMiddleSource_ = source;
    }
    return clearMiddle_;
}

}  // namespace engine

namespace engine {

std::optional<Rect> Sprite::SolidMiddle() const {
    const ClearMiddleSource source{texture.Get(), texture ? texture->Revision() : 0, rect};
    if (solidMiddleSource_ != source || solidMiddleBorder_ != border) {
        solidMiddle_ = texture ? FindSolidMiddle(*texture, rect, border * density) : std::nullopt;
        solidMiddleSource_ = source;
        solidMiddleBorder_ = border;
    }
    return solidMiddle_;
}

}  // namespace engine
