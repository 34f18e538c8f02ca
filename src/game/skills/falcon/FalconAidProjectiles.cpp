/*
 * Moves three kinds of projectile, a homing arrow, an eagle charging in a straight line and a
 * grenade thrown in an arc, and deals their damage. Launch must come first, since it sets the
 * flight values that Update works from and registers the projectile with the runtime state. The
 * arrow and the grenade look for hits by casting a ray along each frame's movement, while the
 * eagle gets its hits through a trigger collider. The runtime state is held weakly, so each use
 * locks it and goes without it once it is gone. A projectile unmarks the enemies it hurts there,
 * and unregisters itself on removal.
 */
#include "game/skills/falcon/FalconAidProjectiles.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"
#include "game/skills/throwing/Grenade.h"

namespace game {
namespace {

// Compared with squared lengths, so vectors of 0.01 units or shorter count as having no direction.
constexpr float kLeastSquared = 1e-4f;
constexpr float kGrenadeLift = 0.1f;
constexpr float kGrenadeStepEpsilon = 0.001f;
constexpr std::string_view kImmune = "IMMUNE";
constexpr std::string_view kTrailPath = "Effect/anqi_tuowei";

/// The living actor whose body the collider belongs to.
Ref<AIBase> ActorOn(const Ref<Collider>& collider) {
    if (!collider) return nullptr;
    const Ref<AITransform> view = collider->entity->GetInParents<AITransform>();
    const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
    // Requiring the view and the info here lets callers read AiInfo without checks of their own.
    return ai && !ai->isDead && ai->aiView && ai->AiInfo ? ai : nullptr;
}

// Reads AiInfo unchecked, so the caller must have made sure that it is set.
bool IsBoss(const AIBase& ai) { return ai.AiInfo->isBoss || ai.AiInfo->isHpBoss; }

// A trail shared by all arrows once loaded.
Weak<Entity> trailTemplate;

}  // namespace

// The actor's view must still exist, as it is used without a check; the callers here test aiView
// first. Without a chest point, the position of the view itself serves.
Vec3 FalconAidAimPoint(const AIBase& ai) {
    const Ref<AITransform> view = ai.aiView.Lock();
    return view->ChestPoint ? view->ChestPoint->Position() : view->entity->Position();
}

// The cast includes triggers so that those on the ragdoll layer can be hit; triggers on other
// layers are then dropped, or an arrow or grenade would be stopped by mere zones. Solid colliders
// stay in, whatever their layer.
List<RaycastHit> FalconAidSolidHits(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    List<RaycastHit> hits = Physics::RaycastAll(origin, direction, distance, layers, Triggers::Hit);
    hits.RemoveIf([](const RaycastHit& hit) {
        return hit.collider->IsTrigger() && hit.collider->entity->Layer() != Layer::kRagDoll;
    });
    return hits;
}

// The arrow

void FalconAidArrowItem::Launch(Vec3 origin, Vec3 direction, float speed, float damage, float maxLifetime,
                                const Ref<FalconAidRuntimeState>& runtimeState, const Ref<AIBase>& target,
                                bool recycleOnObstacleHit) {
    entity->SetPosition(origin);
    _direction = Normalized(direction);
    // A zero direction gives no facing, so the entity keeps the rotation it had.
    if (_direction != Vec3(0)) entity->SetForward(_direction);
    _speed = speed;
    _damage = damage;
    _maxLifetime = maxLifetime;
    _runtimeState = runtimeState;
    _targetRef = target;
    _recycleOnObstacleHit = recycleOnObstacleHit;
    _elapsed = 0;
    _hasHit = false;
    _buildingLayer = Layer::kBuilding;
    _groundLayer = Layer::kGround;
    if (runtimeState) runtimeState->RegisterArrow(this);
    // The template is held weakly, so it is looked up again whenever it has gone. If it can't be
    // found, the arrow flies without a trail.
    if (!trailTemplate) trailTemplate = Assets::Find<Entity>(std::string(kTrailPath));
    if (const Ref<Entity> trail = trailTemplate.Lock()) {
        // Each arrow gets its own copy as a child, which follows it without further code; the
        // shared template is left unchanged.
        const Ref<Entity> copy = Instantiate(trail, entity);
        copy->SetName("anqi_tuowei");
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalRotation(Quat());
    }
}

void FalconAidArrowItem::Update() {
    if (_hasHit) return;
    const float dt = Time::Delta();
    _elapsed += dt;
    // Age is tested before movement: with a lifetime of 3 and frames of 0.5 seconds, five updates
    // move the arrow and the sixth removes it.
    if (_elapsed >= _maxLifetime) return DestroySelf();
    // The arrow turns towards its target every frame. Once the target is dead or gone, the last
    // direction stands and the arrow flies straight on.
    if (const Ref<AIBase> target = _targetRef.Lock(); target && !target->isDead && target->aiView) {
        _direction = Normalized(FalconAidAimPoint(*target) - entity->Position());
    }
    const float step = _speed * dt;
    if (step > 0 && _direction != Vec3(0)) {
        // Casting over the whole step keeps a fast arrow from jumping through thin colliders: at
        // speed 40 and 0.05 seconds a frame, it covers 2 units at once.
        const List<RaycastHit> hits = FalconAidSolidHits(entity->Position(), _direction, step, LayerMask::All());
        if (!hits.IsEmpty()) {
            const RaycastHit& hit = hits.First();
            const Ref<AIBase> ai = ActorOn(hit.collider);
            // The enemy struck need not be the one aimed at. Dead actors come back from ActorOn as
            // null, so their bodies don't use up the arrow. Bosses are hurt like other enemies
            // here, unlike by the eagle and the grenade.
            if (ai && ai->AiInfo->aiType == AIType::Enemy) {
                ai->Hurt(_damage, nullptr, this, _direction);
                // Releases the enemy that was struck; Forget then releases the one aimed at, which
                // may be the same, so unmarking has to tolerate a repeat.
                if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnmarkTargetPending(ai);
                _hasHit = true;
                return DestroySelf();
            }
            const int layer = hit.collider->entity->Layer();
            // Without the flag, the arrow flies on through buildings and ground until it hits an
            // enemy or its lifetime ends.
            if (_recycleOnObstacleHit && (layer == _buildingLayer || layer == _groundLayer)) return DestroySelf();
        }
    }
    entity->SetPosition(entity->Position() + _direction * step);
    if (_direction != Vec3(0)) entity->SetForward(_direction);
}

// Runs from DestroySelf and again from OnDestroy. Clearing the target keeps the second run from
// unmarking it once more, while unregistering does happen twice and must accept an arrow already
// taken out.
void FalconAidArrowItem::Forget() {
    const Ref<FalconAidRuntimeState> state = _runtimeState.Lock();
    if (const Ref<AIBase> target = _targetRef.Lock(); target && state) state->UnmarkTargetPending(target);
    _targetRef = nullptr;
    if (state) state->UnregisterArrow(this);
}

void FalconAidArrowItem::DestroySelf() {
    Forget();
    entity->Destroy();
}

// Nothing stays stuck: the arrow is removed at once and no damage is dealt here.
void FalconAidArrowItem::StickToTarget(const RaycastHit&) {
    _hasHit = true;
    DestroySelf();
}

// Covers an arrow destroyed by other means than DestroySelf, which would otherwise leave its
// target marked and itself registered.
void FalconAidArrowItem::OnDestroy() { Forget(); }

// The eagle

Vec3 FalconAidEagleChargeItem::GetLaunchDirection(const Ref<AIBase>& target, Vec3 origin,
                                                  Vec3 fallbackDirection) const {
    if (target && !target->isDead && target->aiView) {
        const Vec3 offset = FalconAidAimPoint(*target) - origin;
        // An offset of (3, 0, 4) has a squared length of 25 and gives (0.6, 0, 0.8). With the
        // target practically at the origin, the offset says nothing useful, so the fallback
        // direction is tried, then the current facing.
        if (glm::dot(offset, offset) > kLeastSquared) return Normalized(offset);
    }
    if (glm::dot(fallbackDirection, fallbackDirection) > kLeastSquared) return Normalized(fallbackDirection);
    return entity->Forward();
}

void FalconAidEagleChargeItem::Launch(Vec3 origin, Vec3 direction, float speed, float chargeDistance,
                                      float chargeRadius, float damage, const Ref<FalconAidRuntimeState>& runtimeState,
                                      const Ref<AIBase>& target) {
    entity->SetPosition(origin);
    // The direction is settled once here; unlike the arrow, the eagle doesn't follow a target that
    // moves afterwards.
    _direction = GetLaunchDirection(target, origin, direction);
    entity->SetForward(_direction);
    _damage = damage;
    _speed = speed;
    _chargeDistance = chargeDistance;
    _chargeRadius = chargeRadius;
    _runtimeState = runtimeState;
    _traveled = 0;
    if (const Ref<Animator> animator = entity->GetInChildren<Animator>()) animator->Play("Base.eagle_fly");
    const Ref<CapsuleCollider> capsule = entity->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.15f, 0});
    capsule->SetRadius(0.5f);
    // The charge radius goes in as the capsule's height, which the axis setting below lays along
    // the entity's X axis. The capsule's own radius stays 0.5 whatever the charge radius is.
    capsule->SetHeight(chargeRadius);
    capsule->SetDirection(CapsuleCollider::Axis::X);
    capsule->SetTrigger(true);
    const Ref<Rigidbody> body = entity->AddComponent<Rigidbody>();
    // Update moves the eagle by setting its position, so the body is kinematic and takes no part
    // in gravity or collision forces.
    body->SetKinematic(true);
    body->useGravity = false;
    if (runtimeState) runtimeState->RegisterEagle(this);
    GameDebug::Log(
        "[FalconAid] 猛禽冲刺: origin=({}, {}, {}) dir=({}, {}, {}) speed={} distance={} radius={} damage={}", origin.x,
        origin.y, origin.z, _direction.x, _direction.y, _direction.z, speed, chargeDistance, chargeRadius, damage);
}

