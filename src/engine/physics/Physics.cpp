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
