#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace pack {

/// A shape as polygons over shared corners. Seen from outside, each face runs clockwise.
struct Solid {
    std::vector<engine::Vec3> corners;
    std::vector<std::vector<int>> faces;

    engine::Bounds Extent() const;
    /// Points outwards and is twice as long as the face's area.
    engine::Vec3 AreaNormal(const std::vector<int>& face) const;
    /// Cuts a face, convex or not, into triangles of corner indices.
    std::vector<std::array<int, 3>> Triangulate(const std::vector<int>& face) const;
};

/// The basic shapes. Those given by size are centred on the origin, with y as their axis.
namespace solids {

using engine::Vec2;
using engine::Vec3;

/// A horizontal cut through a lofted shape.
struct Section {
    Vec3 center;
    Vec2 size;
};

/// Rectangles, or with `sides` ellipses, joined from the bottom up. `bevel` cuts the rectangles' corners.
Solid Loft(const std::vector<Section>& sections, int sides, float bevel);
/// `taper` scales the top face and `lean` shifts it.
Solid Box(Vec3 size, Vec2 taper, Vec2 lean, float bevel);
/// Turns a profile of (radius, height) points, listed from the bottom up, about y.
Solid Lathe(const std::vector<Vec2>& profile, int sides);
Solid Sphere(Vec3 radii, int sides);
/// The upper half of a sphere, standing on the origin.
Solid Dome(Vec3 radii, int sides);
Solid Capsule(float radius, float height, int sides);
Solid Torus(float radius, float thickness, int sides);
/// Gives an outline in x and y a depth along z.
Solid Extrusion(std::vector<Vec2> outline, float depth);
/// Follows a path, with a radius for each of its points.
Solid Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides);
/// A one-sided grid that faces up.
Solid Plane(Vec2 size, int columns, int rows);
/// A flat outline that shows from both sides.
Solid Sheet(const std::vector<Vec3>& outline);

}  // namespace solids
}  // namespace pack
