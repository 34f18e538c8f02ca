#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray or a moving sphere met a collider. A default one is no hit.
struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's entity.
    Ref<Entity> entity;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

/// Questions about the enabled colliders, as they stand at the moment of asking. Directions may have any length, and
/// lists of hits come nearest first. A ray ignores a collider that it starts in.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

RaycastHit Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity, LayerMask layers = LayerMask::All(),
                   Triggers triggers = Triggers::Hit);
List<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kInfinity,
                            LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
RaycastHit Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// What the sphere overlaps from the start is hit at distance 0.
RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                      LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
List<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                               LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// In the order in which the colliders were enabled.
List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Hit);

/// Colliders on `targets` wait to be found: they raise no trigger events with one another, nor with bodiless colliders
/// on `scenery`, and so cost next to nothing until something else comes near.
void SetLayerRoles(LayerMask targets, LayerMask scenery);

}  // namespace Physics
}  // namespace engine