void FalconAidEagleChargeItem::Update() {
    if (_destroyScheduled) return;
    // The distance is tested before the step, so the last step can overshoot: with a distance of
    // 10 and steps of 4, the eagle travels 12 and is removed on the fourth update.
    if (_traveled >= _chargeDistance) return DestroySelf();
    const float step = _speed * Time::Delta();
    entity->SetForward(_direction);
    entity->SetPosition(entity->Position() + _direction * step);
    _traveled += step;
}

void FalconAidEagleChargeItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (_destroyScheduled) return;
    const Ref<AIBase> ai = ActorOn(other);
    if (!ai || ai->AiInfo->aiType != AIType::Enemy) return;
    // A boss takes no damage; the event is sent instead, and the boss stays out of the hit set.
    if (IsBoss(*ai)) return Events::Event_ArrowBeBlocked.Dispatch(std::string(kImmune));
    // An enemy may touch the capsule with several colliders, or enter it again, yet is hurt once
    // per charge.
    if (_hitSet.Contains(ai)) return;
    _hitSet.Add(ai);
    GameDebug::Log("[FalconAid] 猛禽冲刺命中: uid={} damage={} hits={}", ai->AiInfo->UID, _damage, _hitSet.Count());
    ai->Hurt(_damage, nullptr, this, _direction);
    if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnmarkTargetPending(ai);
}

