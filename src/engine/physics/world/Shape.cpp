#include "engine/physics/world/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/world/Conversions.h"
#include "engine/physics/world/Cores.h"
#include "engine/physics/world/SurfaceRays.h"

namespace engine::physics {
namespace {

constexpr float kSmallestExtent = 0.001f;
/// Corners are rounded by this much, which keeps distance queries well conditioned.
constexpr float kMargin = 0.01f;
constexpr float kTouchingGap = 0.0002f;
/// Distances are only good to a few digits, so a sweep advances by a little less than it seems free to.
constexpr float kCaution = 0.995f;
constexpr int kMaxAdvances = 48;

/// The part of a line's travel that lies inside a box, and the axis across which it enters.
struct Passage {
    float enter = -kInfinity;
    float leave = kInfinity;
    int axis = 0;
};

std::optional<Passage> PassThrough(Vec3 origin, Vec3 travel, Vec3 min, Vec3 max) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        if (travel[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float atMin = (min[axis] - origin[axis]) / travel[axis];
        const float atMax = (max[axis] - origin[axis]) / travel[axis];
        if (Min(atMin, atMax) > passage.enter) {
            passage.enter = Min(atMin, atMax);
            passage.axis = axis;
        }
        passage.leave = Min(passage.leave, Max(atMin, atMax));
    }
    if (Max(passage.enter, 0) > Min(passage.leave, 1)) return std::nullopt;
    return passage;
}

/// How far apart two cores are, and which way, as the solver reports it.
struct Apart {
    float distance = 0;
    /// From the other's witness towards the mover's, in the world.
    btVector3 normal;
    /// The other's witness.
    btVector3 witness;
};

enum class Measure { Apart, Overlapping, Failed };

/// The solver's measure, or the same worked out in closed form where the cores are simple. The solver takes cores
/// nearer than this for overlapping, and so does the closed form.
constexpr float kOverlappingCores = 0.0001f;

Measure MeasureCores(const btConvexShape& mover, const btTransform& pose, const btConvexShape& other,
                     const btTransform& otherPose, const Core& otherCore, Apart& apart) {
    if (const auto nearest = NearestOfCores(Core::Of(mover, pose), otherCore)) {
        const Vec3 between = nearest->first - nearest->second;
        const float distance = Length(between);
        if (distance < kOverlappingCores) return Measure::Overlapping;
        apart = {distance, ToBullet(between / distance), ToBullet(nearest->second)};
        return Measure::Apart;
    }
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&mover, pose, &other, otherPose, pose.getOrigin() - otherPose.getOrigin(), cores)) {
        return cores.status == btGjkEpaSolver2::sResults::Penetrating ? Measure::Overlapping : Measure::Failed;
    }
    // The solver reports its normal in the first shape's space, but its witnesses in the world's.
    apart = {cores.distance, pose.getBasis() * cores.normal, cores.witnesses[1]};
    return Measure::Apart;
}

/// Advances by the gap between the shapes until it closes or they part.
std::optional<Touch> SweepConvex(const btConvexShape& mover, btTransform pose, const btVector3& travel,
                                 const btConvexShape& other, const btTransform& otherPose) {
    const btVector3 start = pose.getOrigin();
    Touch touch{0, FromBullet(start), Normalized(-FromBullet(travel))};
    // Only the mover moves.
    const Core otherCore = Core::Of(other, otherPose);
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        Apart cores;
        const Measure measure = MeasureCores(mover, pose, other, otherPose, otherCore, cores);
        if (measure == Measure::Overlapping) return touch;
        if (measure == Measure::Failed) break;
        const btVector3& normal = cores.normal;
        touch.normal = FromBullet(normal);
        touch.point = FromBullet(cores.witness + normal * other.getMargin());

        const float gap = cores.distance - mover.getMargin() - other.getMargin();
        if (gap <= kTouchingGap) return touch;
        const float closing = -travel.dot(normal);
        if (closing <= 0) break;
        touch.fraction += gap * kCaution / closing;
        if (touch.fraction > 1) break;
        pose.setOrigin(start + travel * touch.fraction);
    }
    return std::nullopt;
}

/// Counts the triangles whose nodes a walk of a surface's tree meets, without reading their corners.
class NodeCount : public btNodeOverlapCallback {
public:
    int count = 0;

private:
    void processNode(int, int) override { ++count; }
};

}  // namespace

