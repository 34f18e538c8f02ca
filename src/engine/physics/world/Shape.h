#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class btCollisionShape;
class btTriangleMesh;

namespace engine::physics {

class SurfaceRays;

/// Names a collider or a body for as long as it stays enabled. Later ones are greater; 0 is nobody.
using Id = uint64_t;

inline Id NextId() {
    static Id last = 0;
    return ++last;
}

/// A position and a rotation, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;
};

/// An axis-aligned box on its way from `center` to `center + travel`. Rays and overlaps are its special cases.
struct SweptBox {
    Vec3 center;
    Vec3 extents;
    Vec3 travel;

    bool Meets(Vec3 min, Vec3 max) const {
        // Most paths that walk the index stand still: an overlap of boxes.
        if (travel == Vec3()) {
            return !glm::any(glm::lessThan(center, min - extents)) &&
                   !glm::any(glm::greaterThan(center, max + extents));
        }
        return EntryInto(min, max).has_value();
    }
    /// How far along its travel it first meets the box, from 0 if it starts there; none if it misses. The slab test
    /// of a travelling box: it meets the box where it has entered all three slabs before it leaves any.
    std::optional<float> EntryInto(Vec3 min, Vec3 max) const {
        float enter = -kInfinity;
        float leave = kInfinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = min[axis] - extents[axis];
            const float high = max[axis] + extents[axis];
            if (travel[axis] == 0) {
                if (center[axis] < low || center[axis] > high) return std::nullopt;
                continue;
            }
            const float atLow = (low - center[axis]) / travel[axis];
            const float atHigh = (high - center[axis]) / travel[axis];
            if (Min(atLow, atHigh) > enter) enter = Min(atLow, atHigh);
            leave = Min(leave, Max(atLow, atHigh));
            // Later slabs only put the entry later and the exit earlier, so a miss is sure as soon as it shows.
            if (Max(enter, 0) > Min(leave, 1)) return std::nullopt;
        }
        return Max(enter, 0);
    }
    /// Whether it may come within `distance` of `point`. No is sure; yes may come of a corner of the box a little
    /// farther off, since the test widens the distance by the box's half diagonal.
    bool MayCome(Vec3 point, float distance) const;
};

/// The terms of `SweptBox::MayCome` that depend on the path alone, worked out once for a walk that asks it of many
/// balls, to the same answers.
class Approach {
public:
    explicit Approach(const SweptBox& path)
        : center_(path.center),
          travel_(path.travel),
          travelled_(SqrLength(path.travel)),
          halfDiagonal_(Length(path.extents)) {}

    bool MayCome(Vec3 point, float distance) const {
        const float along = travelled_ > 0 ? Clamp01(Dot(point - center_, travel_) / travelled_) : 0;
        const float reach = distance + halfDiagonal_ + kRoom;
        return SqrLength(point - (center_ + travel_ * along)) <= reach * reach;
    }

#if defined(__SSE2__)
    /// The same for four balls at once, their centres' coordinates and radii each four in a row, in the same operations
    /// and so to the same answers: a bit for each that it may come near, the first ball's lowest.
    int MayComeFour(const float* x, const float* y, const float* z, const float* radius) const {
        const __m128 px = _mm_loadu_ps(x);
        const __m128 py = _mm_loadu_ps(y);
        const __m128 pz = _mm_loadu_ps(z);
        const __m128 tx = _mm_set1_ps(travel_.x);
        const __m128 ty = _mm_set1_ps(travel_.y);
        const __m128 tz = _mm_set1_ps(travel_.z);
        const __m128 cx = _mm_set1_ps(center_.x);
        const __m128 cy = _mm_set1_ps(center_.y);
        const __m128 cz = _mm_set1_ps(center_.z);
        __m128 along = _mm_setzero_ps();
        if (travelled_ > 0) {
            const __m128 dot =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(px, cx), tx), _mm_mul_ps(_mm_sub_ps(py, cy), ty)),
                           _mm_mul_ps(_mm_sub_ps(pz, cz), tz));
            along = _mm_min_ps(_mm_max_ps(_mm_div_ps(dot, _mm_set1_ps(travelled_)), _mm_setzero_ps()), _mm_set1_ps(1));
        }
        const __m128 ox = _mm_sub_ps(px, _mm_add_ps(cx, _mm_mul_ps(tx, along)));
        const __m128 oy = _mm_sub_ps(py, _mm_add_ps(cy, _mm_mul_ps(ty, along)));
        const __m128 oz = _mm_sub_ps(pz, _mm_add_ps(cz, _mm_mul_ps(tz, along)));
        const __m128 off = _mm_add_ps(_mm_add_ps(_mm_mul_ps(ox, ox), _mm_mul_ps(oy, oy)), _mm_mul_ps(oz, oz));
        const __m128 reach =
            _mm_add_ps(_mm_add_ps(_mm_loadu_ps(radius), _mm_set1_ps(halfDiagonal_)), _mm_set1_ps(kRoom));
        return _mm_movemask_ps(_mm_cmple_ps(off, _mm_mul_ps(reach, reach)));
    }
