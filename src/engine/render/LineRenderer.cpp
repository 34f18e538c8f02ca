/*
 * Turns lists of points into camera-facing strips of quads, rebuilt for each viewpoint. Lines take
 * their points as they were set, while trails lay points in the late step as their entity moves
 * and drop them with age. Both hand world-space points to `AddRibbon`, which sets width, colour
 * and texture by distance travelled.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

REGISTER_CLASS(LineRenderer);
REGISTER_CLASS(TrailRenderer);

void RibbonRenderer::Describe(Fields& fields) {
    GeometryRenderer::Describe(fields);
    FIELDS(startWidth, endWidth, startColor, endColor);
}

void RibbonRenderer::AddRibbon(std::vector<Vec3> points, const Viewpoint& viewpoint, Triangles& triangles) const {
    // Merging equal neighbours keeps `length` above zero for the division below and gives each
    // step a direction.
    points.erase(std::unique(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return Approximately(a, b); }),
                 points.end());
    if (points.size() < 2) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

    const auto edgesAt = [&](size_t i, float share) {
        // An inner point takes the direction from the neighbour before to the one after, so that
        // the quads on both sides can share its edge.
        const Vec3 along = points[Min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const Vec3 across = Normalized(Cross(points[i] - viewpoint.position, along));
        const Vec3 halfWidth = across * Lerp(startWidth, endWidth, share) / 2.0f;
        const VertexColor color = Lerp(startColor, endColor, share);
        return std::array{Vertex{points[i] - halfWidth, {share, 0}, color, -viewpoint.forward},
                          Vertex{points[i] + halfWidth, {share, 1}, color, -viewpoint.forward}};
    };
    float travelled = 0;
    auto previous = edgesAt(0, 0);
    for (size_t i = 1; i < points.size(); ++i) {
        travelled += Distance(points[i - 1], points[i]);
        // Points at distances 0, 1 and 4 get shares 0, 0.25 and 1.
        const auto current = edgesAt(i, travelled / length);
        triangles.AddQuad(previous[0], previous[1], current[1], current[0]);
        previous = current;
    }
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    FIELDS(positions, useWorldSpace);
}

// With two points, index 4 adds three copies of the position, which `AddRibbon` merges when
// drawing.
void LineRenderer::SetPosition(int index, Vec3 position) {
    while (positions.Count() <= index) positions.Add(position);
    positions[index] = position;
}

void LineRenderer::Build(const Viewpoint& viewpoint, Triangles& triangles) {
    std::vector<Vec3> points;
    for (Vec3 position : positions) points.push_back(useWorldSpace ? position : entity->TransformPoint(position));
    AddRibbon(std::move(points), viewpoint, triangles);
}

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    FIELDS(time, minVertexDistance, emitting);
}

// Clearing keeps a trail that is enabled again from stretching back to its old place.
void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Lay(Vec3 position, double born) {
    points_.push_front({position, born});
    newest_ = position;
    hasPoints_ = true;
    // The point before the last stays the same once there are more than two.
    if (points_.size() == 2) nextToGo_ = born;
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = entity->Position();
    if (emitting && (!hasPoints_ || Distance(newest_, position) >= minVertexDistance)) Lay(position, Time::Now());
    // One expired point stays, so that the tail can slide towards the next instead of jumping to it.
    const double oldest = Time::Now() - time;
    // At 2.0 with a `time` of 0.5, points born at 1.9, 1.4 and 1.2 lose only the last: 1.4 has
    // expired, but 1.9 has not.
    while (nextToGo_ <= oldest && points_.size() > 1) {
        points_.pop_back();
        nextToGo_ = points_.size() > 1 ? points_[points_.size() - 2].born : kNever;
    }
}

void TrailRenderer::Build(const Viewpoint& viewpoint, Triangles& triangles) {
    const double oldest = Time::Now() - time;
    std::vector<Vec3> points;
    Point newer{entity->Position(), Time::Now()};
    if (emitting) points.push_back(newer.position);
    for (const Point& point : points_) {
        const bool expired = point.born < oldest;
        // The tail ends where the trail had come to at `oldest`: between points born at 1.4 and
        // 1.9, an `oldest` of 1.5 is a fifth of the way to the newer.
        points.push_back(
            expired ? Lerp(point.position, newer.position, InverseLerp(0, newer.born - point.born, oldest - point.born))
                    : point.position);
        if (expired) break;
        newer = point;
    }
    AddRibbon(std::move(points), viewpoint, triangles);
}

}  // namespace engine
