#include "engine/physics/world/Cores.h"

#include <algorithm>
#include <array>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/world/Conversions.h"

namespace engine::physics {
namespace {

using Kind = Core::Kind;

/// The point of the segment from `a` to `b` nearest `point`.
Vec3 NearestOnSegment(const Vec3& point, const Vec3& a, const Vec3& b) {
    const Vec3 along = b - a;
    const float length2 = SqrLength(along);
    if (length2 <= 0) return a;
    return a + along * Clamp01(Dot(point - a, along) / length2);
}

/// The nearest points of two segments: the stationary point of their squared distance, clamped to the first and then
/// to the second, with the first taken again where the second was clamped.
Witnesses NearestOfSegments(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = SqrLength(d1);
    const float e = SqrLength(d2);
    const float f = Dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= 0 && e <= 0) return {p1, p2};
    if (a <= 0) {
        t = Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e <= 0) {
            s = Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments are nearest at any pair along their common stretch; the first's start serves.
            s = denominator > 0 ? Clamp01((b * f - c * e) / denominator) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

/// The point of a box nearest `point`.
Vec3 NearestOnBox(const Vec3& point, const Core& box) {
    // The axes are orthonormal, so the box's own coordinates are the projections on them.
    const Vec3 local = (point - box.a) * box.axes;
    const Vec3 clamped = glm::clamp(local, -box.half, box.half);
    return box.a + box.axes * clamped;
}

/// The nearest points of a segment and a box. Along the segment, the squared distance to the box is a sum of
/// quadratics that change where the segment crosses a face's plane, and it is convex: so it is least at a crossing,
/// an end, or the stationary point of the piece between two crossings.
Witnesses NearestOfSegmentAndBox(const Vec3& start, const Vec3& end, const Core& box) {
    const Vec3 from = (start - box.a) * box.axes;
    const Vec3 along = (end - start) * box.axes;
    std::array<float, 8> cuts{};
    size_t count = 0;
    cuts[count++] = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float face : {-box.half[axis], box.half[axis]}) {
            const float at = (face - from[axis]) / along[axis];
            if (at > 0 && at < 1) cuts[count++] = at;
        }
    }
    cuts[count++] = 1;
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));

    float best = 0;
    float bestDistance2 = kInfinity;
    const auto consider = [&](float at) {
        const Vec3 point = from + along * at;
        float distance2 = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float outside = Max(std::abs(point[axis]) - box.half[axis], 0);
            distance2 += outside * outside;
        }
        if (distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = at;
        }
    };
    for (size_t piece = 0; piece + 1 < count; ++piece) {
        const float low = cuts[piece];
        const float high = cuts[piece + 1];
        consider(low);
        // Within the piece each axis lies wholly below, inside or above the box.
        const float middle = (low + high) / 2;
        float curvature = 0;
        float slope = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float at = from[axis] + along[axis] * middle;
            float face = 0;
            if (at > box.half[axis]) {
                face = box.half[axis];
            } else if (at < -box.half[axis]) {
                face = -box.half[axis];
            } else {
                continue;
            }
            curvature += along[axis] * along[axis];
            slope += (from[axis] - face) * along[axis];
        }
        if (curvature > 0) consider(std::clamp(-slope / curvature, low, high));
    }
    consider(cuts[count - 1]);

    const Vec3 onSegment = start + (end - start) * best;
    return {onSegment, NearestOnBox(onSegment, box)};
}

/// The point of a triangle nearest `point`, found by the region of the triangle's plane that it projects into.
Vec3 NearestOnTriangle(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = point - a;
    const float d1 = Dot(ab, ap);
    const float d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = point - b;
    const float d3 = Dot(ab, bp);
    const float d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = Dot(ab, cp);
    const float d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum <= 0) return NearestOnSegment(point, a, b);
    return a + ab * (vb / sum) + ac * (vc / sum);
}

