/*
 * Moves the three projectiles of the arrow skills and decides what they hit. Each is set up by one
 * Init call after being added to its entity, then drives itself from Update: it moves, casts rays
 * along its course for scenery or units, and calls Hurt on what it reaches. The lists of units
 * already hit keep one projectile from hurting the same unit twice. The homing arrows also share a
 * static list of claimed targets, which each arrow must give back when it changes target or ends.
 */
#include "game/skills/rogue/ArrowSkillItems.h"

#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/rogue/RogueWorld.h"

namespace game {
namespace {

constexpr float kPierceLife = 3;
constexpr float kRicochetVanish = 0.5f;
constexpr float kRicochetLookAhead = 2;
constexpr Vec3 kAim{0, 1.2f, 0};
constexpr float kTrackingLife = 10;
constexpr float kTrackingVanish = 0.1f;
const Vec3 kHurtVelocity{1, 1, 1};

// An expired entry locks to null and so would equal a null unit. That is why IsTargetClaimed tests
// its argument before asking.
bool Contains(const List<Weak<AIBase>>& list, const Ref<AIBase>& ai) {
    return list.Any([&](const Weak<AIBase>& each) { return each.Lock() == ai; });
}

bool IsScenery(int layer) { return layer == Layer::kGround || layer == Layer::kBuilding; }

}  // namespace

// The piercing bolt

void PierceItem::Init(Vec3 direction, float flySpeed, float hurt, int pierces, const Ref<AIBase>& ai) {
    aiFrom = ai;
    dir = Normalized(direction);
    damage = hurt;
    speed = flySpeed;
    count = pierces;
    if (Length(dir) > 0) entity->SetRotation(LookRotation(dir));
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    ragDollLayer = Layer::kRagDoll;
    // A bolt that meets nothing is still removed after three seconds.
    entity->DestroyAfter(kPierceLife);
}

// The ray is cast before the move and covers exactly this frame's step, so a fast bolt cannot jump
// over a thin body. At speed 30 and a 0.02 s frame it checks 0.6 units and then moves 0.6.
void PierceItem::Update() {
    if (isStopped) return;
    const float step = speed * Time::Delta();
    CheckCollision(step);
    if (!isStopped) entity->SetPosition(entity->Position() + dir * step);
}

void PierceItem::CheckCollision(float step) {
    if (step <= 0 || Length(dir) == 0) return;
    for (const RaycastHit& hit : Physics::RaycastAll(entity->Position(), dir, step)) {
        const int layer = hit.entity->Layer();
        // Ground and buildings end the bolt however many pierces are left.
        if (layer == groundLayer || layer == buildingLayer) return End();
        if (layer != ragDollLayer) continue;
        const Ref<AIBase> ai = RogueWorld::UnitOn(hit.entity);
        // A corpse, the spared enemy or a rag-doll collider without a unit costs no pierce, and
        // the bolt flies on.
        if (!ai || ai->isDead || ai == aiFrom.Lock()) {
            if (count < 0) return End();
            continue;
        }
        // One body can be met through several colliders or in several frames, but it is hurt and
        // counted once.
        if (Contains(hitObjects, ai)) continue;
        ai->Hurt(damage, nullptr, this, kHurtVelocity);
        GameDebug::Log("The piercing bolt deals {}", damage);
        hitObjects.Add(ai);
        // The hurt may have ended the battle and removed the bolt.
        if (!entity) return;
        // The count is of enemies passed through, so one more than that is hurt: a count of 2 goes
        // 1, 0, -1 and the bolt ends on its third enemy, while a count of 0 ends it on the first.
        if (--count < 0) return End();
    }
}

void PierceItem::End() {
    isStopped = true;
    entity->Destroy();
}

// The ricochet disc

void RicochetSkillItem::Init(float flySpeed, int baseCount, int killBonus, float hurt, float radius,
                             const Ref<AIBase>& ai) {
    speed = flySpeed;
    currentCount = baseCount;
    addDamage = killBonus;
    damage = hurt;
    searchRadius = radius;
    fromAI = ai;
    up = kAim;
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    // The search reads the radius, the spared unit and the aim offset, so it comes after they are
    // set. If it finds no one, the disc starts to vanish at once.
    FindNextTarget();
    isInit = true;
}

void RicochetSkillItem::Update() {
    if (!isInit || currentCount <= 0 || vanishing) return;
    const Ref<AIBase> target = currentTarget.Lock();
    // A target that has lost its view is dropped for another, or the disc would hang in the air for ever.
    if (target && !target->view()) currentTarget = nullptr;
    currentTarget ? MoveToTarget() : FindNextTarget();
}

// Picks the nearest hostile unit that is in reach, visible and not yet hit, leaving out the one
// the disc sprang from. With equal distances the unit met first in the backward walk stays.
void RicochetSkillItem::FindNextTarget() {
    currentTarget = nullptr;
    const Vec3 here = entity->Position();
    const Ref<AIBase> from = fromAI.Lock();
    Ref<AIBase> best;
    float bestDistance = 0;
    const List<Ref<AIBase>> units = RogueWorld::Units();
    for (int index = units.Count() - 1; index >= 0; --index) {
        const Ref<AIBase>& ai = units[index];
        if (!RogueWorld::IsHostile(ai) || ai == from || Contains(hitTargets, ai)) continue;
        const float distance = Distance(RogueWorld::PositionOf(ai), here);
        // Visibility is tested last, so the line check is spent only on units nearer than the best
        // so far.
        if ((best && distance >= bestDistance) || distance > searchRadius || !CheckVisibility(ai)) continue;
        best = ai;
        bestDistance = distance;
    }
    if (!best) return Vanish();
    currentTarget = best;
    const Vec3 toward = Normalized(RogueWorld::PositionOf(best) - here);
    if (Length(toward) > 0) entity->SetRotation(LookRotation(toward));
}

// Steers afresh at the target's present position each frame, so the disc follows a moving enemy.
// The aim point lies 1.2 above the unit's position.
void RicochetSkillItem::MoveToTarget() {
    const Ref<AIBase> target = currentTarget.Lock();
    if (!target || !target->view()) return;
    const Vec3 aim = RogueWorld::PositionOf(target) + up;
    const Vec3 dir = Normalized(aim - entity->Position());
    entity->SetPosition(entity->Position() + dir * (speed * Time::Delta()));
    if (Length(dir) > 0) {
        // The look-ahead starts from the new position and is always 2 units long, whatever the
        // frame time. Scenery within it ends the disc before the distance to the target is looked
        // at.
        for (const RaycastHit& hit : Physics::RaycastAll(entity->Position(), dir, kRicochetLookAhead)) {
            if (IsScenery(hit.entity->Layer())) return Vanish();
        }
    }
    if (Distance(entity->Position(), aim) <= HitDistance) HitTarget();
}

void RicochetSkillItem::HitTarget() {
    const Ref<AIBase> target = currentTarget.Lock();
    if (!target) return;
    target->Hurt(damage, nullptr, this, kHurtVelocity);
    // Death is read after the hurt, so it tells whether the target is dead once this blow has
    // landed.
    const bool killed = target->isDead;
    AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_trackingArrow_hit);
    hitTargets.Add(target);
    currentTarget = nullptr;
    // The hurt can take the disc's own entity away, and everything below needs it.
    if (!entity) return;
    if (killed) {
        // The bonus adds up and counts from the next hit on: with damage 10 and a bonus of 5, a
        // kill makes it 15 and another 20. A hit that does not kill leaves it alone.
        damage += static_cast<float>(addDamage);
        GameDebug::Log("The disc killed; it now deals {}", damage);
    }
    // Each hit uses one count, so a disc that starts with 3 hurts at most three enemies and
    // vanishes on the third.
    if (--currentCount < 1) return Vanish();
    FindNextTarget();
}

