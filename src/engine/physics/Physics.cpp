#include "engine/physics/Physics.h"

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Dynamics.h"
#include "engine/physics/world/TriggerTracker.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace engine::Physics {
namespace {

using namespace physics;

/// Stands in for an endless ray.
constexpr float kFarthest = 10'000;

TriggerTracker& Tracker() {
    static TriggerTracker tracker;
    return tracker;
}

void Step() {
    Dynamics& dynamics = Dynamics::Instance();
    dynamics.Step(Time::Delta());
    Tracker().Step();
    dynamics.DeliverCollisions();
}

FRAME_SYSTEM(Phase::Physics, Step);

/// Applies `test` to the colliders along the path.
template <class Test>
List<RaycastHit> Cast(const SweptBox& path, LayerMask layers, Triggers triggers, Test test) {
    List<RaycastHit> hits;
    for (const Proxy* proxy : ColliderIndex::Instance().Near(path, layers)) {
        if (proxy->isTrigger && triggers == Triggers::Ignore) continue;
        if (const std::optional<Touch> touch = test(*proxy)) {
            hits.Add(
                {proxy->collider, proxy->entity, touch->point, touch->normal, touch->fraction * Length(path.travel)});
        }
    }
    if (hits.Count() > 1) hits.SortBy([](const RaycastHit& hit) { return hit.distance; });
    return hits;
}

Vec3 Travel(Vec3 direction, float distance) { return Normalized(direction) * Clamp(distance, 0, kFarthest); }

/// The nearest of the colliders along the path that `test` touches.
template <class Test>
RaycastHit CastFirst(const SweptBox& path, LayerMask layers, Triggers triggers, Test test) {
    const auto hit = ColliderIndex::Instance().First(path, layers, [&](const Proxy& proxy) -> std::optional<Touch> {
        if (proxy.isTrigger && triggers == Triggers::Ignore) return std::nullopt;
        return test(proxy);
    });
    if (!hit) return {};
    const Proxy& proxy = *hit->proxy;
    return {proxy.collider, proxy.entity, hit->touch.point, hit->touch.normal,
            hit->touch.fraction * Length(path.travel)};
}

}  // namespace

RaycastHit Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    const Vec3 travel = Travel(direction, distance);
    // A ray that goes nowhere meets nothing, so the index need not be walked for it.
    if (travel == Vec3()) return {};
    return CastFirst({origin, {}, travel}, layers, triggers,
                     [&](const Proxy& proxy) { return proxy.shape->Raycast(proxy.pose, origin, travel); });
}

List<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    const Vec3 travel = Travel(direction, distance);
    if (travel == Vec3()) return {};
    return Cast({origin, {}, travel}, layers, triggers,
                [&](const Proxy& proxy) { return proxy.shape->Raycast(proxy.pose, origin, travel); });
}

RaycastHit Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    const Vec3 travel = Travel(direction, distance);
    const Shape::Pointer sphere = Shape::Sphere(radius);
    return CastFirst({origin, Vec3(radius), travel}, layers, triggers,
                     [&](const Proxy& proxy) { return sphere->Sweep({origin}, travel, *proxy.shape, proxy.pose); });
}

List<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                               Triggers triggers) {
    const Vec3 travel = Travel(direction, distance);
    const Shape::Pointer sphere = Shape::Sphere(radius);
    return Cast({origin, Vec3(radius), travel}, layers, triggers,
                [&](const Proxy& proxy) { return sphere->Sweep({origin}, travel, *proxy.shape, proxy.pose); });
}

List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    List<Ref<Collider>> colliders;
    for (const RaycastHit& hit : SphereCastAll(center, radius, {}, 0, layers, triggers)) colliders.Add(hit.collider);
    return colliders;
}

void SetLayerRoles(LayerMask targets, LayerMask scenery) { Tracker().SetLayerRoles(targets, scenery); }

}  // namespace engine::Physics

namespace engine {
namespace {

/// The ray ahead reaches as far as this many steps like the first.
constexpr float kStepsAhead = 32;
/// A step that ends within this much of what the ray ahead met is cast on its own: far more than the ray and the
/// step, which start from different points, can differ by through rounding.
constexpr float kNearHit = 0.01f;
/// A step that ends farther than this from the ray's line has left it.
constexpr float kOffLine = 0.001f;

}  // namespace

std::optional<float> StraightFlight::Along(Vec3 to) const {
    const float along = Dot(to - origin_, direction_);
    // Going back could meet from the front what the ray passed from behind.
    if (!(along > lastAlong_)) return std::nullopt;
    if (SqrLength(to - (origin_ + direction_ * along)) > kOffLine * kOffLine) return std::nullopt;
    return along;
}

// Inlined into both of its callers: a tracer's step is most of what a crowd's shots cost.
[[gnu::always_inline]] inline std::optional<float> StraightFlight::Step(Vec3 to) {
    const Vec3 from = std::exchange(last_, to);
    // As `Linecast`, a step that goes nowhere meets nothing without asking the index.
    if (!std::exchange(hasSetOut_, true) || from == to) return std::nullopt;
    const uint64_t changes = physics::ColliderIndex::Instance().Changes(layers_);
    std::optional<float> along;
    if (isAhead_ && changes == changes_) along = Along(to);
    // A step that runs to the end of a ray that met nothing looks ahead anew from where it begins, rather than being
    // cast on its own and leaving the next step to look ahead.
    if (along && !metAhead_ && *along + kNearHit >= clear_) along.reset();
    if (!along) {
        direction_ = Normalized(to - from);
        const float reach = Distance(from, to) * kStepsAhead;
        const RaycastHit met = Physics::Raycast(from, direction_, reach, layers_, triggers_);
        origin_ = from;
        clear_ = met ? met.distance : reach;
        metAhead_ = static_cast<bool>(met);
        changes_ = changes;
        isAhead_ = true;
        along = Dot(to - from, direction_);
    }
    lastAlong_ = *along;
    return along;
}

RaycastHit StraightFlight::MoveTo(Vec3 to) {
    const Vec3 from = last_;
    const std::optional<float> along = Step(to);
    if (!along || *along + kNearHit < clear_) return {};
    const RaycastHit hit = Physics::Linecast(from, to, layers_, triggers_);
    // Once what the ray met is behind, or was the step's own, the next step looks ahead anew.
    if (hit || *along >= clear_) isAhead_ = false;
    return hit;
}

bool StraightFlight::MayMeet(Vec3 to) {
    const std::optional<float> along = Step(to);
    if (!along || *along + kNearHit < clear_) return false;
    // The caller's own ray may meet what the ray ahead met, or may not: either way the next step looks ahead anew.
    isAhead_ = false;
    return true;
}

}  // namespace engine
