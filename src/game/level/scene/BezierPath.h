#pragma once

#include "game/Prelude.h"

namespace game {

/// Samples of a Bezier curve, for things that are thrown.
class BezierPath {
public:
    BezierPath(List<Vec3> anchor, float step) : anchor(std::move(anchor)), step(step) {}
    /// Through the entities' present positions.
    BezierPath(const List<Ref<Entity>>& anchors, float step);

    /// Appends a sample for each step from 0 to at most 1, and returns all that have been taken.
    const List<Vec3>& GetBezierCurves();
    Vec3 GetPointByIndex(int index) const { return point[index]; }
    /// Throws when there are no anchors.
    Vec3 BezierInterpolation(float t) const;

private:
    List<Vec3> anchor;
    List<Vec3> point;
    float step;
};

}  // namespace game
