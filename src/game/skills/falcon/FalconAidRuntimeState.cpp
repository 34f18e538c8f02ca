/*
 * Runs a falcon companion from Init to removal: each frame it counts the life down, turns the body
 * towards an override point or the fight target, and lets the attack timer run. Init leaves the
 * state not ready; once MarkInitialized sets IsInit, turning, attack checks and touches take
 * effect. An exit goes through BeginExit, waits in Update while an action holds the lock, then
 * hides the view and reaches ForceEnd after a delay. Spawned projectiles and effects are held
 * weakly in lists, which ClearChildObjects empties both at Init and at the end.
 */
#include "game/skills/falcon/FalconAidRuntimeState.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/falcon/FalconAidProjectiles.h"

namespace game {
namespace {

constexpr float kForceEndSeconds = 1;
constexpr float kEffectSecondsIfUnknown = 2;
/// A look point nearer than this across the ground gives no direction to turn to.
constexpr float kLeastTurnOffsetSquared = 0.01f;
// Scales aimSpeed to degrees per second: an aimSpeed of 2 allows 200 degrees a second, so at most
// 4 degrees in a frame of 0.02 seconds.
constexpr float kDegreesPerAimSpeed = 100;

template <class T>
void DestroyAll(List<Weak<T>>& items) {
    for (int index = items.Count() - 1; index >= 0; --index) {
        if (const Ref<T> item = items[index].Lock()) item->entity->Destroy();
    }
    items.Clear();
}

template <class T>
void AddOnce(List<Weak<T>>& items, const Ref<T>& item) {
    if (item && !items.Contains(item)) items.Add(item);
}

/// The longest that a one-shot effect plays, or nothing when it has no such part.
float EffectSeconds(const Ref<Entity>& effect) {
    // Looping systems are left out because they never finish by themselves. One-shots of 0.5 +
    // 0.25 and 1 + 0 seconds give 1; an effect with loops alone gives 0, which PlayWorldEffect
    // replaces with its fallback.
    float longest = 0;
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
        if (!system->loop) longest = std::max(longest, system->duration + system->delay);
    }
    return longest;
}

}  // namespace

// Life

void FalconAidRuntimeState::Init(const Ref<FalconAid>& owner, const Ref<AIBase>& falconAI,
                                 const FalconAidRuntimeStats& stats, float duration) {
    _owner = owner;
    _falconAI = falconAI;
    Stats = stats;
    RemainingDuration = duration;
    IsInit = HasEnded = IsActionLocked = false;
    _isEnding = _isPlayingExitAnim = _waitingForTurnComplete = false;
    CheckTimer = 0;
    // Both clocks start at the current time rather than 0, so the first special attack and the
    // first normal attack each wait out a full interval.
    _lastSkillUseTime = _lastNormalAttackTime = static_cast<float>(Time::Now());
    _pendingExitReason = FalconAidEndReason::Expired;
    _overrideLookTarget.reset();
    _onTurnComplete = nullptr;
    _effectStartTemplate = nullptr;
    _effectShotTemplate = nullptr;
    ClearChildObjects();
}

void FalconAidRuntimeState::Update() {
    const float dt = Time::Delta();
    if (dt <= 0 || HasEnded) return;
    if (_isPlayingExitAnim) {
        if (!IsActionLocked) {
            _isPlayingExitAnim = false;
            HideAndScheduleForceEnd(_pendingExitReason);
        }
        return;
    }
    RemainingDuration -= dt;
    // The life runs before the IsInit test, so a companion can expire during its entrance.
    if (RemainingDuration <= 0) return BeginExit(FalconAidEndReason::Expired);
    if (!IsInit) return;
    TurnBody(dt);
    CheckTimer -= dt;
}

void FalconAidRuntimeState::TurnBody(float dt) {
    const Ref<AIBase> ai = _falconAI.Lock();
    if (!ai || !ai->aiView) return;
    const Ref<FightingController> fighting = ai->AiCtrl ? ai->AiCtrl->FightingCtrl : nullptr;
    std::optional<Vec3> point = _overrideLookTarget;
    if (!point) {
        if (!fighting) return;
        const Ref<IBiology> target = fighting->Target();
        if (!target || !target->view()) return;
        if (const Ref<AIBase> enemy = target.As<AIBase>(); enemy && enemy->isDead) return;
        point = target->view()->Position();
    }
    const Ref<Entity> body = ai->aiView->entity;
    Vec3 offset = *point - body->Position();
    offset.y = 0;
    if (glm::dot(offset, offset) > kLeastTurnOffsetSquared) {
        const Quat wanted = LookRotation(Normalized(offset));
        const Quat turned = RotateTowards(body->Rotation(), wanted, Stats.aimSpeed * kDegreesPerAimSpeed * dt);
        body->SetRotation(turned);
        // Checks the rotation after this frame's step: with the threshold of 5, a remaining angle
        // of 4 degrees already counts as facing the point.
        if (_waitingForTurnComplete && Angle(turned, wanted) < TurnCompleteThreshold) {
            _waitingForTurnComplete = false;
            // The callback is moved out and the waiting state cleared before the call, so that a
            // callback which sets a new look point does not have its own new callback wiped
            // afterwards.
            const std::function<void()> callback = std::move(_onTurnComplete);
            _onTurnComplete = nullptr;
            if (callback) callback();
        }
    } else if (_waitingForTurnComplete) {
        // A point under the companion's feet is faced from wherever it looks.
        _waitingForTurnComplete = false;
        const std::function<void()> callback = std::move(_onTurnComplete);
        _onTurnComplete = nullptr;
        if (callback) callback();
    }
    if (fighting) fighting->UpDateChestRotation(false);
}

