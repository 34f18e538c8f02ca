#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;
class AITransform;

/// A cone of sight, and the rays that tell whether something in it is hidden.
class HorizonTools : public Object {
public:
    using Body = const Ref<AITransform>&;
    using Thing = const Ref<Entity>&;

    /// The cone's whole opening, in degrees.
    const float fieldOfViewAngle;
    const float viewDistance;
    const float viewRange;

    HorizonTools(float fieldOfViewAngle, float viewDistance, float viewRange)
        : fieldOfViewAngle(fieldOfViewAngle), viewDistance(viewDistance), viewRange(viewRange) {}

    /// `yDistance` is how far above the source the target may be; below it there is no limit.
    bool TargetIsInView(Vec3 sourcePosition, Vec3 forward, Thing target, float yDistance) const;
    bool BodyIsInView(Vec3 sourcePos, Vec3 forward, Body body) const;
    /// The ray runs towards `dirTransform`, as far as the target is away. Bodies do not stop it.
    static bool HasBarrier(Vec3 sourcePosition, Thing dirTransform, Thing target);
    /// Whether a shot from `self` would miss `target`: clear only when the first thing the ray meets is the target or
    /// a part of it, and a body or an arrow stuck in it. A wall, or nothing at all, is a barrier.
    static bool HasBarrier(Thing self, Thing target);
    /// True when either of the two points tested is hidden.
    static bool BodyHasBarrier(Body self, Body body);
    static bool BodyHasBarrier(Thing self, Body body);

    bool IsSeeTargetBody(Body self, Body body) const;
    /// Looks the way that `eye` faces.
    bool IsSeeTargetBody(Body self, Thing eye, Body body) const;
    bool IsSeeTargetBody(Thing eye, Body body) const;
    bool IsSeeTarget(Body self, Thing target, float yDistance) const;
    /// Bots have a cone of their own, which heeds neither the fields nor `yDistance`.
    bool TargetIsInViewPVP(Vec3 sourcePosition, Vec3 forward, Thing target, float yDistance) const;
    /// Clear only when the ray meets a combatant's body first.
    static bool HasBarrierPvp(const Ref<AIBase>& ai, Vec3 sourcePosition, Thing target);
    bool IsSeeTargetPVP(Body self, Thing target, float yDistance) const;
    /// Defenders see all round, as far as the fields say.
    bool IsSeeTargetGVE(Body self, Body target, float yDistance) const;
};

}  // namespace game
