/*
 * Turns the YAML of one shape into a Solid. ShapeKind::Named finds the table row for a key, and
 * the row's function reads the size under that key and the options beside it, then hands plain
 * numbers to the builders in solids. ReadVec2 and ReadVec3 do the reading of vectors here and are
 * open to other code as well.
 */
#include "apps/pack/models/Shapes.h"

#include <algorithm>

#include <fmt/core.h>

namespace pack {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kDefaultSides = 8;
constexpr int kTubeSides = 4;
constexpr int kMostDivisions = 128;

int Sides(const Yaml& part, int fallback = kDefaultSides) {
    const int sides = part.Int("sides", fallback);
    if (sides < 3 || sides > kMostDivisions)
        part["sides"].Fail(fmt::format("sides must be from 3 to {}", kMostDivisions));
    return sides;
}

Vec2 OptionalVec2(const Yaml& part, std::string_view key, Vec2 fallback) {
    return part.Find(key) ? ReadVec2(part[key]) : fallback;
}

template <class Point>
std::vector<Point> ReadPoints(const Yaml& list, size_t fewest, Point (*read)(const Yaml&)) {
    if (!list.IsList() || list.Size() < fewest) list.Fail(fmt::format("expected a list of at least {} points", fewest));
    std::vector<Point> points;
    for (const Yaml& point : list.Items()) {
        // ReadVec2 spreads a lone number over both components, so without this check a flat [1, 2]
        // would pass as the points (1, 1) and (2, 2).
        if (!point.IsList()) point.Fail("expected a point");
        points.push_back(read(point));
    }
    return points;
}

Solid Box(const Yaml& value, const Yaml& part) {
    const Vec3 size = ReadVec3(value);
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) value.Fail("a box's size must be above 0");
    return solids::Box(size, OptionalVec2(part, "taper", Vec2(1)), OptionalVec2(part, "lean", Vec2(0)),
                       part.Float("bevel", 0));
}

// A box whose top has no depth and is shifted by half the depth, which leaves the +z side upright.
// With size [2, 1, 4] the slope rises from z = -2 to an edge at z = 2.
Solid Wedge(const Yaml& value, const Yaml&) {
    const Vec3 size = ReadVec3(value);
    return solids::Box(size, {1, 0}, {0, size.z / 2}, 0);
}

// The top shrinks to a line along x. A ridge of 1 keeps the full length and upright gables, 0
// gives a pyramid.
Solid Roof(const Yaml& value, const Yaml& part) {
    return solids::Box(ReadVec3(value), {part.Float("ridge", 1), 0}, Vec2(0), 0);
}

// The size is radius and height, centred on the origin. A taper of 0 draws the top ring together
// into one point, which makes the cone.
Solid Frustum(const Yaml& value, float taper, int sides) {
    const Vec2 size = ReadVec2(value);
    return solids::Lathe({{size.x, -size.y / 2}, {size.x * taper, size.y / 2}}, sides);
}

Solid Cylinder(const Yaml& value, const Yaml& part) { return Frustum(value, part.Float("taper", 1), Sides(part)); }
Solid Cone(const Yaml& value, const Yaml& part) { return Frustum(value, 0, Sides(part)); }
Solid Sphere(const Yaml& value, const Yaml& part) { return solids::Sphere(ReadVec3(value), Sides(part)); }
Solid Dome(const Yaml& value, const Yaml& part) { return solids::Dome(ReadVec3(value), Sides(part)); }
Solid Capsule(const Yaml& value, const Yaml& part) {
    return solids::Capsule(ReadVec2(value).x, ReadVec2(value).y, Sides(part));
}
Solid Torus(const Yaml& value, const Yaml& part) {
    return solids::Torus(ReadVec2(value).x, ReadVec2(value).y, Sides(part));
}
Solid Lathe(const Yaml& value, const Yaml& part) { return solids::Lathe(ReadPoints(value, 2, ReadVec2), Sides(part)); }
Solid Extrude(const Yaml& value, const Yaml& part) {
    return solids::Extrusion(ReadPoints(value, 3, ReadVec2), part["depth"].Float());
}
Solid Sheet(const Yaml& value, const Yaml&) { return solids::Sheet(ReadPoints<Vec3>(value, 3, ReadVec3)); }