// While an exit waits for the lock, further calls are ignored and the first reason stands.
void FalconAidRuntimeState::BeginExit(FalconAidEndReason reason) {
    if (_isEnding || HasEnded || _isPlayingExitAnim) return;
    // Dropping IsInit stops turning, attack checks and touch handling at once, while an attack
    // already under way can still finish under its lock.
    IsInit = false;
    CheckTimer = 0;
    ClearOverrideLookTarget();
    PlayStartEffect();
    if (!IsActionLocked) return HideAndScheduleForceEnd(reason);
    _isPlayingExitAnim = true;
    _pendingExitReason = reason;
}

void FalconAidRuntimeState::HideAndScheduleForceEnd(FalconAidEndReason reason) {
    if (const Ref<AIBase> ai = _falconAI.Lock(); ai && ai->aiView) ai->aiView->entity->SetActive(false);
    Delay::Seconds(kForceEndSeconds, {this, [this, reason] { ForceEnd(reason); }});
}

void FalconAidRuntimeState::ForceEnd(FalconAidEndReason) {
    if (_isEnding || HasEnded) return;
    // The flags are set before anything is removed, so that a further ForceEnd, from OnDestroy or
    // from a pending delay, returns at the guard above instead of cleaning up twice.
    _isEnding = true;
    _isPlayingExitAnim = IsInit = IsActionLocked = false;
    HasEnded = true;
    CheckTimer = 0;
    _lastSkillUseTime = _lastNormalAttackTime = 0;
    _pendingTargetUIDs.clear();
    ClearOverrideLookTarget();
    ClearChildObjects();
    if (const Ref<FalconAid> owner = _owner.Lock()) owner->ClearRuntimeState(this);
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (const Ref<AIBase> ai = _falconAI.Lock(); ai && actors) actors->RemoveRuntimeAIInstance(ai);
    _isEnding = false;
}

void FalconAidRuntimeState::OnDestroy() { ForceEnd(FalconAidEndReason::Destroyed); }

// Attack bookkeeping

bool FalconAidRuntimeState::ConsumeAttackCheck(float checkInterval) {
    if (!IsInit || HasEnded || CheckTimer > 0) return false;
    // The interval is set, not added, so an overshoot is not carried over: for an interval of 0.5,
    // a timer at -0.03 restarts at 0.5, not at 0.47.
    CheckTimer = checkInterval;
    return true;
}

void FalconAidRuntimeState::MarkTargetPending(int uid) {
    // A UID of 0 is never stored. Marks do not stack either: two attacks on one enemy share one
    // entry, and the first unmark removes it.
    if (uid != 0) _pendingTargetUIDs.insert(uid);
}

void FalconAidRuntimeState::MarkTargetPending(const Ref<AIBase>& ai) {
    if (ai && ai->AiInfo) MarkTargetPending(ai->AiInfo->UID);
}

void FalconAidRuntimeState::UnmarkTargetPending(const Ref<AIBase>& ai) {
    if (ai && ai->AiInfo) UnmarkTargetPending(ai->AiInfo->UID);
}

bool FalconAidRuntimeState::IsTargetPending(const Ref<AIBase>& ai) const {
    return ai && ai->AiInfo && _pendingTargetUIDs.contains(ai->AiInfo->UID);
}

void FalconAidRuntimeState::SetOverrideLookTarget(std::optional<Vec3> target, std::function<void()> onTurnComplete) {
    _overrideLookTarget = target;
    // Without both a point and a callback there is nothing to wait for. A callback still waiting
    // from an earlier call is replaced without being called.
    _waitingForTurnComplete = target.has_value() && static_cast<bool>(onTurnComplete);
    _onTurnComplete = std::move(onTurnComplete);
}

void FalconAidRuntimeState::ClearOverrideLookTarget() {
    _overrideLookTarget.reset();
    _onTurnComplete = nullptr;
    _waitingForTurnComplete = false;
}

// Effects and spawned objects

void FalconAidRuntimeState::SetEffectTemplates(const Ref<Entity>& start, const Ref<Entity>& shot) {
    // Null leaves the earlier template in place, so the entrance can set the start effect without
    // touching the shot effect.
    if (start) _effectStartTemplate = start;
    if (shot) _effectShotTemplate = shot;
}