// The line is checked from the disc itself to the aim point. Without a camera the picture test is
// skipped and the line alone decides.
bool RicochetSkillItem::CheckVisibility(const Ref<AIBase>& ai) const {
    if (!ai || !ai->view()) return false;
    const Ref<Camera> camera = RogueWorld::WorldCamera();
    if (camera && !RogueWorld::InPicture(camera, RogueWorld::PositionOf(ai))) return false;
    return RogueWorld::ClearLine(entity->Position(), RogueWorld::PositionOf(ai) + up);
}

// The flag stops Update at once, so the disc rests where it is for the half second until it is
// removed.
void RicochetSkillItem::Vanish() {
    if (vanishing) return;
    vanishing = true;
    entity->DestroyAfter(kRicochetVanish);
}

// The homing arrow

void TrackingArrowItem::Init(Vec3 initialDir, float flySpeed, float hurt, float range, float straightDistance,
                             const Ref<AIBase>& preferred) {
    speed = flySpeed;
    damage = hurt;
    searchRange = range;
    straightFlyDistance = Max(straightDistance, 0);
    // Unlike the other two projectiles, which spare the unit they are given, this one tries it
    // first as a target.
    fromAI = preferred;
    currentDirection = Normalized(initialDir);
    traveledDistance = 0;
    if (Length(currentDirection) > 0) entity->SetRotation(LookRotation(currentDirection));
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    trackingState = TrackingState::Straight;
    FindTarget();
    // With no straight stretch and a target already claimed, the arrow homes from its first frame.
    // Otherwise Update makes the change once both conditions hold.
    if (straightFlyDistance == 0 && currentTarget) trackingState = TrackingState::Homing;
    isInit = true;
    entity->DestroyAfter(kTrackingLife);
}

