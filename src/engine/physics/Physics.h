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

/// What a straight flight meets, asked step by step as it goes: for each step, the answer of `Linecast` from where the
/// flight last was. One ray cast ahead along the flight's line answers for the steps while the colliders on its layers
/// stay as they were and the steps go on forwards along that line; a step that comes near what that ray met, or its
/// end, is cast on its own, so that every hit is the step's own.
class StraightFlight {
public:
    explicit StraightFlight(LayerMask layers, Triggers triggers = Triggers::Hit)
        : layers_(layers), triggers_(triggers) {}

    /// Nothing for the first step after `Reset`, which only sets out from `to`.
    RaycastHit MoveTo(Vec3 to);
    /// As `MoveTo`, but only says whether the step may meet anything on the flight's layers, for one who casts a ray
    /// of his own over the step, through more layers: false where `MoveTo` would have answered without casting the
    /// step. After a true answer the next step looks ahead anew.
    bool MayMeet(Vec3 to);
    /// Forgets the flight, so that the next step begins one anew.
    void Reset() {
        hasSetOut_ = false;
        isAhead_ = false;
    }

private:
    /// How far along the ray's line `to` lies, if the step to it goes on forwards along the line.
    std::optional<float> Along(Vec3 to) const;
    /// Moves on to `to`, looking ahead anew if the ray ahead no longer answers, and gives how far along the ray's line
    /// the step ends; nothing for a step that goes nowhere or only sets out.
    std::optional<float> Step(Vec3 to);

    // Read at every step.
    /// Where the flight was after the last step.
    Vec3 last_;
    bool hasSetOut_ = false;
    /// Whether the ray ahead still answers, as far as the last step knew.
    bool isAhead_ = false;
    /// Whether the ray ahead met anything, or reached its end.
    bool metAhead_ = false;
    LayerMask layers_;
    /// The layers' changes when the ray ahead was cast.
    uint64_t changes_ = 0;
    Vec3 origin_;
    Vec3 direction_;
    /// How far along the line the last step ended, and to where nothing lies: to what the ray met, or to its end.
    float lastAlong_ = 0;
    float clear_ = 0;
    Triggers triggers_;
};

}  // namespace engine