/// Where the segment passes through the triangle, if it does.
std::optional<Vec3> Crossing(const Vec3& start, const Vec3& end, const Core& triangle) {
    const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const float atStart = Dot(normal, start - triangle.a);
    const float atEnd = Dot(normal, end - triangle.a);
    if ((atStart > 0 && atEnd > 0) || (atStart < 0 && atEnd < 0) || atStart == atEnd) return std::nullopt;
    const Vec3 point = start + (end - start) * (atStart / (atStart - atEnd));
    // Inside, it lies on the inner side of every edge. One that only grazes an edge is found by the edges' test.
    const std::array<std::pair<Vec3, Vec3>, 3> edges{
        {{triangle.a, triangle.b}, {triangle.b, triangle.c}, {triangle.c, triangle.a}}};
    for (const auto& [from, to] : edges) {
        if (Dot(normal, Cross(to - from, point - from)) < 0) return std::nullopt;
    }
    return point;
}

/// Apart, a segment and a triangle are nearest at an end of the segment or between the segment and an edge.
Witnesses NearestOfSegmentAndTriangle(const Vec3& start, const Vec3& end, const Core& triangle) {
    if (const auto crossing = Crossing(start, end, triangle)) return {*crossing, *crossing};
    Witnesses best{start, NearestOnTriangle(start, triangle.a, triangle.b, triangle.c)};
    float bestDistance2 = SqrLength(best.first - best.second);
    const auto consider = [&](const Witnesses& witnesses) {
        const float distance2 = SqrLength(witnesses.first - witnesses.second);
        if (distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = witnesses;
        }
    };
    consider({end, NearestOnTriangle(end, triangle.a, triangle.b, triangle.c)});
    consider(NearestOfSegments(start, end, triangle.a, triangle.b));
    consider(NearestOfSegments(start, end, triangle.b, triangle.c));
    consider(NearestOfSegments(start, end, triangle.c, triangle.a));
    return best;
}

Witnesses Swapped(const Witnesses& witnesses) { return {witnesses.second, witnesses.first}; }

}  // namespace

Core Core::Of(const btConvexShape& shape, const btTransform& pose) {
    Core core;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.kind = Kind::Point;
            core.a = FromBullet(pose.getOrigin());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 tip(0, 0, 0);
            tip[capsule.getUpAxis()] = capsule.getHalfHeight();
            core.kind = Kind::Segment;
            core.a = FromBullet(pose(tip));
            core.b = FromBullet(pose(-tip));
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            core.kind = Kind::Box;
            core.a = FromBullet(pose.getOrigin());
            for (int axis = 0; axis < 3; ++axis) core.axes[axis] = FromBullet(pose.getBasis().getColumn(axis));
            core.half = FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin());
            break;
        case TRIANGLE_SHAPE_PROXYTYPE: {
            const auto& triangle = static_cast<const btTriangleShape&>(shape);
            core.kind = Kind::Triangle;
            core.a = FromBullet(pose(triangle.m_vertices1[0]));
            core.b = FromBullet(pose(triangle.m_vertices1[1]));
            core.c = FromBullet(pose(triangle.m_vertices1[2]));
            break;
        }
        default: break;
    }
    return core;
}

std::optional<Witnesses> NearestOfCores(const Core& first, const Core& second) {
    switch (first.kind) {
        case Kind::Point:
            switch (second.kind) {
                case Kind::Point: return Witnesses{first.a, second.a};
                case Kind::Segment: return Witnesses{first.a, NearestOnSegment(first.a, second.a, second.b)};
                case Kind::Box: return Witnesses{first.a, NearestOnBox(first.a, second)};
                case Kind::Triangle:
                    return Witnesses{first.a, NearestOnTriangle(first.a, second.a, second.b, second.c)};
                case Kind::Other: return std::nullopt;
            }
            break;
        case Kind::Segment:
            switch (second.kind) {
                case Kind::Point: return Witnesses{NearestOnSegment(second.a, first.a, first.b), second.a};
                case Kind::Segment: return NearestOfSegments(first.a, first.b, second.a, second.b);
                case Kind::Box: return NearestOfSegmentAndBox(first.a, first.b, second);
                case Kind::Triangle: return NearestOfSegmentAndTriangle(first.a, first.b, second);
                case Kind::Other: return std::nullopt;
            }
            break;
        case Kind::Box:
            switch (second.kind) {
                case Kind::Point: return Witnesses{NearestOnBox(second.a, first), second.a};
                case Kind::Segment: return Swapped(NearestOfSegmentAndBox(second.a, second.b, first));
                default: return std::nullopt;
            }
        default: break;
    }
    return std::nullopt;
}

}  // namespace engine::physics