// The order is height, width, depth, then optional shifts along z and x, which the resize fills
// with 0. So [2, 1, 0.5, 0.25] is a section of 1 by 0.5 centred at (0, 2, 0.25).
solids::Section ReadSection(const Yaml& value) {
    std::vector<float> numbers = value.Floats(std::clamp<size_t>(value.Size(), 3, 5));
    numbers.resize(5);
    return {{numbers[4], numbers[0], numbers[3]}, {numbers[1], numbers[2]}};
}

// Without a sides key, 0 selects rectangular sections, and only those use the bevel.
Solid Loft(const Yaml& value, const Yaml& part) {
    return solids::Loft(ReadPoints(value, 2, ReadSection), part.Find("sides") ? Sides(part) : 0,
                        part.Float("bevel", 0));
}

Solid Tube(const Yaml& value, const Yaml& part) {
    const std::vector<Vec3> path = ReadPoints<Vec3>(value, 2, ReadVec3);
    // Two equal neighbours would give a direction of zero length, which cannot be normalized.
    if (std::ranges::adjacent_find(path) != path.end()) value.Fail("a tube's neighbouring points must differ");
    const Yaml& radius = part["radius"];
    return solids::Tube(path, radius.IsList() ? radius.Floats(path.size()) : std::vector(path.size(), radius.Float()),
                        Sides(part, kTubeSides));
}

Solid Plane(const Yaml& value, const Yaml& part) {
    // Clamped as floats and then cut to whole cells: 2.7 gives 2, and 0 gives 1.
    const glm::ivec2 cells = glm::clamp(OptionalVec2(part, "cells", Vec2(1)), Vec2(1), Vec2(kMostDivisions));
    return solids::Plane(ReadVec2(value), cells.x, cells.y);
}

// Stands a plane upright. Trading y for z mirrors it, so by the order of its corners the face
// turns from +y to -z.
Solid Panel(const Yaml& value, const Yaml& part) {
    Solid panel = Plane(value, part);
    for (Vec3& corner : panel.corners) corner = {corner.x, corner.z, 0};
    return panel;
}

}  // namespace

const ShapeKind* ShapeKind::Named(std::string_view key) {
    // Callers get pointers into this table, which is static so that they stay valid.
    static const ShapeKind kKinds[] = {
        {"box", {"taper", "lean", "bevel"}, Box},
        {"wedge", {}, Wedge},
        {"roof", {"ridge"}, Roof},
        {"cylinder", {"sides", "taper"}, Cylinder},
        {"cone", {"sides"}, Cone},
        {"sphere", {"sides"}, Sphere},
        {"dome", {"sides"}, Dome},
        {"capsule", {"sides"}, Capsule},
        {"torus", {"sides"}, Torus},
        {"lathe", {"sides"}, Lathe},
        {"loft", {"sides", "bevel"}, Loft},
        {"extrude", {"depth"}, Extrude},
        {"tube", {"sides", "radius"}, Tube},
        {"plane", {"cells"}, Plane},
        {"panel", {"cells"}, Panel},
        {"sheet", {}, Sheet},
    };
    const auto found = std::ranges::find(kKinds, key, &ShapeKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

Vec2 ReadVec2(const Yaml& value) {
    if (value.IsScalar()) return Vec2(value.Float());
    const std::vector<float> numbers = value.Floats(2);
    return {numbers[0], numbers[1]};
}

Vec3 ReadVec3(const Yaml& value) {
    if (value.IsScalar()) return Vec3(value.Float());
    const std::vector<float> numbers = value.Floats(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 ReadVec3(const Yaml& map, std::string_view key, Vec3 fallback) {
    return map.Find(key) ? ReadVec3(map[key]) : fallback;
}

}  // namespace pack
