// The companion's fight: the decision loop, the normal attack and the three special attacks.

#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/fx/EnemyMissiles.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/eagle/Eagle.h"
#include "game/skills/falcon/FalconAidProjectiles.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"
#include "game/skills/falcon/FalconAidTasks.h"

namespace game::tasks {
namespace {

// Passed to the state's attack check, which spaces the decisions; the attacks' own intervals are
// tested on top of it.
constexpr float kDecisionSeconds = 0.5f;
constexpr float kSpawnHeight = 1.5f;
constexpr float kEagleLaunchHeight = 1.4f;
constexpr float kShotEffectAhead = 1.5f;
// The fallbacks stand in for an animation length when nothing could be played, so the delays and
// the final unlock still run.
constexpr float kNormalFallback = 0.2f;
constexpr float kSpecialFallback = 0.5f;
constexpr float kLeastRest = 0.01f;

constexpr std::string_view kArrowPath = "AIWeapon/Arrow";
constexpr std::string_view kGrenadePath = "Effect/ThrowableItem_Grenade";
constexpr std::string_view kEaglePath = "OtherPrefab/Eagle";

// Delayed callbacks test this first, because the companion may have ended or been destroyed while
// they waited.
bool Alive(const Ref<FalconAidRuntimeState>& state) { return state && !state->IsDestroyed() && !state->HasEnded; }

/// A living enemy with a view and a record that no attack is on its way to.
bool IsFreeEnemy(const Ref<AIBase>& ai, const FalconAidRuntimeState& state) {
    return ai && !ai->isDead && ai->aiView && ai->AiInfo && ai->AiInfo->aiType == AIType::Enemy &&
           !state.IsTargetPending(ai);
}

// The cache is weak and does not own the template. One that was released, or that was not found,
// is looked up again on the next call, and the result can be null.
Ref<Entity> LoadOnce(Weak<Entity>& cache, std::string_view path) {
    if (!cache) cache = Assets::Find<Entity>(std::string(path));
    return cache.Lock();
}

float Now() { return static_cast<float>(Time::Now()); }

}  // namespace

void FalconAidAttackSchedule::Describe(Fields& fields) {
    FIELDS(arrowSpeed, arrowMaxLifetime, grenadeFlyTime, grenadeThrowRatio, grenadeCollisionMask, FireRatio,
           attackRecoveryDelay, scatterArrowEffectScale, scatterConeAngle, eagleFlyRatio, eagleFlySpeed,
           lineOfSightMask, normalAttackOnly);
    OPTIONAL_FIELDS(effectShotTemplate, effectDashTemplate);
}

// Deciding

TaskStatus FalconAidAttackSchedule::OnUpdate() {
    const Ref<FalconAidRuntimeState> state = GetRuntimeState();
    // The task fails until the state has been set up, as its values are not there to fight with
    // before that.
    if (!state || !state->IsInit) return TaskStatus::Failure;
    if (!_effectsInjected) {
        if (effectShotTemplate) state->SetEffectTemplates(nullptr, effectShotTemplate);
        _effectsInjected = true;
        LoadAhead();
    }
    // The lock is tested first, so no attack check is consumed while an action runs. The action's
    // last callback takes the lock off, and the loop decides again from there.
    if (state->IsActionLocked || !state->ConsumeAttackCheck(kDecisionSeconds)) return TaskStatus::Running;
    const Ref<FightingController> fighting = AiCtrl ? AiCtrl->FightingCtrl : nullptr;
    if (const Ref<AIBase> target = LiveTarget()) {
        // A target that already has an attack coming is given up for a free one, which is attacked
        // at a later decision. If there is no free one, the fight goes on against the old target.
        if (state->IsTargetPending(target) && TryFindNewTarget(state)) return TaskStatus::Running;
        const float now = Now();
        // The special attacks come first. When none of them can start, the same decision falls
        // through to the normal attack. Each cool-down is marked only after its attack has
        // started, so a refused attempt costs nothing.
        if (!normalAttackOnly && state->CanUseSkill(now) && TryRandomSubSkill(state)) {
            state->MarkSkillUsed(now);
        } else if (state->CanNormalAttack(now) && TryNormalAttack(state)) {
            state->MarkNormalAttack(now);
        }
        return TaskStatus::Running;
    }
    // A dead or missing target is cleared before the search, so the controller does not hold on to
    // it if nobody is found.
    if (fighting) fighting->SetTarget(nullptr);
    TryFindNewTarget(state);
    return TaskStatus::Running;
}

/// What the attacks load on their first use is loaded as the companion begins to fight, so that no attack waits in
/// the middle of the fight for a template or a sound to be read and unpacked.
void FalconAidAttackSchedule::LoadAhead() const {
    LoadOnce(_cachedArrowTemplate, kArrowPath);
    AudioController& audio = AudioController::Instance();
    audio.GetAudioClip(AudioName::Battle_Fire_CompositeBow);
    // The eagle, the grenade and their sounds belong to the special attacks, which this setting
    // turns off.
    if (normalAttackOnly) return;
    LoadOnce(_cachedEagleTemplate, kEaglePath);
    LoadOnce(_cachedGrenadeTemplate, kGrenadePath);
    for (const AudioName sound :
         {AudioName::ui_skill_eagle, AudioName::sfx_skill_falconAid_scatterArrow, AudioName::sfx_skill_grenade_blast}) {
        audio.GetAudioClip(sound);
    }
}

Ref<AIBase> FalconAidAttackSchedule::LiveTarget() const {
    if (!AiCtrl || !AiCtrl->FightingCtrl) return nullptr;
    const Ref<AIBase> target = AiCtrl->FightingCtrl->Target().As<AIBase>();
    return target && !target->isDead ? target : nullptr;
}

bool FalconAidAttackSchedule::TryFindNewTarget(const Ref<FalconAidRuntimeState>& state) {
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!owner || !owner->aiView || !AiCtrl || !AiCtrl->FightingCtrl) return false;
    // Enemies with an attack on its way are filtered out, so this finds a fresh target or none. On
    // failure the current target stays as it was.
    const Ref<AIBase> best =
        NearestVisibleEnemy(owner->aiView->entity->Position(), state->Stats.detectRadius, lineOfSightMask,
                            [&state](const Ref<AIBase>& ai) { return state->IsTargetPending(ai); });
    if (!best) return false;
    AiCtrl->FightingCtrl->SetTarget(best);
    return true;
}