/// Finds the triangle that a convex shape meets first. Works in the surface's space.
class SurfaceSweep : public btTriangleCallback {
public:
    SurfaceSweep(const btConvexShape& mover, const btTransform& pose, const btVector3& travel)
        : mover_(mover), pose_(pose), travel_(travel) {}

    std::optional<Touch> Against(const Shape& shape) {
        // How far ahead of a sweep, in its own travels, and how far around it a box is looked into once the sweep has
        // met no triangle, so that a projectile's next steps along its line meet none there without a walk of their
        // own.
        constexpr float kStepsAhead = 8;
        constexpr float kAround = 0.1f;
        btVector3 min(0, 0, 0), max(0, 0, 0);
        mover_.getAabb(pose_, min, max);
        min.setMin(min + travel_);
        max.setMax(max + travel_);
        // Only a tree of triangles, which every surface is, can tell that a box holds none.
        if (shape.geometry_->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
            static_cast<const btConcaveShape&>(*shape.geometry_).processAllTriangles(this, min, max);
            return first_;
        }
        auto& surface = static_cast<btBvhTriangleMeshShape&>(*shape.geometry_);
        const Vec3 low = FromBullet(min);
        const Vec3 high = FromBullet(max);
        if (!shape.clear_) shape.clear_ = std::make_unique<Shape::ClearRoom>();
        Shape::ClearRoom& room = *shape.clear_;
        // A box within one that the tree's walk found empty is found empty too: the walk offers every triangle whose
        // node's box meets the one asked about, and a larger box meets every node that a smaller one within it meets.
        for (const Shape::ClearRoom::Box& clear : room.boxes) {
            if (glm::all(glm::greaterThanEqual(low, clear.min)) && glm::all(glm::lessThanEqual(high, clear.max))) {
                return std::nullopt;
            }
        }
        surface.processAllTriangles(this, min, max);
        if (offered_ > 0) return first_;
        const Vec3 ahead = FromBullet(travel_) * kStepsAhead;
        const Shape::ClearRoom::Box widened{glm::min(low, low + ahead) - Vec3(kAround),
                                            glm::max(high, high + ahead) + Vec3(kAround)};
        // The same walk that offers the triangles to a sweep, which meets their nodes alike.
        NodeCount found;
        surface.getOptimizedBvh()->reportAabbOverlappingNodex(&found, ToBullet(widened.min), ToBullet(widened.max));
        if (found.count == 0) {
            room.boxes[room.next] = widened;
            room.next = (room.next + 1) % Shape::ClearRoom::kKept;
        }
        return std::nullopt;
    }

private:
    void processTriangle(btVector3* corners, int, int) override {
        ++offered_;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        const auto touch = SweepConvex(mover_, pose_, travel_, triangle, btTransform::getIdentity());
        if (touch && (!first_ || touch->fraction < first_->fraction)) first_ = touch;
    }

    const btConvexShape& mover_;
    btTransform pose_;
    btVector3 travel_;
    std::optional<Touch> first_;
    int offered_ = 0;
};

namespace {

class SurfaceRay : public btTriangleRaycastCallback {
public:
    SurfaceRay(Vec3 origin, Vec3 travel)
        : btTriangleRaycastCallback(ToBullet(origin), ToBullet(origin + travel), kF_FilterBackfaces) {}

    std::optional<Touch> Against(btBvhTriangleMeshShape& surface) {
        surface.performRaycast(this, m_from, m_to);
        return first_;
    }

private:
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        first_ = Touch{fraction, {}, FromBullet(normal)};
        return fraction;
    }

    std::optional<Touch> first_;
};

std::optional<Touch> RaycastBox(Vec3 extents, Vec3 origin, Vec3 travel) {
    const auto passage = PassThrough(origin, travel, -extents, extents);
    if (!passage || passage->enter <= 0) return std::nullopt;
    Touch touch{passage->enter};
    touch.normal[passage->axis] = -Sign(travel[passage->axis]);
    return touch;
}

std::optional<Touch> RaycastSphere(float radius, Vec3 origin, Vec3 travel) {
    const float nearest = -Dot(origin, travel) / SqrLength(travel);
    const float sqrHalfChord = radius * radius - SqrLength(origin + travel * nearest);
    if (sqrHalfChord < 0) return std::nullopt;
    const float fraction = nearest - std::sqrt(sqrHalfChord / SqrLength(travel));
    if (fraction <= 0 || fraction > 1) return std::nullopt;
    return Touch{fraction, {}, Normalized(origin + travel * fraction)};
}