void FalconAidRuntimeState::PlayWorldEffect(const Ref<Entity>& effectTemplate, std::optional<Vec3> position,
                                            std::optional<Quat> rotation, float scale) {
    const Ref<AIBase> ai = _falconAI.Lock();
    if (!effectTemplate || !ai || !ai->aiView) return;
    const Ref<Entity> view = ai->aiView->entity;
    // The effect becomes a sibling of the view, not a child, so the leave effect stays visible
    // when the view is hidden.
    const Ref<Entity> effect = Instantiate(effectTemplate, view->Parent());
    effect->SetName(effectTemplate->Name());
    effect->SetPosition(position.value_or(view->Position()));
    effect->SetRotation(rotation.value_or(Quat()));
    if (scale != 1) effect->SetLocalScale(Vec3(scale));
    RegisterEffect(effect);
    float seconds = EffectSeconds(effect);
    if (seconds <= 0) seconds = kEffectSecondsIfUnknown;
    // The effect may be destroyed earlier by ClearChildObjects, so the delay holds it weakly and
    // destroys it only if it still lives.
    Delay::Seconds(seconds, {this, [this, weak = Weak(effect)] {
                                 UnregisterEffect(weak.Lock());
                                 if (const Ref<Entity> alive = weak.Lock()) alive->Destroy();
                             }});
}

void FalconAidRuntimeState::PlayStartEffect() {
    PlayWorldEffect(_effectStartTemplate, std::nullopt, std::nullopt, 1);
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_falconAid_apear);
}

void FalconAidRuntimeState::RegisterEagle(const Ref<FalconAidEagleChargeItem>& eagle) { AddOnce(_eagles, eagle); }
void FalconAidRuntimeState::RegisterArrow(const Ref<FalconAidArrowItem>& arrow) { AddOnce(_arrows, arrow); }
void FalconAidRuntimeState::RegisterGrenade(const Ref<FalconAidGrenadeItem>& grenade) { AddOnce(_grenades, grenade); }
void FalconAidRuntimeState::RegisterEffect(const Ref<Entity>& effect) { AddOnce(_effects, effect); }

void FalconAidRuntimeState::ClearChildObjects() {
    if (const Ref<Entity> detector = _touchDetector.Lock()) detector->Destroy();
    _touchDetector = nullptr;
    // Each projectile unregisters as it goes, so walk copies.
    List<Weak<FalconAidEagleChargeItem>> eagles = _eagles;
    List<Weak<FalconAidArrowItem>> arrows = _arrows;
    List<Weak<FalconAidGrenadeItem>> grenades = _grenades;
    List<Weak<Entity>> effects = _effects;
    _eagles.Clear();
    _arrows.Clear();
    _grenades.Clear();
    _effects.Clear();
    DestroyAll(eagles);
    DestroyAll(arrows);
    DestroyAll(grenades);
    for (const Weak<Entity>& effect : effects) {
        if (const Ref<Entity> alive = effect.Lock()) alive->Destroy();
    }
}

// Touch

void FalconAidRuntimeState::SetupTouchDetector(float radius) {
    if (_touchDetector) return;
    const Ref<Entity> detector = Entity::Create("TouchDetector", entity);
    detector->SetLocalPosition(Vec3(0));
    const Ref<SphereCollider> sphere = detector->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(true);
    // The hit parts of characters lie on a target layer, which meets a trigger without a body; a body would have the
    // sphere swept against everything around it each frame.
    detector->AddComponent<FalconAidTouchTrigger>();
    _touchDetector = detector;
}

void FalconAidRuntimeState::OnTouchCollider(const Ref<Collider>& other) {
    if (!IsInit || HasEnded || _isPlayingExitAnim || !other) return;
    // A touched body part leads up to its character's view and from there to the actor. A collider
    // outside such a view, or a dead actor, is ignored.
    const Ref<AITransform> view = other->entity->GetInParents<AITransform>();
    const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
    if (!ai || ai->isDead || !ai->AiInfo) return;
    // Every type but Friend and Neutral ends the companion, which is a looser test than the exact
    // Enemy type that the tasks ask for when they pick a target.
    if (ai->AiInfo->aiType == AIType::Friend || ai->AiInfo->aiType == AIType::Neutral) return;
    BeginExit(FalconAidEndReason::TouchedEnemy);
}

void FalconAidTouchTrigger::Start() {
    if (const Ref<SphereCollider> sphere = entity->Get<SphereCollider>()) sphere->SetTrigger(true);
    _runtimeState = entity->GetInParents<FalconAidRuntimeState>();
}

void FalconAidTouchTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<FalconAidRuntimeState> state = _runtimeState.Lock();
    if (state && !state->HasEnded && state->IsInit) state->OnTouchCollider(other);
}

bool FalconAidTouchTrigger::HearsOf(const Collider& other) const {
    return characters_.Holds(*other.entity, KindMemo<AITransform>::Reach::Up);
}

// The description is one static object, built on first use and shared by all triggers, so the
// returned pointer stays valid after a trigger is gone.
const ITriggerListener::Hearing* FalconAidTouchTrigger::Heard() const {
    // A collider of a character's view, or of something below it.
    static const Hearing characters{
        .mayHear = [](const Collider& other) { return static_cast<bool>(other.entity->GetInParents<AITransform>()); }};
    return &characters;
}

REGISTER_CLASS(FalconAidRuntimeState);
REGISTER_CLASS(FalconAidTouchTrigger);

}  // namespace game