bool FalconAidAttackSchedule::TryRandomSubSkill(const Ref<FalconAidRuntimeState>& state) {
    using Attack = bool (FalconAidAttackSchedule::*)(const Ref<FalconAidRuntimeState>&);
    Attack attacks[] = {&FalconAidAttackSchedule::TryEagleCharge, &FalconAidAttackSchedule::TryScatterArrow,
                        &FalconAidAttackSchedule::TryThrowGrenade};
    // Shuffles the three attacks in place: slot 2 is swapped with a slot from 0 to 2, then slot 1
    // with slot 0 or 1. Each attack therefore appears once in the order that is tried.
    for (int n = 3; n >= 2; --n) std::swap(attacks[n - 1], attacks[Random::Range(0, n)]);
    for (const Attack attack : attacks) {
        // An attack that returns false must not have locked or marked anything, because the next
        // one is tried at once.
        if ((this->*attack)(state)) return true;
    }
    return false;
}

// The normal attack

bool FalconAidAttackSchedule::TryNormalAttack(const Ref<FalconAidRuntimeState>& state) {
    GameDebug::Log("[FalconAid]攻击 尝试普通攻击");
    const Ref<AIBase> target = LiveTarget();
    if (!target || !target->aiView) return false;
    // The aim is fixed here, before the draw; the arrow leaves for this point even if the target
    // moves in the meantime.
    const Vec3 aim = FalconAidAimPoint(*target);
    state->SetActionLocked(true);
    state->MarkTargetPending(target);
    const float multiplier = state->Stats.normalAttackSpeedMultiplier;
    const float length = TryPlayAnim(AIAnimType::Attack, "falcon_attack1", kNormalFallback, true);
    if (AiCtrl && AiCtrl->AnimCtrl) AiCtrl->AnimCtrl->SetSpeedScale(multiplier);
    // The delay shrinks with the faster animation: 1.0 second at a multiplier of 2 takes 0.5
    // seconds, so release and recovery stay in step with the picture.
    SpawnArrow(state, aim, state->Stats.normalDamage, length / multiplier, target, multiplier);
    return true;
}

