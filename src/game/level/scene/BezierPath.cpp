/*
 * Samples a Bezier curve by blending neighbouring anchors until one point is left.
 */
#include "game/level/scene/BezierPath.h"

namespace game {

BezierPath::BezierPath(const List<Ref<Entity>>& anchors, float step) : step(step) {
    for (const Ref<Entity>& entity : anchors) anchor.Add(entity->Position());
}

const List<Vec3>& BezierPath::GetBezierCurves() {
    float t = 0;
    // Takes one sample even for a single anchor or a step of 0, which would otherwise never end.
    do {
        point.Add(BezierInterpolation(t));
        t += step;
    } while (t <= 1 && anchor.Count() > 1 && step > 0);
    return point;
}

Vec3 BezierPath::BezierInterpolation(float t) const {
    List<Vec3> points = anchor;
    // On one axis, anchors 0, 10, 20 at t = 0.5 become 5, 15 and then 10.
    for (int left = points.Count() - 1; left > 0; --left) {
        for (int i = 0; i < left; ++i) points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points[0];
}

}  // namespace game