std::optional<Touch> RaycastConvex(const btConvexShape& shape, Vec3 origin, Vec3 travel) {
    const auto touch =
        SweepConvex(btSphereShape(0), ToBullet(Pose{origin}), ToBullet(travel), shape, btTransform::getIdentity());
    return touch && touch->fraction > 0 ? touch : std::nullopt;
}

/// Leaves the point to the caller.
std::optional<Touch> RaycastLocal(btCollisionShape& shape, const SurfaceRays* rays, Vec3 origin, Vec3 travel) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return RaycastBox(FromBullet(static_cast<btBoxShape&>(shape).getHalfExtentsWithMargin()), origin, travel);
        case SPHERE_SHAPE_PROXYTYPE:
            return RaycastSphere(static_cast<btSphereShape&>(shape).getRadius(), origin, travel);
        case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
            if (!rays) return SurfaceRay(origin, travel).Against(static_cast<btBvhTriangleMeshShape&>(shape));
            const auto hit = rays->Cast(ToBullet(origin), ToBullet(origin + travel));
            if (!hit) return std::nullopt;
            return Touch{hit->fraction, {}, hit->normal};
        }
        default: return RaycastConvex(static_cast<btConvexShape&>(shape), origin, travel);
    }
}

}  // namespace

bool SweptBox::MayCome(Vec3 point, float distance) const { return Approach(*this).MayCome(point, distance); }

Shape::Pointer Shape::Box(Vec3 extents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(extents, Vec3(kSmallestExtent))));
    box->setMargin(Min(box->getMargin(), kMargin));
    return std::make_shared<Shape>(std::move(box));
}

Shape::Pointer Shape::Sphere(float radius) {
    return std::make_shared<Shape>(std::make_unique<btSphereShape>(Max(radius, kSmallestExtent)));
}

Shape::Pointer Shape::Capsule(float radius, float halfLength) {
    return std::make_shared<Shape>(std::make_unique<btCapsuleShape>(Max(radius, kSmallestExtent), 2 * halfLength));
}

Shape::Pointer Shape::Hull(std::span<const Vec3> corners) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const Vec3& corner : corners) hull->addPoint(ToBullet(corner), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return std::make_shared<Shape>(std::move(hull));
}

Shape::Pointer Shape::Surface(std::span<const Vec3> corners) {
    auto triangles = std::make_unique<btTriangleMesh>();
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        triangles->addTriangle(ToBullet(corners[first]), ToBullet(corners[first + 1]), ToBullet(corners[first + 2]));
    }
    auto surface = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    auto rays = SurfaceRays::Of(*surface);
    auto shape = std::make_shared<Shape>(std::move(surface));
    shape->triangles_ = std::move(triangles);
    shape->rays_ = std::move(rays);
    return shape;
}

Shape::Shape(std::unique_ptr<btCollisionShape> geometry) : geometry_(std::move(geometry)) {
    btVector3 min, max;
    geometry_->getAabb(btTransform::getIdentity(), min, max);
    min_ = FromBullet(min);
    max_ = FromBullet(max);
    isBox_ = geometry_->getShapeType() == BOX_SHAPE_PROXYTYPE;
    isConvex_ = geometry_->isConvex();
}

Shape::~Shape() = default;

SweptBox Shape::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    geometry_->getAabb(ToBullet(pose), min, max);
    return {FromBullet((min + max) / 2), FromBullet((max - min) / 2)};
}

namespace {

/// Projects a world box on each axis of a shape at `pose`, and asks `isApart(axis, direction, middle, spread)` of
/// each, with the box's middle along the axis from the shape's origin and how far it spreads to either side of that.
/// False as soon as one answers yes.
template <class IsApart>
bool NoAxisParts(const Placed& pose, const SweptBox& bounds, IsApart isApart) {
    const Vec3 offset = bounds.center - pose.position;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction = pose.axes[axis];
        if (isApart(axis, direction, Dot(direction, offset), Dot(glm::abs(direction), bounds.extents))) return false;
    }
    return true;
}

}  // namespace