void FalconAidAttackSchedule::SpawnArrow(const Ref<FalconAidRuntimeState>& state, Vec3 to, float damage, float delay,
                                         const Ref<AIBase>& target, float multiplier) {
    // The time is split at the release: with 0.5 seconds and a FireRatio of 0.4 the arrow leaves
    // after 0.2, and recovery starts 0.3 later.
    const float fire = FireRatio * delay;
    const float rest = delay - fire;
    const Ref<FalconAidAttackSchedule> self = this;
    // The task is held strongly so it outlives the wait. The state and the target are held weakly,
    // so a pending shot does not keep a finished companion or a removed enemy in memory.
    Delay::Seconds(
        fire, {self, [self, weakState = Weak(state), to, damage, weakTarget = Weak(target), multiplier, rest] {
                   GameDebug::Log("[FalconAid] 普通攻击释放箭矢");
                   const Ref<FalconAidRuntimeState> state = weakState.Lock();
                   const Ref<AIBase> target = weakTarget.Lock();
                   if (!Alive(state)) {
                       // The shot will not happen, so its mark is taken off the target while the
                       // state can still be reached.
                       if (state && target) state->UnmarkTargetPending(target);
                       return;
                   }
                   // Read before the bow's arrow is hidden below, because an inactive arrow is not
                   // used as the starting point.
                   const Vec3 spawn = self->GetArrowSpawnPosition();
                   const Vec3 dir = Normalized(to - spawn);
                   AudioController::Instance().PlayOneShot(AudioName::Battle_Fire_CompositeBow);
                   const Ref<Entity> arrow = self->CreateArrowGO(spawn);
                   arrow->AddComponent<FalconAidArrowItem>()->Launch(spawn, dir, multiplier * self->arrowSpeed, damage,
                                                                     self->arrowMaxLifetime, state, target, false);
                   self->SetBowArrowActive(false);
                   // A zero direction gives no rotation for the effect, so the effect is left out.
                   if (dir != Vec3(0)) {
                       state->PlayWorldEffect(state->ShotEffectTemplate(), spawn + dir * kShotEffectAhead,
                                              LookRotation(dir), 1);
                   }
                   Delay::Seconds(rest,
                                  {self, [self, weakState] { self->FinishAttackRecovery(weakState.Lock(), true); }});
               }});
}

// Ends both bow attacks. It shows the nocked arrow again, returns to the idle animation and gives
// up the action lock. An ended companion is left untouched, as it makes no further decisions.
void FalconAidAttackSchedule::FinishAttackRecovery(const Ref<FalconAidRuntimeState>& state, bool resetSpeedScale) {
    if (!Alive(state)) return;
    SetBowArrowActive(true);
    const Ref<AIBase> owner = ActionOwner.Lock();
    const Ref<AnimController> anim = AiCtrl ? AiCtrl->AnimCtrl : nullptr;
    // Only the normal attack changes the speed scale; the volley passes false and leaves it alone.
    if (resetSpeedScale && anim) anim->SetSpeedScale(1);
    if (anim && owner) {
        GameDebug::Log("[FalconAid] 播放待机动画");
        anim->PlayAnim(AIAnimType::Idle, owner->AiInfo->idleAnim.Anim(), true, 0);
    }
    // A negative delay counts as 0 and unlocks in this same call. A positive one keeps the
    // companion idle and locked for that long before the next decision.
    const float wait = std::max(attackRecoveryDelay, 0.0f);
    if (wait == 0) return state->SetActionLocked(false);
    Delay::Seconds(wait, {state, [weakState = Weak(state)] {
                              if (const Ref<FalconAidRuntimeState> alive = weakState.Lock(); Alive(alive)) {
                                  alive->SetActionLocked(false);
                              }
                          }});
}

