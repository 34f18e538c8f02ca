/*
 * Answers whether a looker can see a target by first testing positions, then casting a physics ray
 * for whatever stands between. The IsSee methods join the two with a short-circuit: a target that
 * is null, out of range or out of the cone is refused before the ray code runs, and some of that
 * code counts on this. Results are worked out afresh from current positions and nothing is stored.
 * What a ray that meets nothing means differs by method: clear in the position form of
 * `HasBarrier`, blocked in the entity form and for PVP.
 */
#include "game/ai/tasks/HorizonTools.h"

#include "engine/physics/Physics.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/core/ConstKey.h"

namespace game {

namespace {

constexpr float kBodyHeightLimit = 3;

struct SightCone {
    float degrees, reach, height;

    bool Holds(Vec3 from, Vec3 forward, const Ref<Entity>& target) const {
        if (!target) return false;
        const Vec3 offset = target->Position() - from;
        // Range uses the full offset, the angle only its level part. With 90 degrees, a forward of
        // (0,0,1) and an offset of (3,2,4), the range is about 5.4 and the angle about 37, under
        // 45, so it holds; (4,2,3) gives about 53 and fails.
        return Length(offset) < reach && Angle(forward, Vec3(offset.x, 0, offset.z)) < degrees / 2 &&
               offset.y <= height;
    }
};

/// Rays start clear of the looker's own head.
Vec3 BeforeFace(const AITransform& looker) {
    constexpr float kClearance = 0.5f;
    return looker.HeadPoint->Position() + looker.entity->Forward() * kClearance;
}

Ref<Entity> HeadOf(const AITransform& body) { return body.humanHead ? Ref<Entity>(body.humanHead->entity) : nullptr; }

bool IsEitherHidden(Vec3 from, const Ref<Entity>& first, const Ref<Entity>& second, const Ref<Entity>& body) {
    // A point the body lacks is skipped and does not count as hidden. The body is passed as the
    // target, so a hit on its own parts is no barrier.
    return (first && HorizonTools::HasBarrier(from, first, body)) ||
           (second && HorizonTools::HasBarrier(from, second, body));
}

}  // namespace

bool HorizonTools::TargetIsInView(Vec3 sourcePosition, Vec3 forward, Thing target, float yDistance) const {
    return SightCone{fieldOfViewAngle, viewDistance, yDistance}.Holds(sourcePosition, forward, target);
}

bool HorizonTools::BodyIsInView(Vec3 sourcePos, Vec3 forward, Body body) const {
    return body && TargetIsInView(sourcePos, forward, body->HeadPoint, kBodyHeightLimit);
}

bool HorizonTools::HasBarrier(Vec3 sourcePosition, Thing dirTransform, Thing target) {
    if (!target) return true;
    const RaycastHit hit = Physics::Raycast(sourcePosition, dirTransform->Position() - sourcePosition,
                                            Distance(sourcePosition, target->Position()));
    // Only the first hit is judged, and no hit at all means a clear way.
    return hit && !hit.entity->GetInParents<AITransform>() && !hit.entity->IsWithin(target);
}

bool HorizonTools::HasBarrier(Thing self, Thing target) {
    constexpr float kReach = 1000;
    if (!self || !target) return true;
    const RaycastHit hit = Physics::Raycast(self->Position(), target->Position() - self->Position(), kReach);
    if (!hit) return true;
    const bool struck = hit.entity->tag == ConstKey::Tag_Fire_Arrow || hit.entity->GetInParents<AITransform>();
    return !struck || !hit.entity->IsWithin(target);
}

// Null on either side gives false, meaning not hidden, so callers must refuse a null body
// themselves; the cone test does it for them.
bool HorizonTools::BodyHasBarrier(Body self, Body body) {
    return self && body && IsEitherHidden(BeforeFace(*self), body->RightHandPoint, HeadOf(*body), body->entity);
}

bool HorizonTools::BodyHasBarrier(Thing self, Body body) {
    return self && body && IsEitherHidden(self->Position(), HeadOf(*body), body->RealBackPoint, body->entity);
}

bool HorizonTools::IsSeeTargetBody(Body self, Body body) const {
    return BodyIsInView(self->HeadPoint->Position(), self->entity->Forward(), body) && !BodyHasBarrier(self, body);
}

bool HorizonTools::IsSeeTargetBody(Body self, Thing eye, Body body) const {
    // The eye lends only its direction: the cone still starts at the head and the rays before the
    // face.
    return self && eye && BodyIsInView(self->HeadPoint->Position(), eye->Forward(), body) &&
           !BodyHasBarrier(self, body);
}

bool HorizonTools::IsSeeTargetBody(Thing eye, Body body) const {
    return eye && BodyIsInView(eye->Position(), eye->Forward(), body) && !BodyHasBarrier(eye, body);
}

bool HorizonTools::IsSeeTarget(Body self, Thing target, float yDistance) const {
    // Cone and ray share this start, half a unit ahead of the head.
    const Vec3 from = BeforeFace(*self);
    return TargetIsInView(from, self->entity->Forward(), target, yDistance) && !HasBarrier(from, target, target);
}

bool HorizonTools::TargetIsInViewPVP(Vec3 sourcePosition, Vec3 forward, Thing target, float) const {
    constexpr SightCone kBotSight{45, 1000, 50};
    return kBotSight.Holds(sourcePosition, forward, target);
}

bool HorizonTools::HasBarrierPvp(const Ref<AIBase>&, Vec3 sourcePosition, Thing target) {
    // The ray has no end, but whatever it meets first nearly always lies before the point it aims at, inside the
    // target's own body: a short ray finds that at a fraction of the cost of one that crosses the whole map.
    constexpr float kPastTheTarget = 1;
    const Vec3 way = target->Position() - sourcePosition;
    RaycastHit hit = Physics::Raycast(sourcePosition, way, Length(way) + kPastTheTarget);
    // Cast only when the short ray met nothing. A hit on the short ray would also be the long
    // ray's first hit, so the answer is the same either way.
    if (!hit) hit = Physics::Raycast(sourcePosition, way);
    return !hit || !hit.entity->GetInParents<IRoleView>();
}

bool HorizonTools::IsSeeTargetPVP(Body self, Thing target, float yDistance) const {
    const Vec3 from = self->EyePoint->Position();
    return TargetIsInViewPVP(from, self->entity->Forward(), target, yDistance) && !HasBarrierPvp(nullptr, from, target);
}

bool HorizonTools::IsSeeTargetGVE(Body self, Body target, float) const {
    if (!self || !target || !self->HeadPoint || !target->HeadPoint) return false;
    const Vec3 head = self->HeadPoint->Position();
    const Vec3 way = Normalized(target->HeadPoint->Position() - head);
    constexpr float kClearance = 0.5f;
    // Steps towards the target, not along the looker's forward, because the target may stand
    // behind him.
    const Vec3 from = head + way * kClearance;
    return Distance(from, target->entity->Position()) < viewDistance &&
           !HasBarrier(from, target->HeadPoint.Lock(), target->entity);
}

}  // namespace game
