/*
 * Collects the overlay's triangles for a frame and removes what later opaque rectangles hide. An
 * installed source appends triangles through With, which starts a run wherever the style changes,
 * and announces opaque areas through Cover, which notes how many indices came before. Collect then
 * rebuilds the triangles and the runs together, because runs and covers alike are positions in the
 * index list. Only large upright quads of one colour are cut; other shapes are copied whole.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Cutting a smaller rectangle, or cutting by one, saves less than it costs.
constexpr float kSmallestCut = 65536;

/// What is left of a rectangle when another is taken out of it, in up to four pieces.
void Subtract(const Rect& from, const Rect& hole, std::vector<Rect>& pieces) {
    // An empty intersection keeps the rectangle whole; without this return the strips below would
    // be cut around a hole that is not there.
    const Rect cut = from.Intersection(hole);
    if (cut.IsEmpty()) return pieces.push_back(from);
    const auto add = [&](Vec2 min, Vec2 max) {
        if (max.x > min.x && max.y > min.y) pieces.push_back(Rect::FromMinMax(min, max));
    };
    // The strips below and above take the full width, the left and right ones only the hole's
    // height, so none overlap. Taking 4..6 by 4..6 out of 0..10 by 0..10 leaves rows 0..4 and
    // 6..10, then columns 0..4 and 6..10 within rows 4..6. Strips without area are dropped, so a
    // hole over everything leaves nothing.
    add(from.Min(), {from.Max().x, cut.y});
    add({from.x, cut.Max().y}, from.Max());
    add({from.x, cut.y}, {cut.x, cut.Max().y});
    add({cut.Max().x, cut.y}, {from.Max().x, cut.Max().y});
}

std::vector<Rect> Subtract(std::vector<Rect> pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) Subtract(piece, hole, left);
    return left;
}

void AddPiece(Triangles& triangles, const Vertex* corner, const Rect& whole, const Rect& piece) {
    const auto at = [&](Vec2 point) {
        // The share runs from 0 to 1 across the whole quad, so a piece shows the same part of the
        // texture as before. Corner 3 lies along x from corner 0 and corner 1 along y; two edges
        // are enough because PlainQuad accepts only evenly stretched uv.
        const Vec2 share = (point - whole.Min()) / whole.Size();
        const Vec2 uv =
            corner[0].uv + (corner[3].uv - corner[0].uv) * share.x + (corner[1].uv - corner[0].uv) * share.y;
        return Vertex{Vec3(point, corner[0].position.z), uv, corner[0].color, corner[0].normal};
    };
    triangles.AddQuad(at(piece.Min()), at({piece.x, piece.Max().y}), at(piece.Max()), at({piece.Max().x, piece.y}));
}

std::function<void(Overlay&)>& Source() {
    // A static inside the function is built on first use, so a source can be installed even while
    // other globals are being initialised.
    static std::function<void(Overlay&)> source;
    return source;
}

}  // namespace

std::optional<Rect> PlainQuad(const Triangles& triangles, size_t index) {
    const std::vector<uint32_t>& at = triangles.indices;
    if (index + 6 > at.size()) return std::nullopt;
    const uint32_t first = at[index];
    // Two triangles over four consecutive vertices, such as 8, 9, 10, 8, 10, 11 when the first is
    // 8.
    const uint32_t pattern[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    if (!std::equal(std::begin(pattern), std::end(pattern), at.begin() + long(index))) return std::nullopt;
    if (first + 4 > triangles.vertices.size()) return std::nullopt;
    const Vertex* corner = &triangles.vertices[first];
    const Vec2 low(corner[0].position);
    const Vec2 high(corner[2].position);
    // The corners must run bottom left, top left, top right, bottom right; a mirrored or rotated
    // quad fails and is treated as loose triangles.
    const bool upright = corner[1].position.x == low.x && corner[1].position.y == high.y &&
                         corner[3].position.x == high.x && corner[3].position.y == low.y && high.x > low.x &&
                         high.y > low.y;
    // Equal sums of opposite corners' uv mean that the texture coordinates form a parallelogram,
    // so they change linearly over the rectangle.
    const bool plain = corner[1].color == corner[0].color && corner[2].color == corner[0].color &&
                       corner[3].color == corner[0].color && corner[0].uv + corner[2].uv == corner[1].uv + corner[3].uv;
    if (!upright || !plain) return std::nullopt;
    return Rect::FromMinMax(low, high);
}

std::function<void(Overlay&)> Overlay::SetSource(std::function<void(Overlay&)> source) {
    return std::exchange(Source(), std::move(source));
}

Overlay Overlay::Collect() {
    Overlay overlay;
    if (Source()) Source()(overlay);
    overlay.LeaveOutCovered();
    return overlay;
}

void Overlay::CoverScreen() {
    // The runs go as well, so With must be called again before more triangles are added, or they
    // would belong to no run.
    triangles_.Clear();
    runs_.clear();
    covers_.clear();
    coversScreen_ = true;
}

void Overlay::Cover(const Rect& pixels) {
    if (!pixels.IsEmpty() && pixels.width * pixels.height >= kSmallestCut) {
        // The index count marks the moment of the call: triangles already in the list lie beneath
        // the cover, later ones on top.
        covers_.push_back({pixels, triangles_.indices.size()});
    }
}

std::vector<Rect> Overlay::Uncovered() const {
    std::vector<Rect> pieces{Rect::FromMinMax(Vec2(0), Screen::Size())};
    // Every cover counts here whatever its index, since the scene lies beneath the whole overlay.
    for (const Covering& cover : covers_) pieces = Subtract(std::move(pieces), cover.pixels);
    return pieces;
}

void Overlay::LeaveOutCovered() {
    if (covers_.empty()) return;
    Triangles kept;
    std::vector<Run> keptRuns;
    for (size_t run = 0; run < runs_.size(); ++run) {
        // A run stores only its start; it ends where the next one begins, or at the end of the
        // list.
        const size_t end = run + 1 < runs_.size() ? runs_[run + 1].firstIndex : triangles_.indices.size();
        keptRuns.push_back({runs_[run].style, kept.indices.size()});
        for (size_t index = runs_[run].firstIndex; index < end;) {
            const std::optional<Rect> quad = index + 6 <= end ? PlainQuad(triangles_, index) : std::nullopt;
            if (quad && quad->width * quad->height < kSmallestCut) {
                const Vertex* corner = &triangles_.vertices[triangles_.indices[index]];
                kept.AddQuad(corner[0], corner[1], corner[2], corner[3]);
                index += 6;
                continue;
            }
            if (!quad) {
                // One triangle is copied with vertices of its own, and the search goes on three
                // indices later, where a quad may begin.
                for (const size_t last = index + 3; index < last; ++index) {
                    kept.indices.push_back(uint32_t(kept.vertices.size()));
                    kept.vertices.push_back(triangles_.vertices[triangles_.indices[index]]);
                }
                continue;
            }
            std::vector<Rect> pieces{*quad};
            for (const Covering& cover : covers_) {
                // With a cover at index 12, a quad that starts at 6 is cut, while one that starts
                // at 12 was added after it and stays.
                if (cover.firstIndex > index) pieces = Subtract(std::move(pieces), cover.pixels);
            }
            const Vertex* corner = &triangles_.vertices[triangles_.indices[index]];
            if (pieces.size() == 1 && pieces[0] == *quad) {
                kept.AddQuad(corner[0], corner[1], corner[2], corner[3]);
            } else {
                for (const Rect& piece : pieces) AddPiece(kept, corner, *quad, piece);
            }
            index += 6;
        }
        // A run whose triangles were all hidden would be an empty draw, so it is taken out again.
        if (keptRuns.back().firstIndex == kept.indices.size()) keptRuns.pop_back();
    }
    triangles_ = std::move(kept);
    runs_ = std::move(keptRuns);
}

Triangles& Overlay::With(const OverlayStyle& style) {
    // Dropping a run that received nothing lets its predecessor continue: asking for A, B and A
    // again, with nothing added under B, leaves a single run of A.
    if (!runs_.empty() && runs_.back().firstIndex == triangles_.indices.size()) runs_.pop_back();
    if (runs_.empty() || runs_.back().style != style) runs_.push_back({style, triangles_.indices.size()});
    return triangles_;
}

}  // namespace engine