// The eagle charge

bool FalconAidAttackSchedule::TryEagleCharge(const Ref<FalconAidRuntimeState>& state) {
    GameDebug::Log("[FalconAid]攻击 尝试使用猛禽冲刺");
    const Ref<AIBase> target = LiveTarget();
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!target || !target->aiView || !owner || !owner->aiView) return false;
    // Position and direction are fixed at the start of the animation, so the eagle flies a
    // straight line and does not follow a target that moves away.
    const Vec3 from = owner->aiView->entity->Position();
    const Vec3 dir = Normalized(FalconAidAimPoint(*target) - from);
    GameDebug::Log("[FalconAid]攻击 猛禽冲刺: 开始, speed={}, damage={}, distance={}, radius={}", eagleFlySpeed,
                   state->Stats.eagleDamage, state->Stats.eagleChargeDistance, state->Stats.eagleChargeRadius);
    state->MarkTargetPending(target);
    state->SetActionLocked(true);
    const float length = TryPlayAnim(AIAnimType::Attack, "FalconAid_EagleAt", kSpecialFallback, false);
    const Ref<FalconAidAttackSchedule> self = this;
    // The launch falls within the animation: with a length of 1 second and a ratio of 0.3 the
    // eagle starts after 0.3, and the remaining 0.7 are left to FinishSpecialAfter.
    Delay::Seconds(length * eagleFlyRatio,
                   {self, [self, weakState = Weak(state), from, dir, weakTarget = Weak(target), length] {
                        const Ref<FalconAidRuntimeState> state = weakState.Lock();
                        if (Alive(state)) {
                            self->LaunchEagle(state, from, dir, weakTarget.Lock(), length);
                        }
                    }});
    return true;
}

void FalconAidAttackSchedule::LaunchEagle(const Ref<FalconAidRuntimeState>& state, Vec3 from, Vec3 dir,
                                          const Ref<AIBase>& target, float length) {
    // Remembered before the load, so the result is logged only when the template was not already
    // cached.
    const bool hadTemplate = static_cast<bool>(_cachedEagleTemplate);
    const Ref<Entity> eagleTemplate = LoadOnce(_cachedEagleTemplate, kEaglePath);
    if (!hadTemplate) GameDebug::Log("[FalconAid] 猛禽模板加载{}", eagleTemplate ? "成功" : "失败");
    Ref<Entity> eagle;
    if (eagleTemplate) {
        eagle = Instantiate(eagleTemplate, GetAITransform());
        eagle->SetLocalPosition(Vec3(0));
        // The template may bring the scouting eagle's component, which would treat this copy as a
        // bird with a perch. It is removed, and the charge item added below does the flying.
        if (const Ref<Eagle> scout = eagle->Get<Eagle>()) scout->Destroy();
    } else {
        GameDebug::LogError("[FalconAid] 找不到猛禽模板: {}", kEaglePath);
        // Without the template a bare entity carries the charge, so the attack itself still takes
        // place.
        eagle = Entity::Create("FalconAidEagle", GetAITransform());
    }
    eagle->SetName("FalconAidEagle");
    const Ref<FalconAidEagleChargeItem> item = eagle->AddComponent<FalconAidEagleChargeItem>();
    AudioController::Instance().PlayOneShot(AudioName::ui_skill_eagle);
    item->Launch(from + kUp * kEagleLaunchHeight, dir, eagleFlySpeed, state->Stats.eagleChargeDistance,
                 state->Stats.eagleChargeRadius, state->Stats.eagleDamage, state, target);
    if (effectDashTemplate) {
        // The effect is a child of the eagle and travels with it.
        const Ref<Entity> dash = Instantiate(effectDashTemplate, eagle);
        dash->SetName(effectDashTemplate->Name());
        dash->SetLocalPosition(Vec3(0));
        dash->SetLocalEuler({-90, 0, 0});
    }
    FinishSpecialAfter(state, length * (1 - eagleFlyRatio), false, "猛禽冲刺");
}