bool FalconAidEagleChargeItem::HearsOf(const Collider& other) const {
    // Its hits are all of characters, whose colliders lie below their views; the ground's and the buildings' never
    // do, and theirs are the only layers that it is asked about often enough to matter.
    const int layer = other.entity->Layer();
    // The parent search runs just for ground and building colliders; on other layers the first
    // test already answers.
    return (layer != Layer::kGround && layer != Layer::kBuilding) ||
           static_cast<bool>(other.entity->GetInParents<AITransform>());
}

bool FalconAidEagleChargeItem::IsDoneWith(Entity& root) const {
    // Nothing leaves the hits once in, and a boss, which is told of at every touch, never comes in; a character's side
    // and boss flags are set as it is made. The colliders of a figure are those of the character whose view holds it.
    if (_destroyScheduled) return true;
    const Ref<AITransform> view = root.GetInParents<AITransform>();
    // Looks the character up without ActorOn, so death doesn't affect the answer, which rests on
    // side, boss flags and the hit set alone.
    const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
    return ai && ai->AiInfo && (ai->AiInfo->aiType != AIType::Enemy || (!IsBoss(*ai) && _hitSet.Contains(ai)));
}

void FalconAidEagleChargeItem::DestroySelf() {
    if (_destroyScheduled) return;
    // Set before anything else, so that further updates and trigger contacts are ignored from here
    // on.
    _destroyScheduled = true;
    GameDebug::Log("[FalconAid] 猛禽冲刺结束: traveled={} hits={}", _traveled, _hitSet.Count());
    if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnregisterEagle(this);
    entity->Destroy();
}

void FalconAidEagleChargeItem::OnDestroy() {
    if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnregisterEagle(this);
}

// The grenade

void FalconAidGrenadeItem::Launch(Vec3 startPos, Vec3 targetPos, float flightTime, float damage, float damageRadius,
                                  const Ref<FalconAidRuntimeState>& runtimeState) {
    _startPosition = startPos;
    _targetPosition = targetPos;
    _flightTime = flightTime;
    _damage = damage;
    _damageRadius = damageRadius;
    _runtimeState = runtimeState;
    _elapsed = 0;
    _exploded = _hasArrived = false;
    // The first Update casts its ray from the entity's position, so the grenade must already be at
    // its start.
    entity->SetPosition(startPos);
    if (runtimeState) runtimeState->RegisterGrenade(this);
}