bool TrackingArrowItem::IsTargetClaimed(const Ref<AIBase>& target) {
    return target && Contains(s_claimedTargets, target);
}

// The old claim is given back first, so an arrow never holds more than one.
void TrackingArrowItem::ClaimTarget(const Ref<AIBase>& target) {
    ReleaseTarget();
    currentTarget = target;
    if (target) s_claimedTargets.Add(target);
}

void TrackingArrowItem::ReleaseTarget() {
    if (const Ref<AIBase> target = currentTarget.Lock()) {
        const int index = s_claimedTargets.FindIndex([&](const Weak<AIBase>& each) { return each.Lock() == target; });
        if (index >= 0) s_claimedTargets.RemoveAt(index);
    }
    // A target that no longer exists cannot be matched by the lookup above, so expired claims are
    // swept out here, whichever arrow made them.
    s_claimedTargets.RemoveIf([](const Weak<AIBase>& each) { return !each; });
    currentTarget = nullptr;
}

// The arrow's own claim is dropped first, or its present target would look taken. The preferred
// unit wins over nearer ones if it qualifies; failing that, the nearest free enemy is claimed.
// When there is none the arrow stays without a target, and Update searches again each frame while
// it flies straight.
void TrackingArrowItem::FindTarget() {
    ReleaseTarget();
    const Vec3 here = entity->Position();
    const Ref<AIBase> preferred = fromAI.Lock();
    if (RogueWorld::IsStanding(preferred) && !Contains(hitTargets, preferred) && !IsTargetClaimed(preferred) &&
        Distance(RogueWorld::PositionOf(preferred), here) <= searchRange && CheckVisibility(preferred)) {
        return ClaimTarget(preferred);
    }
    Ref<AIBase> best;
    float bestDistance = 0;
    const List<Ref<AIBase>> units = RogueWorld::Units();
    for (int index = units.Count() - 1; index >= 0; --index) {
        const Ref<AIBase>& ai = units[index];
        if (!RogueWorld::IsHostile(ai) || ai == preferred || Contains(hitTargets, ai) || IsTargetClaimed(ai)) continue;
        const float distance = Distance(RogueWorld::PositionOf(ai), here);
        if (distance > searchRange || (best && distance >= bestDistance) || !CheckVisibility(ai)) continue;
        best = ai;
        bestDistance = distance;
    }
    if (best) ClaimTarget(best);
}

// Sight is judged from the camera, not from the arrow: the head must be in the picture with a
// clear line to it. Without a camera nothing counts as visible, so no target is found.
bool TrackingArrowItem::CheckVisibility(const Ref<AIBase>& ai) const {
    const Ref<Camera> camera = RogueWorld::WorldCamera();
    if (!ai || !ai->view() || !camera) return false;
    const Vec3 aim = RogueWorld::HeadOf(ai);
    return RogueWorld::InPicture(camera, aim) && RogueWorld::ClearLine(camera->entity->Position(), aim);
}