#if defined(__SSE2__)
namespace {

/// A shape's three axes at a place, a lane for each, so that they are measured along at once, each lane in the same
/// operations as one axis measured alone.
struct AxesInLanes {
    __m128 x;
    __m128 y;
    __m128 z;

    explicit AxesInLanes(const glm::mat3& axes)
        : x(_mm_setr_ps(axes[0].x, axes[1].x, axes[2].x, 0)),
          y(_mm_setr_ps(axes[0].y, axes[1].y, axes[2].y, 0)),
          z(_mm_setr_ps(axes[0].z, axes[1].z, axes[2].z, 0)) {}

    /// Each axis's dot product with `with`.
    __m128 Dot(Vec3 with) const {
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(with.x)), _mm_mul_ps(y, _mm_set1_ps(with.y))),
                          _mm_mul_ps(z, _mm_set1_ps(with.z)));
    }
    /// The same with each axis's coordinates made positive.
    __m128 AbsDot(Vec3 with) const {
        const __m128 sign = _mm_set1_ps(-0.0f);
        return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_andnot_ps(sign, x), _mm_set1_ps(with.x)),
                                     _mm_mul_ps(_mm_andnot_ps(sign, y), _mm_set1_ps(with.y))),
                          _mm_mul_ps(_mm_andnot_ps(sign, z), _mm_set1_ps(with.z)));
    }
};

/// Whether what lies within `spread` (a lane for each axis) to either side of `middle`, measured along the shape's
/// axes from its place, may come within `room` of the shape's own bounds, `min` to `max`, swept by `along`.
bool MayReachInLanes(__m128 middle, __m128 spread, __m128 along, Vec3 min, Vec3 max, float room) {
    const __m128 zero = _mm_setzero_ps();
    const __m128 low =
        _mm_sub_ps(_mm_add_ps(_mm_setr_ps(min.x, min.y, min.z, 0), _mm_min_ps(along, zero)), _mm_set1_ps(room));
    const __m128 high =
        _mm_add_ps(_mm_add_ps(_mm_setr_ps(max.x, max.y, max.z, 0), _mm_max_ps(along, zero)), _mm_set1_ps(room));
    const __m128 apart =
        _mm_or_ps(_mm_cmplt_ps(_mm_add_ps(middle, spread), low), _mm_cmpgt_ps(_mm_sub_ps(middle, spread), high));
    return (_mm_movemask_ps(apart) & 0b111) == 0;
}

}  // namespace
#endif

bool Shape::MayReach(const Placed& from, Vec3 travel, const SweptBox& bounds) const {
    // Room for the touching gap and for rounding, which a sweep allows its shapes.
    constexpr float kRoom = 0.01f;
#if defined(__SSE2__)
    const AxesInLanes axes(from.axes);
    return MayReachInLanes(axes.Dot(bounds.center - from.position), axes.AbsDot(bounds.extents), axes.Dot(travel), min_,
                           max_, kRoom);
#else
    return NoAxisParts(from, bounds, [&](int axis, Vec3 direction, float middle, float spread) {
        const float along = Dot(direction, travel);
        return middle + spread < min_[axis] + Min(along, 0) - kRoom ||
               middle - spread > max_[axis] + Max(along, 0) + kRoom;
    });
#endif
}

bool Shape::MayReach(const Placed& from, Vec3 travel, Vec3 center, float radius) const {
    // Twice the box test's room, so that it turns away nothing that the box test and the sweep after it would take.
    constexpr float kRoom = 0.02f;
#if defined(__SSE2__)
    const AxesInLanes axes(from.axes);
    return MayReachInLanes(axes.Dot(center - from.position), _mm_set1_ps(radius), axes.Dot(travel), min_, max_, kRoom);
#else
    const Vec3 offset = center - from.position;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction = from.axes[axis];
        const float middle = Dot(direction, offset);
        const float along = Dot(direction, travel);
        if (middle + radius < min_[axis] + Min(along, 0) - kRoom ||
            middle - radius > max_[axis] + Max(along, 0) + kRoom)
            return false;
    }
    return true;
#endif
}

bool Shape::IsLooseIn(Vec3 extents) const {
    constexpr float kLoose = 1.25f;
    const Vec3 own = (max_ - min_) / 2.0f;
    return isBox_ && extents.x * extents.y * extents.z > kLoose * own.x * own.y * own.z;
}