void FalconAidGrenadeItem::Update() {
    // The entity outlives the explosion while its effects play, so updates keep coming and must
    // not move it.
    if (_exploded || _hasArrived) return;
    _elapsed += Time::Delta();
    // A flight time of zero or less counts as arrived, which also avoids the division.
    const float t = _flightTime > 0 ? Clamp01(_elapsed / _flightTime) : 1;
    // A sine hump is added to the straight line: zero at both ends and kArcHeight at the middle.
    // With a flight time of 2, after 0.5 seconds t is 0.25 and the lift about 0.71 of kArcHeight.
    const Vec3 next = Lerp(_startPosition, _targetPosition, t) + kUp * (kArcHeight * std::sin(kPi * t));
    const Vec3 from = entity->Position();
    const float distance = Distance(from, next);
    // Below this distance the division for the ray's direction would be unreliable or by zero, so
    // the cast is skipped.
    if (distance > kGrenadeStepEpsilon) {
        const List<RaycastHit> hits = FalconAidSolidHits(from, (next - from) / distance, distance, collisionMask);
        if (!hits.IsEmpty()) {
            // Explode takes the entity's position as the centre of the blast, so the grenade is
            // first moved to just above the point of impact.
            entity->SetPosition(hits.First().point + kUp * kGrenadeLift);
            return Explode();
        }
    }
    entity->SetPosition(next);
    if (t >= 1) {
        _hasArrived = true;
        // Rounding in the sine can leave a trace of lift at t = 1, so the exact target is set
        // before exploding.
        entity->SetPosition(_targetPosition);
        Explode();
    }
}

void FalconAidGrenadeItem::Explode() {
    if (_exploded) return;
    _exploded = true;
    const Vec3 point = entity->Position();
    // The grenade is hidden piece by piece rather than deactivated, because its particle systems
    // and the removal routine still need the entity.
    for (const Ref<MeshRenderer>& mesh : entity->GetAllInChildren<MeshRenderer>(Hidden::Include))
        mesh->SetEnabled(false);
    for (const Ref<Collider>& collider : entity->GetAllInChildren<Collider>(Hidden::Include))
        collider->SetEnabled(false);
    if (const Ref<Rigidbody> body = entity->Get<Rigidbody>()) {
        body->velocity = body->angularVelocity = Vec3(0);
        body->SetKinematic(true);
    }
    for (const Ref<ParticleSystem>& system : entity->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        // A system under an inactive parent would not show, so each node from it up to the
        // grenade's own entity is activated before playing.
        for (Ref<Entity> node = system->entity; node && node != entity; node = node->Parent()) node->SetActive(true);
        system->Play();
    }
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_grenade_blast);
    if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>()) {
        const List<Ref<AIBase>> all = actors->GetAllAiList();
        for (int index = all.Count() - 1; index >= 0; --index) {
            const Ref<AIBase>& ai = all[index];
            if (ai->isDead || !ai->aiView || !ai->AiInfo) continue;
            // Whatever is neither friend nor neutral is hurt, a wider test than the arrow's and
            // the eagle's, which ask for enemies.
            if (ai->AiInfo->aiType == AIType::Friend || ai->AiInfo->aiType == AIType::Neutral) continue;
            // Measured to the view's position, not the chest. Damage doesn't fall off: with a
            // radius of 4, an actor exactly 4 units away takes as much as one at the centre.
            if (Distance(point, ai->aiView->entity->Position()) > _damageRadius) continue;
            if (IsBoss(*ai)) {
                Events::Event_ArrowBeBlocked.Dispatch(std::string(kImmune));
                continue;
            }
            ai->Hurt(_damage, nullptr, this, Vec3(1));
            if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnmarkTargetPending(ai);
        }
    }
    if (const Ref<ThrowableItem_Grenade> item = entity->Get<ThrowableItem_Grenade>()) {
        Battlefield::PlayEffect(item->boomEffect, point, Vec3(0));
    }
    StartRoutine(RemoveLater(GetRecycleDelay()));
}

float FalconAidGrenadeItem::GetRecycleDelay() const {
    float delay = MinRecycleDelay;
    for (const Ref<ParticleSystem>& system : entity->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        // The last particle may appear as the system's duration ends and then live its longest
        // lifetime: 1.5 + 0.8 gives 2.3 seconds. Looping systems have no end to wait for and are
        // left out.
        if (!system->loop) delay = std::max(delay, system->duration + system->lifetime.max);
    }
    // The upper limit keeps a long effect from holding the grenade in the scene; without particle
    // systems the result is the minimum.
    return std::clamp(delay, MinRecycleDelay, MaxRecycleDelay);
}

Routine FalconAidGrenadeItem::RemoveLater(float seconds) {
    co_await Seconds(seconds);
    // The grenade stays registered through the wait, so the runtime state still counts it while
    // its effects play.
    if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnregisterGrenade(this);
    entity->Destroy();
}

void FalconAidGrenadeItem::OnDestroy() {
    // Needed when the entity is destroyed before the wait has ended; after a normal removal it
    // repeats the unregistering.
    if (const Ref<FalconAidRuntimeState> state = _runtimeState.Lock()) state->UnregisterGrenade(this);
}

REGISTER_CLASS(FalconAidArrowItem);
REGISTER_CLASS(FalconAidEagleChargeItem);
REGISTER_CLASS(FalconAidGrenadeItem);

}  // namespace game
