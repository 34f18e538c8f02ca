#pragma once

#include <optional>

#include "engine/base/Math.h"

class btConvexShape;
class btTransform;

namespace engine::physics {

/// A convex shape without its margin, which rounds it: the distance solver measures between these and takes the
/// margins off. A sphere's core is its centre, a capsule's the segment between the centres of its ends, a box's the
/// box inside its rounded corners, and a triangle's the triangle.
struct Core {
    enum class Kind { Point, Segment, Box, Triangle, Other };

    Kind kind = Kind::Other;
    /// In the space of the pose that it was placed with: a point's place, a segment's ends, a triangle's corners,
    /// a box's centre.
    Vec3 a;
    Vec3 b;
    Vec3 c;
    /// A box's axes, one to a column, and its half extents.
    glm::mat3 axes{1};
    Vec3 half;

    static Core Of(const btConvexShape& shape, const btTransform& pose);
};

/// The nearest points of two cores, one on each.
struct Witnesses {
    Vec3 first;
    Vec3 second;
};

/// Worked out in closed form for the pairs of points, segments and boxes, and for a point or a segment against a
/// triangle; none for the other pairs (two boxes, a box and a triangle, anything else), which are left to the solver.
/// Cores that overlap give witnesses that are the same, or nearly.
std::optional<Witnesses> NearestOfCores(const Core& first, const Core& second);

}  // namespace engine::physics