// The scatter volley

bool FalconAidAttackSchedule::TryScatterArrow(const Ref<FalconAidRuntimeState>& state) {
    GameDebug::Log("[FalconAid]攻击 尝试使用散射箭");
    const Ref<AIBase> target = LiveTarget();
    if (!target || !target->aiView) return false;
    // Count, cone and damage are copied now, so a volley already being drawn keeps the values it
    // began with.
    const int count = state->Stats.scatterArrowCount;
    const float cone = scatterConeAngle;
    const float damage = state->Stats.scatterArrowDamage;
    state->MarkTargetPending(target);
    state->SetActionLocked(true);
    float length = 0;
    if (AiCtrl && AiCtrl->AnimCtrl) {
        GameDebug::Log("[FalconAid] 播放动画 falcon_attack1 (散射箭)");
        length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "falcon_attack1", true, 0.1f);
    }
    // Covers a missing animation controller as well as an animation that reports no length.
    if (length <= 0) length = kNormalFallback;
    const float fire = length * FireRatio;
    const float rest = length - fire;
    const Ref<FalconAidAttackSchedule> self = this;
    Delay::Seconds(fire, {self, [self, weakState = Weak(state), weakTarget = Weak(target), count, cone, damage, rest] {
                              const Ref<FalconAidRuntimeState> state = weakState.Lock();
                              if (Alive(state))
                                  self->ReleaseScatter(state, weakTarget.Lock(), count, cone, damage, rest);
                          }});
    return true;
}

void FalconAidAttackSchedule::ReleaseScatter(const Ref<FalconAidRuntimeState>& state, const Ref<AIBase>& target,
                                             int count, float cone, float damage, float rest) {
    const Vec3 spawn = GetArrowSpawnPosition();
    // A target that lost its view since the draw leaves the companion's own forward as the line of the volley.
    const Ref<AIBase> owner = ActionOwner.Lock();
    const bool aimable = target && target->aiView;
    const Vec3 forward = owner && owner->aiView ? owner->aiView->entity->Forward() : kForward;
    // Unlike the normal attack, the volley aims at the moment of release, at where the target is
    // by then.
    const Vec3 dir = aimable ? Normalized(FalconAidAimPoint(*target) - spawn) : forward;
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_falconAid_scatterArrow);
    // The centre arrow is the one that is given the target; the side arrows get none and just
    // follow their lines.
    CreateArrowGO(spawn)->AddComponent<FalconAidArrowItem>()->Launch(spawn, dir, arrowSpeed, damage, arrowMaxLifetime,
                                                                     state, aimable ? target : nullptr, true);
    if (dir != Vec3(0)) {
        state->PlayWorldEffect(state->ShotEffectTemplate(), spawn + dir * kShotEffectAhead, LookRotation(dir),
                               scatterArrowEffectScale);
    }
    // The centre arrow has already left, so a count of 1 or less shoots just that one.
    const int sides = count - 1;
    if (sides > 0) {
        // The cross product with up vanishes when the volley points almost straight up or down, so
        // forward takes its place there.
        const Vec3 ref = std::abs(dir.y) < 0.99f ? kUp : kForward;
        const Vec3 perp = Normalized(glm::cross(dir, ref));
        for (int i = 0; i < sides; ++i) {
            // The side arrows form a ring around the centre line. With a count of 5 there are 4 of
            // them, their axes turned by 0, 90, 180 and 270 degrees, and each is tilted by the
            // cone angle away from the centre.
            const Vec3 axis = AngleAxis(static_cast<float>(i) * 360.0f / static_cast<float>(sides), dir) * perp;
            const Vec3 side = AngleAxis(cone, axis) * dir;
            CreateArrowGO(spawn)->AddComponent<FalconAidArrowItem>()->Launch(spawn, side, arrowSpeed, damage,
                                                                             arrowMaxLifetime, state, nullptr, true);
            if (side != Vec3(0) && dir != Vec3(0)) {
                state->PlayWorldEffect(state->ShotEffectTemplate(), spawn + side * kShotEffectAhead,
                                       LookRotation(dir) * LookRotation(side), scatterArrowEffectScale);
            }
        }
    }
    // Hidden after the spawning point was read; FinishAttackRecovery shows it again.
    SetBowArrowActive(false);
    const Ref<FalconAidAttackSchedule> self = this;
    Delay::Seconds(rest,
                   {self, [self, weakState = Weak(state)] { self->FinishAttackRecovery(weakState.Lock(), false); }});
}