void TrackingArrowItem::Update() {
    if (!isInit || isDestroying) return;
    const Vec3 before = entity->Position();
    if (trackingState == TrackingState::Homing) {
        const Ref<AIBase> target = currentTarget.Lock();
        // A target that no longer stands is released in the same frame. The distance flown is not
        // reset, so an arrow past its straight stretch homes again as soon as it claims another.
        if (!RogueWorld::IsStanding(target)) {
            ReleaseTarget();
            trackingState = TrackingState::Straight;
            MoveStraight();
        } else {
            TrackTarget();
        }
    } else {
        if (!currentTarget) FindTarget();
        MoveStraight();
        if (currentTarget && traveledDistance >= straightFlyDistance) trackingState = TrackingState::Homing;
    }
    // Tracking may already have hit and begun to destroy the arrow. If not, the whole stretch
    // flown this frame is checked for anything in between.
    if (entity && !isDestroying) CheckCollision(before, entity->Position());
}

void TrackingArrowItem::MoveStraight() {
    const float step = speed * Time::Delta();
    entity->SetPosition(entity->Position() + currentDirection * step);
    traveledDistance += step;
}

void TrackingArrowItem::TrackTarget() {
    const Ref<AIBase> target = currentTarget.Lock();
    if (!target || !target->view()) return;
    const Vec3 aim = RogueWorld::HeadOf(target);
    const Vec3 desired = Normalized(aim - entity->Position());
    const float distance = Distance(entity->Position(), aim);
    // Inside 5 units the turn rate grows in a straight line from 1 to 10 times: at distance 5 it
    // is 1, at 2.5 it is 10 - 9 * 0.5 = 5.5, and at 0 it is 10.
    const float boost =
        distance < TurnBoostDistance
            ? MaxTurnSpeedMultiplier - (MaxTurnSpeedMultiplier - 1) * Min(distance / TurnBoostDistance, 1.0f)
            : 1;
    // The fraction is how much of the turn is made this frame, and 1 is the whole of it. With a
    // base of 5 and a 0.02 s frame, a boost of 5.5 gives 0.55. The cap keeps a long frame from
    // turning past the target.
    const float fraction = Min(boost * baseTurnSpeed * Time::Delta(), 1.0f);
    if (Length(desired) > 0 && Length(currentDirection) > 0) {
        currentDirection = Normalized(Slerp(currentDirection, desired, fraction));
    } else if (Length(desired) > 0) {
        currentDirection = desired;
    }
    if (Length(currentDirection) > 0) entity->SetRotation(LookRotation(currentDirection));
    const float step = speed * Time::Delta();
    entity->SetPosition(entity->Position() + currentDirection * step);
    traveledDistance += step;
    if (Distance(entity->Position(), aim) <= HitDistance) HitTarget(target);
}

// Takes the first hit that counts and stops there. Any living hostile in the way is struck, not
// just the claimed one, while scenery destroys the arrow without hurting anyone.
void TrackingArrowItem::CheckCollision(Vec3 previous, Vec3 current) {
    if (isDestroying) return;
    const Vec3 path = current - previous;
    const float length = Length(path);
    if (length <= 0) return;
    for (const RaycastHit& hit : Physics::RaycastAll(previous, path / length, length)) {
        if (IsScenery(hit.entity->Layer())) return DestroyArrow();
        const Ref<AIBase> ai = RogueWorld::UnitOn(hit.entity);
        if (!ai || ai->isDead || Contains(hitTargets, ai) || !RogueWorld::IsHostile(ai)) continue;
        return HitTarget(ai);
    }
}

void TrackingArrowItem::HitTarget(const Ref<AIBase>& target) {
    if (!target || isDestroying) return;
    hitTargets.Add(target);
    // The arrow is ended before the hurt, so that nothing the hurt sets off can make it strike
    // again, and its claim is already free.
    DestroyArrow();
    target->Hurt(damage, nullptr, this, currentDirection);
    GameDebug::Log("A homing arrow deals {}", damage);
    AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_trackingArrow_hit);
}

void TrackingArrowItem::DestroyArrow() {
    if (isDestroying) return;
    isDestroying = true;
    // The claim is given back now rather than when the entity goes 0.1 s later, so another arrow
    // can take the enemy at once.
    ReleaseTarget();
    entity->DestroyAfter(kTrackingVanish);
}

REGISTER_CLASS(PierceItem);
REGISTER_CLASS(RicochetSkillItem);
REGISTER_CLASS(TrackingArrowItem);

}  // namespace game