bool Shape::Holds(const Placed& pose, const SweptBox& bounds) const {
    // Kept well inside, so that rounding cannot make it hold what a sweep would find apart.
    constexpr float kRoom = 0.01f;
    if (!isBox_) return false;
    return NoAxisParts(pose, bounds, [&](int axis, Vec3, float middle, float spread) {
        return middle - spread < min_[axis] + kRoom || middle + spread > max_[axis] - kRoom;
    });
}

std::optional<Touch> Shape::Raycast(const Pose& pose, Vec3 origin, Vec3 travel) const {
    if (SqrLength(travel) == 0) return std::nullopt;
    const Quat toLocal = Inverse(pose.rotation);
    const auto touch = RaycastLocal(*geometry_, rays_.get(), toLocal * (origin - pose.position), toLocal * travel);
    if (!touch) return std::nullopt;
    return Touch{touch->fraction, origin + travel * touch->fraction, pose.rotation * touch->normal};
}

std::optional<bool> Shape::StillBoxTouches(const Placed& pose, const Shape& other, const Pose& otherPose) const {
    // Far more than the solver's error and the rounding of the projections below.
    constexpr float kSure = 0.01f;
    // Edges nearer parallel than this give no axis of their own worth measuring along.
    constexpr float kLeastCross = 1e-3f;
    if (!isBox_ || !other.isBox_) return std::nullopt;
    const auto& box = static_cast<const btBoxShape&>(*geometry_);
    const auto& otherBox = static_cast<const btBoxShape&>(*other.geometry_);
    const Vec3 full = FromBullet(box.getHalfExtentsWithMargin());
    const Vec3 otherFull = FromBullet(otherBox.getHalfExtentsWithMargin());
    // The cores, which the solver measures; touching is the cores coming within both margins and the gap.
    const Vec3 core = full - Vec3(box.getMargin());
    const Vec3 otherCore = otherFull - Vec3(otherBox.getMargin());
    const glm::mat3& axes = pose.axes;
    const glm::mat3 otherAxes = glm::mat3_cast(otherPose.rotation);
    const Vec3 between = otherPose.position - pose.position;
    bool coresOverlap = true;
    const auto measure = [&](Vec3 direction) {
        const float apart = Abs(Dot(between, direction));
        const auto spread = [&](const glm::mat3& along, Vec3 extents) {
            return Abs(Dot(along[0], direction)) * extents.x + Abs(Dot(along[1], direction)) * extents.y +
                   Abs(Dot(along[2], direction)) * extents.z;
        };
        if (apart - spread(axes, full) - spread(otherAxes, otherFull) > kTouchingGap + kSure) return true;
        coresOverlap = coresOverlap && apart - spread(axes, core) - spread(otherAxes, otherCore) < -kSure;
        return false;
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (measure(axes[axis]) || measure(otherAxes[axis])) return false;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int otherAxis = 0; otherAxis < 3; ++otherAxis) {
            const Vec3 cross = glm::cross(axes[axis], otherAxes[otherAxis]);
            const float length = Length(cross);
            if (length < kLeastCross) continue;
            if (measure(cross / length)) return false;
        }
    }
    if (coresOverlap) return true;
    return std::nullopt;
}

std::optional<Touch> Shape::Sweep(const Pose& from, Vec3 travel, const Shape& other, const Pose& otherPose) const {
    if (!IsConvex()) {
        if (!other.IsConvex()) return std::nullopt;
        const auto reverse = other.Sweep(otherPose, -travel, *this, from);
        if (!reverse) return std::nullopt;
        return Touch{reverse->fraction, reverse->point + travel * reverse->fraction, -reverse->normal};
    }

    const auto& mover = static_cast<const btConvexShape&>(*geometry_);
    const btTransform start = ToBullet(otherPose).inverseTimes(ToBullet(from));
    const btVector3 localTravel = ToBullet(Inverse(otherPose.rotation) * travel);
    const auto touch = other.IsConvex()
                           ? SweepConvex(mover, start, localTravel, static_cast<btConvexShape&>(*other.geometry_),
                                         btTransform::getIdentity())
                           : SurfaceSweep(mover, start, localTravel).Against(other);
    if (!touch) return std::nullopt;
    return Touch{touch->fraction, otherPose.position + otherPose.rotation * touch->point,
                 otherPose.rotation * touch->normal};
}

}  // namespace engine::physics
