/*
 * Measures a route once and then answers queries by distance. The constructor samples each leg and
 * adds up the straight distances between samples. LegsAt searches that table to turn a fraction of
 * the length into legs, and PointAfter turns legs into a point. The points must not change after
 * construction, or the table would no longer fit them.
 */
#include "engine/scene/tween/TweenPath.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 10;

// Gives `from` at t = 0 and `to` at t = 1; the outer points only bend the curve between them.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + ((cubic * t + square) * t + to - before) * t / 2.0f;
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec3> points, bool smooth, bool closed)
    : points_(std::move(points)), distances_{0}, smooth_(smooth), closed_(closed) {
    // A lone point is doubled to make one leg without length. The list must not be empty.
    if (points_.size() == 1 || (closed && !Approximately(points_.front(), points_.back())))
        points_.push_back(points_.front());
    Vec3 previous = points_.front();
    for (int sample = 1; sample <= LegCount() * kSamplesPerLeg; ++sample) {
        const Vec3 point = PointAfter(static_cast<float>(sample) / kSamplesPerLeg);
        distances_.push_back(distances_.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 TweenPath::PointAt(float fraction) const { return PointAfter(LegsAt(fraction)); }

Vec3 TweenPath::DirectionAt(float fraction) const {
    constexpr float kLookAheadLegs = 0.01f;
    // Nothing lies ahead of the end, so there the direction is taken from just before it.
    const float legs = Min(LegsAt(fraction), static_cast<float>(LegCount()) - kLookAheadLegs);
    return Normalized(PointAfter(legs + kLookAheadLegs) - PointAfter(legs));
}

int TweenPath::WaypointAt(float fraction) const { return FloorToInt(LegsAt(fraction)); }

float TweenPath::LegsAt(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    // With straight legs of 2 and 8, fraction 0.5 is distance 5, between samples 13 (at 4.4) and
    // 14 (at 5.2), which gives 1.375 legs.
    const auto next = std::ranges::upper_bound(distances_, distance);
    if (next == distances_.end()) return static_cast<float>(LegCount());
    const auto previous = next - 1;
    return (static_cast<float>(previous - distances_.begin()) + InverseLerp(*previous, *next, distance)) /
           kSamplesPerLeg;
}

Vec3 TweenPath::PointAfter(float legs) const {
    const int leg = FloorToInt(legs);
    if (leg >= LegCount()) return points_.back();
    const float t = legs - static_cast<float>(leg);
    if (!smooth_) return Lerp(points_[leg], points_[leg + 1], t);
    return CatmullRom(ControlPoint(leg - 1), points_[leg], points_[leg + 1], ControlPoint(leg + 2), t);
}

Vec3 TweenPath::ControlPoint(int index) const {
    const int last = LegCount();
    // The last point repeats the first, so with four legs -1 becomes 3 and 5 becomes 1.
    if (closed_) return points_[(index + last) % last];
    // An open path carries straight on beyond its ends.
    if (index < 0) return 2.0f * points_[0] - points_[1];
    if (index > last) return 2.0f * points_[last] - points_[last - 1];
    return points_[index];
}

}  // namespace engine