#endif

private:
    // Rounding must not turn away what only just touches.
    static constexpr float kRoom = 1e-3f;

    Vec3 center_;
    Vec3 travel_;
    float travelled_;
    float halfDiagonal_;
};

/// A place and the axes of a rotation, worked out once for the quick tests of one shape against many.
struct Placed {
    Vec3 position;
    glm::mat3 axes;

    static Placed At(const Pose& pose) { return {pose.position, glm::mat3_cast(pose.rotation)}; }
};

/// Where something that travels first meets a shape. The normal points out of that shape.
struct Touch {
    float fraction = 0;
    Vec3 point;
    Vec3 normal;
};

/// The unchanging geometry of a collider, in world units around its own origin.
class Shape {
public:
    using Pointer = std::shared_ptr<const Shape>;

    static Pointer Box(Vec3 extents);
    static Pointer Sphere(float radius);
    /// Along y; `halfLength` leaves out the round ends.
    static Pointer Capsule(float radius, float halfLength);
    /// These two take three corners per triangle, and at least one triangle.
    static Pointer Hull(std::span<const Vec3> corners);
    static Pointer Surface(std::span<const Vec3> corners);

    explicit Shape(std::unique_ptr<btCollisionShape> geometry);
    ~Shape();

    bool IsConvex() const { return isConvex_; }
    SweptBox BoundsAt(const Pose& pose) const;
    /// Misses when the ray starts inside, or meets a surface from behind.
    std::optional<Touch> Raycast(const Pose& pose, Vec3 origin, Vec3 travel) const;
    /// Whether this shape, moved from `from` along `travel` without turning, may touch something within the world box
    /// `bounds`. No is sure: the box lies off the path along one of this shape's own axes. It costs far less than a
    /// sweep, which a turned shape's bounds leave much room around.
    bool MayReach(const Placed& from, Vec3 travel, const SweptBox& bounds) const;
    /// The same for whatever lies within `radius` of `center`, with room to spare: no is sure even where the box
    /// around that ball would pass.
    bool MayReach(const Placed& from, Vec3 travel, Vec3 center, float radius) const;
    /// Whether this is a box, and bounds of these half extents, of it turned, take in a quarter more room than it does,
    /// so that its own axes tell more than they do of what it may reach. A ball's or a capsule's own box leaves as
    /// much room around it as the bounds of a box of some turn.
    bool IsLooseIn(Vec3 extents) const;
    /// Whether the world box `bounds`, where it starts, lies wholly inside this shape at `pose`, and so does anything
    /// within it. Only a box can say yes.
    bool Holds(const Placed& pose, const SweptBox& bounds) const;
    /// Whether this shape at `pose`, left still, touches the other, as a sweep without travel would tell, when both are
    /// boxes and that is plain from their axes alone: they lie apart along one by more than the touching gap, or
    /// overlap along all of them by more than rounding could undo. None otherwise.
    std::optional<bool> StillBoxTouches(const Placed& pose, const Shape& other, const Pose& otherPose) const;
    /// Moves this shape without turning it. Shapes that overlap from the start touch at fraction 0; two surfaces never
    /// do.
    std::optional<Touch> Sweep(const Pose& from, Vec3 travel, const Shape& other, const Pose& otherPose) const;

    btCollisionShape* Geometry() const { return geometry_.get(); }

private:
    friend class SurfaceSweep;

    /// Boxes in a surface's own space that hold none of its triangles, as the latest sweeps past it found them, the
    /// oldest replaced first: a sweep whose bounds lie within one meets nothing there, without walking the triangles'
    /// tree. A surface never changes, so they hold for its life; only the main thread sweeps.
    struct ClearRoom {
        struct Box {
            Vec3 min{kInfinity};
            Vec3 max{-kInfinity};
        };
        static constexpr size_t kKept = 8;

        std::array<Box, kKept> boxes{};
        size_t next = 0;
    };

    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> geometry_;
    /// A surface's own walk for rays.
    std::unique_ptr<SurfaceRays> rays_;
    /// The bounds around its own origin, unturned, which the quick tests read.
    Vec3 min_;
    Vec3 max_;
    bool isBox_ = false;
    /// Kept, as every search asks it of its finder and of what it finds.
    bool isConvex_ = false;
    /// A surface's alone, made by its first sweep and kept apart, as the many small shapes of the hit parts need none.
    mutable std::unique_ptr<ClearRoom> clear_;
};

/// A convex shape on its way, as a search around it may read it to pass by what lies apart from the whole path along
/// one of the shape's own axes, however near the boxes of the index come.
struct Reaching {
    /// Held, so that a search kept for the next step knows it again by its pointer.
    std::shared_ptr<const Shape> shape;
    /// Where it starts, and the axes of its rotation there.
    Pose from;
    Placed placed;
    Vec3 travel;

    bool MayReach(Vec3 center, float radius) const { return shape->MayReach(placed, travel, center, radius); }
};

}  // namespace engine::physics