// The grenade

bool FalconAidAttackSchedule::TryThrowGrenade(const Ref<FalconAidRuntimeState>& state) {
    GameDebug::Log("[FalconAid]攻击 尝试使用手雷");
    Vec3 spot;
    // The spot and the template are settled before anything is marked or locked, so a refusal
    // leaves the state ready for another attack.
    if (!TryFindDensestPosition(state, spot)) return false;
    if (!LoadOnce(_cachedGrenadeTemplate, kGrenadePath)) return false;
    // The whole group counts as under attack from here on, so the search for a new target passes
    // over them.
    MarkEnemiesInRadius(state, spot, state->Stats.grenadeDamageRadius);
    state->SetActionLocked(true);
    const Ref<FalconAidAttackSchedule> self = this;
    // The throw waits until the companion has turned to the spot. The state is captured weakly, so
    // the callback handed to it cannot keep it alive.
    state->SetOverrideLookTarget(
        spot, [self, weakState = Weak(state), spot] { self->OnGrenadeTurned(weakState.Lock(), spot); });
    return true;
}

void FalconAidAttackSchedule::OnGrenadeTurned(const Ref<FalconAidRuntimeState>& state, Vec3 spot) {
    if (!Alive(state)) {
        if (state) state->ClearOverrideLookTarget();
        return;
    }
    GameDebug::Log("[FalconAid] 手雷: 转向完成，开始播放投掷动画");
    const float length = TryPlayAnim(AIAnimType::Attack, "FalconAid_Grenade", kSpecialFallback, false);
    const Ref<AIBase> owner = ActionOwner.Lock();
    // The grenade is held in the right hand; a view without a hand point holds it at its own
    // entity instead.
    const Ref<Entity> hand = owner && owner->aiView && owner->aiView->RightHandPoint
                                 ? owner->aiView->RightHandPoint.Lock()
                                 : (owner && owner->aiView ? owner->aiView->entity : nullptr);
    const Ref<Entity> grenade = Instantiate(_cachedGrenadeTemplate.Lock(), hand);
    grenade->SetName("FalconAidGrenade");
    grenade->SetLocalPosition(Vec3(0));
    grenade->SetLocalRotation(Quat());
    const Ref<FalconAidAttackSchedule> self = this;
    Delay::Seconds(length * grenadeThrowRatio,
                   {self, [self, weakState = Weak(state), weakGrenade = Weak(grenade), spot, length] {
                        const Ref<FalconAidRuntimeState> state = weakState.Lock();
                        const Ref<Entity> grenade = weakGrenade.Lock();
                        if (!Alive(state)) {
                            // The companion ended before the throw, so the grenade still in its
                            // hand is removed and the turn towards the spot is dropped.
                            if (grenade) grenade->Destroy();
                            if (state) state->ClearOverrideLookTarget();
                            return;
                        }
                        if (grenade) self->ReleaseGrenade(state, grenade, spot, length);
                    }});
}

