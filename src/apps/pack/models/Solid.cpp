/*
 * Builds surfaces as corners plus faces of corner indices, and cuts such faces into triangles. Box
 * and Lathe describe sections for Loft, while Sphere, Dome and Capsule describe a profile for
 * Lathe; Skin joins the resulting rings, as it does for Torus, Extrusion and Tube. The order of a
 * face's corners decides which way it looks, so the order of rings and of the points on them
 * matters throughout. Rings may collapse to a point, and Triangulate drops the empty triangles
 * that this leaves.
 */
#include "apps/pack/models/Solid.h"

#include <algorithm>
#include <numeric>

namespace pack {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kTurn = 2 * engine::kPi;
constexpr float kNoArea = 1e-10f;

using Ring = std::vector<Vec3>;

/// Half a step off the axes, so that a shape of four or eight sides has a flat front.
Vec2 AroundCircle(int index, int sides) {
    const float angle = kTurn * (index + 0.5f) / sides;
    return {std::sin(angle), std::cos(angle)};
}

std::vector<int> Sequence(int first, int count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

/// Joins rings of equal length, each running clockwise when seen from the next, and closes both ends.
Solid Skin(const std::vector<Ring>& rings, bool capped = true) {
    Solid solid;
    const int sides = static_cast<int>(rings.front().size());
    for (const Ring& ring : rings) solid.corners.insert(solid.corners.end(), ring.begin(), ring.end());
    const int last = static_cast<int>(solid.corners.size()) - sides;
    for (int start = 0; start < last; start += sides) {
        for (int side = 0; side < sides; ++side) {
            const int here = start + side;
            // The last side wraps round to the ring's first corner: with four sides, side 3 of the
            // first ring gives the face {3, 0, 4, 7}.
            const int next = start + (side + 1) % sides;
            solid.faces.push_back({here, next, next + sides, here + sides});
        }
    }
    if (capped) {
        solid.faces.push_back(Sequence(last, sides));
        solid.faces.push_back(Sequence(0, sides));
        // The first cap looks away from the stack, so it runs against the order of its ring.
        std::ranges::reverse(solid.faces.back());
    }
    return solid;
}

// Runs the same way round as Ellipse. The bevel alone decides between four and eight points, so
// the rings of one loft match in length even where a section shrinks to nothing.
std::vector<Vec2> Rectangle(Vec2 half, float bevel) {
    if (bevel <= 0) return {half, {half.x, -half.y}, -half, {-half.x, half.y}};
    const Vec2 inner = glm::max(half - bevel, Vec2(0));
    return {{inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y}, {inner.x, -half.y},
            {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}, {-inner.x, half.y}};
}

std::vector<Vec2> Ellipse(Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    for (int side = 0; side < sides; ++side) outline.push_back(AroundCircle(side, sides) * radii);
    return outline;
}

/// Appends points of a circle about (0, height), between two angles that count turns from the horizontal.
void AppendArc(std::vector<Vec2>& profile, float radius, float height, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = kTurn * std::lerp(from, to, static_cast<float>(step) / steps);
        // At a quarter turn rounding can make the cosine slightly negative, which would carry the
        // point across the axis.
        profile.emplace_back(std::max(0.0f, radius * std::cos(angle)), height + radius * std::sin(angle));
    }
}

Solid Scaled(Solid solid, Vec3 scale) {
    for (Vec3& corner : solid.corners) corner *= scale;
    return solid;
}

}  // namespace

