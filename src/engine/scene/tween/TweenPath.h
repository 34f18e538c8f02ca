#pragma once

#include <vector>

#include "engine/base/Vector.h"

namespace engine {

/// A route through one or more points, measured so that it can be travelled at an even pace.
class TweenPath {
public:
    /// A smooth path is a Catmull-Rom curve; a closed one returns to its first point.
    TweenPath(std::vector<Vec3> points, bool smooth, bool closed);

    /// `fraction` is of the whole length, and is clamped.
    Vec3 PointAt(float fraction) const;
    Vec3 DirectionAt(float fraction) const;
    /// The index of the last point that has been reached.
    int WaypointAt(float fraction) const;

private:
    /// How many legs, and what part of the next, lie within that fraction of the length.
    float LegsAt(float fraction) const;
    Vec3 PointAfter(float legs) const;
    Vec3 ControlPoint(int index) const;
    int LegCount() const { return static_cast<int>(points_.size()) - 1; }

    std::vector<Vec3> points_;
    std::vector<float> distances_;  ///< From the start to each of the evenly numbered samples of every leg.
    bool smooth_;
    bool closed_;
};

}  // namespace engine