void FalconAidAttackSchedule::ReleaseGrenade(const Ref<FalconAidRuntimeState>& state, const Ref<Entity>& grenade,
                                             Vec3 spot, float length) {
    // Detached first, so the grenade stops following the hand and its flight starts from where the
    // hand let go.
    grenade->SetParent(nullptr);
    const Ref<FalconAidGrenadeItem> item = grenade->AddComponent<FalconAidGrenadeItem>();
    // Set before Launch, so the mask is in place when the flight begins.
    item->collisionMask = grenadeCollisionMask;
    item->Launch(grenade->Position(), spot, grenadeFlyTime, state->Stats.grenadeDamage,
                 state->Stats.grenadeDamageRadius, state);
    FinishSpecialAfter(state, length * (1 - grenadeThrowRatio), true, "扔手雷");
}

void FalconAidAttackSchedule::FinishSpecialAfter(const Ref<FalconAidRuntimeState>& state, float rest, bool clearLook,
                                                 std::string_view action) {
    const Ref<FalconAidAttackSchedule> self = this;
    // `action` is a view kept until the timer fires, so callers must pass text that lives that
    // long, as the literals here do.
    auto finish = [self, weakState = Weak(state), clearLook, action] {
        const Ref<FalconAidRuntimeState> alive = weakState.Lock();
        if (!Alive(alive)) return;
        if (clearLook) alive->ClearOverrideLookTarget();
        if (const Ref<AIBase> owner = self->ActionOwner.Lock(); owner && self->AiCtrl && self->AiCtrl->AnimCtrl) {
            GameDebug::Log("[FalconAid] {}: 播放待机动画", action);
            self->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, owner->AiInfo->idleAnim.Anim(), true);
        }
        // The lock goes last, after the look target and the animation are back to normal, since
        // the next decision may start another attack.
        alive->SetActionLocked(false);
    };
    // A tiny or negative rest finishes within this call: a throw ratio of 1 leaves 0 seconds, and
    // the companion is unlocked at once.
    if (rest > kLeastRest) {
        Delay::Seconds(rest, {self, finish});
    } else {
        finish();
    }
}

bool FalconAidAttackSchedule::TryFindDensestPosition(const Ref<FalconAidRuntimeState>& state, Vec3& bestPos) {
    bestPos = Vec3(0);
    const Ref<AIBase> owner = ActionOwner.Lock();
    if (!owner || !owner->aiView || !BattleCtrl<BattleAICtrl>()) return false;
    const Vec3 p = owner->aiView->entity->Position();
    const Vec3 eye = p + kUp * kEyeHeight;
    // Distances are compared as squares, which spares the roots: a blast radius of 5 becomes 25,
    // and an enemy 3 and 4 units off along two axes gives 25 and is still inside.
    const float reach = state->Stats.detectRadius * state->Stats.detectRadius;
    const float blast = state->Stats.grenadeDamageRadius * state->Stats.grenadeDamageRadius;
    const List<Ref<AIBase>> all = EveryActor();
    int bestCount = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<AIBase>& candidate : all) {
        if (!IsFreeEnemy(candidate, *state)) continue;
        const Vec3 at = candidate->aiView->entity->Position();
        const Vec3 offset = at - p;
        const float distance = glm::dot(offset, offset);
        // The candidate must be within reach and in view from eye height. Its own view is passed
        // along so that its body does not count as the obstacle.
        if (distance > reach || IsBlockedByOther(eye, at - eye, candidate->aiView.Lock())) continue;
        // The candidate counts itself, so a valid one has at least 1. The others need only be free
        // and within the blast; they may be hidden or out of reach.
        const int count = all.CountIf([&](const Ref<AIBase>& other) {
            if (!IsFreeEnemy(other, *state)) return false;
            const Vec3 apart = other->aiView->entity->Position() - at;
            return glm::dot(apart, apart) <= blast;
        });
        // More enemies win, and equal counts go to the nearer spot: of two spots with 3 enemies at
        // squared distances 100 and 64, the second is taken.
        if (count > bestCount || (count == bestCount && distance < bestDistance)) {
            bestPos = at;
            bestDistance = distance;
            bestCount = count;
        }
    }
    return bestCount > 0;
}