engine::Bounds Solid::Extent() const {
    engine::Bounds bounds{corners.front()};
    for (Vec3 corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

// Sums a fan of cross products from the first corner. For a flat face the length is twice the
// area, and triangles outside a hollow cancel out, so the direction holds for concave faces too.
Vec3 Solid::AreaNormal(const std::vector<int>& face) const {
    Vec3 sum(0);
    const Vec3 origin = corners[face[0]];
    for (size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(corners[face[i - 1]] - origin, corners[face[i]] - origin);
    return sum;
}

// Clips ears: takes three successive corners that bend the way the face does and have no other
// corner inside, then removes the middle one. A face of n corners yields at most n - 2 triangles.
std::vector<std::array<int, 3>> Solid::Triangulate(const std::vector<int>& face) const {
    const Vec3 normal = AreaNormal(face);
    const auto bend = [&](int a, int b, int c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<int> left = face;
    const auto earAt = [&](size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto canClip = [&](std::array<int, 3> ear) {
        const auto [a, b, c] = ear;
        const auto blocks = [&](int other) {
            // Compared by place and not by index, because the corners of a collapsed ring share
            // one place and would block each other's ears.
            const bool isCorner = std::ranges::any_of(ear, [&](int own) { return corners[own] == corners[other]; });
            return !isCorner && bend(a, b, other) >= 0 && bend(b, c, other) >= 0 && bend(c, a, other) >= 0;
        };
        return bend(a, b, c) >= 0 && std::ranges::none_of(left, blocks);
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // When no ear qualifies, the search ends at the last index and that one is clipped
        // regardless, so each pass removes a corner and the loop ends.
        size_t first = 0;
        while (first + 1 < left.size() && !canClip(earAt(first))) ++first;
        const auto ear = earAt(first);
        const Vec3 area = AreaNormal({ear.begin(), ear.end()});
        // The side of a cone has two corners at the tip: its first ear is kept, and the second has
        // no area and is dropped.
        if (glm::dot(area, area) > kNoArea * kNoArea) triangles.push_back(ear);
        left.erase(left.begin() + (first + 1) % left.size());
    }
    return triangles;
}

namespace solids {

// Sections go from bottom to top; the other way round, the faces would look inwards.
Solid Loft(const std::vector<Section>& sections, int sides, float bevel) {
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        const Vec2 half = section.size / 2.0f;
        Ring& ring = rings.emplace_back();
        for (Vec2 point : sides > 0 ? Ellipse(half, sides) : Rectangle(half, bevel)) {
            ring.push_back(section.center + Vec3(point.x, 0, point.y));
        }
    }
    return Skin(rings);
}

Solid Box(Vec3 size, Vec2 taper, Vec2 lean, float bevel) {
    // The height counts from the bottom, and taper and lean take effect in proportion to it.
    const auto cutAt = [&](float height, float inset) {
        const float share = height / size.y;
        const Vec2 extent = Vec2(size.x, size.z) * glm::mix(Vec2(1), taper, share) - 2 * inset;
        return Section{{lean.x * share, height - size.y / 2, lean.y * share}, glm::max(extent, Vec2(0))};
    };
    if (bevel <= 0) return Loft({cutAt(0, 0), cutAt(size.y, 0)}, 0, 0);
    // With height 2 and bevel 0.25 the cuts lie at 0, 0.25, 1.75 and 2, the outer two drawn in by
    // 0.25 on each side.
    return Loft({cutAt(0, bevel), cutAt(bevel, 0), cutAt(size.y - bevel, 0), cutAt(size.y, bevel)}, 0, bevel);
}

Solid Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Section> sections;
    // A profile's x is a radius while a section holds full widths, hence the doubling.
    for (Vec2 point : profile) sections.push_back({{0, point.y, 0}, Vec2(2 * point.x)});
    return Loft(sections, sides, 0);
}

Solid Sphere(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    AppendArc(profile, 1, 0, -0.25f, 0.25f, sides / 2 + 1);
    // Rounding can leave a tiny radius at the poles; an exact 0 closes them.
    profile.front().x = profile.back().x = 0;
    return Scaled(Lathe(profile, sides), radii);
}

Solid Dome(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // The arc starts at the widest ring, at height 0, whose cap becomes the flat floor.
    AppendArc(profile, 1, 0, 0, 0.25f, sides / 4 + 1);
    profile.back().x = 0;
    return Scaled(Lathe(profile, sides), radii);
}

Solid Capsule(float radius, float height, int sides) {
    // The height includes both round ends: radius 0.5 and height 2 put the arc centres at -0.5 and
    // 0.5. If it is below twice the radius, the centres meet and the radius wins.
    const float shoulder = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile;
    AppendArc(profile, radius, -shoulder, -0.25f, 0, 2);
    AppendArc(profile, radius, shoulder, 0, 0.25f, 2);
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, sides);
}

Solid Torus(float radius, float thickness, int sides) {
    constexpr int kSectionSides = 4;
    std::vector<Ring> rings;
    // The fifth ring repeats the first, which closes the surface on itself without caps.
    for (int step = 0; step <= kSectionSides; ++step) {
        const Vec2 offset = AroundCircle(step % kSectionSides, kSectionSides) * thickness;
        Ring& ring = rings.emplace_back();
        for (Vec2 point : Ellipse(Vec2(radius + offset.y), sides)) ring.emplace_back(point.x, offset.x, point.y);
    }
    return Skin(rings, false);
}

Solid Extrusion(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - outline[i].y * next.x;
    }
    // The sum is twice the signed area, and a negative one means the faces would look inwards. The
    // outline (0, 0), (0, 1), (1, 1), (1, 0) gives -2 and is reversed.
    if (area < 0) std::ranges::reverse(outline);
    std::vector<Ring> rings(2);
    for (Vec2 point : outline) {
        rings[0].emplace_back(point, -depth / 2);
        rings[1].emplace_back(point, depth / 2);
    }
    return Skin(rings);
}

Solid Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    std::vector<Ring> rings;
    const Vec3 start = glm::normalize(path[1] - path[0]);
    // The first bearing must not be parallel to the path, or the cross product below would vanish,
    // so a path that starts nearly along x takes y.
    Vec3 across = std::abs(start.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // An inner ring is square to the line between the points before and after it, an end ring
        // to its only stretch.
        const Vec3 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        // Each ring takes its bearing from the one before, so the tube does not twist at a bend.
        const Vec3 ahead = glm::normalize(glm::cross(across, along));
        across = glm::cross(along, ahead);
        Ring& ring = rings.emplace_back();
        for (Vec2 point : Ellipse(Vec2(radii[i]), sides)) ring.push_back(path[i] + across * point.x + ahead * point.y);
    }
    return Skin(rings);
}

Solid Plane(Vec2 size, int columns, int rows) {
    Solid solid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = size * (Vec2(column, row) / Vec2(columns, rows) - 0.5f);
            solid.corners.emplace_back(point.x, 0, point.y);
            if (row == rows || column == columns) continue;
            // Each row holds one corner more than it has cells. With two columns, the second cell
            // of the first row is {1, 4, 5, 2}.
            const int here = row * (columns + 1) + column;
            solid.faces.push_back({here, here + columns + 1, here + columns + 2, here + 1});
        }
    }
    return solid;
}

// Two faces share the corners in opposite order, so that one looks each way.
Solid Sheet(const std::vector<Vec3>& outline) {
    const std::vector<int> front = Sequence(0, static_cast<int>(outline.size()));
    return {outline, {front, {front.rbegin(), front.rend()}}};
}

}  // namespace solids
}  // namespace pack