void FalconAidAttackSchedule::MarkEnemiesInRadius(const Ref<FalconAidRuntimeState>& state, Vec3 center, float radius) {
    for (const Ref<AIBase>& ai : EveryActor()) {
        // Enemies already marked are not skipped here, unlike in the search, because the blast
        // covers them too.
        if (ai->isDead || !ai->aiView || !ai->AiInfo || ai->AiInfo->aiType != AIType::Enemy) continue;
        if (Distance(ai->aiView->entity->Position(), center) <= radius) state->MarkTargetPending(ai);
    }
}

// Shared

float FalconAidAttackSchedule::TryPlayAnim(AIAnimType animType, const std::string& animName, float fallbackDelay,
                                           bool replace) {
    if (animName.empty() || !AiCtrl || !AiCtrl->AnimCtrl) return fallbackDelay;
    GameDebug::Log("[FalconAid] 播放动画 {}", animName);
    const float length = AiCtrl->AnimCtrl->PlayAnim(animType, animName, replace, 0);
    // An animation that reports no length would make the callers' delays collapse to nothing, so
    // the fallback is used for it as well.
    return length > 0 ? length : fallbackDelay;
}

void FalconAidAttackSchedule::SetBowArrowActive(bool active) const {
    // Does nothing for an owner that is not a HumanAttacker or holds no AiBow, so the attacks can
    // call it without asking first.
    const Ref<HumanAttacker> human = ActionOwner.Lock().As<HumanAttacker>();
    const Ref<AiBow> bow = human ? human->EnemyWeapon.Lock().As<AiBow>() : nullptr;
    if (bow && bow->arrow) bow->arrow->SetActive(active);
}

Ref<Entity> FalconAidAttackSchedule::GetAITransform() { return BattleController::Instance().aiTransform.Lock(); }

Vec3 FalconAidAttackSchedule::GetArrowSpawnPosition() const {
    const Ref<AIBase> owner = ActionOwner.Lock();
    const Ref<HumanAttacker> human = owner.As<HumanAttacker>();
    const Ref<AiBow> bow = human ? human->EnemyWeapon.Lock().As<AiBow>() : nullptr;
    // The nocked arrow gives the exact point while it is shown; otherwise the shot starts 1.5
    // above the companion, or at the origin when it has no view.
    if (bow && bow->arrow && bow->arrow->IsActive()) return bow->arrow->Position();
    return owner && owner->aiView ? owner->aiView->entity->Position() + kUp * kSpawnHeight : Vec3(0);
}

Ref<Entity> FalconAidAttackSchedule::CreateArrowGO(Vec3 pos) const {
    const Ref<Entity> root = GetAITransform();
    const Ref<Entity> arrowTemplate = LoadOnce(_cachedArrowTemplate, kArrowPath);
    Ref<Entity> arrow;
    if (arrowTemplate) {
        arrow = Instantiate(arrowTemplate, root);
        arrow->SetName("FalconAidArrow");
        // The template's own Arrow behaviour is switched off, because the caller adds a
        // FalconAidArrowItem that moves this copy.
        if (const Ref<Component> own = arrow->Get<Arrow>()) own->SetEnabled(false);
    } else {
        // A missing template gives a bare entity, so the caller can still add its item and launch
        // it.
        arrow = Entity::Create("FalconAidArrow", root);
    }
    arrow->SetPosition(pos);
    return arrow;
}

REGISTER_CLASS(FalconAidAttackSchedule);

}  // namespace game::tasks
