/*
 * Joins a boss body and its separate arm components through two statics, Current and titanArms. An
 * arm's DoAction plays a wind-up, and a timer then calls the virtual DoLoopAction, where the gun,
 * interference and shield arms add their own effects. Arrows reach an arm through OnTriggerEnter
 * and OnArrow, hits on the body come through GuardAgainst, and the shared shield can swallow
 * either. A breaking arm dispatches Event_TitanArmBroken, which the body answers by dropping that
 * arm's shield and playing a voice line.
 */
#include "game/ai/bosses/Titan.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/base/Random.h"
#include "engine/render/Light.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_AI(Titan);
REGISTER_CLASS(TitanArmBase);
REGISTER_CLASS(TitanAttackArm);
REGISTER_CLASS(TitanInterferenceArm);
REGISTER_CLASS(TitanShieldArm);

namespace {

// Returns null for a null point, so callers can pass a locked weak reference straight in. An
// attached effect is given the entity itself; otherwise only its present position and angles are
// used.
Ref<EffectPlay> PlayAt(EffectName name, const Ref<Entity>& point, bool attached) {
    if (!point) return nullptr;
    if (attached) return EffectController::Instance().Play(name, point);
    return Battlefield::PlayEffect(name, point->Position(), point->Euler());
}

}  // namespace

// The body

void Titan::Construct() {
    RosterBoss::Construct();
    Current = Weak<Titan>(this);
    // An arm adds itself only in its Start, so one that started before this clear is no longer
    // counted or found.
    titanArms.Clear();
    Events::Event_TitanArmBroken.Register({this, &Titan::OnTitanArmBroken});
}

// Death alone does not clear Current, so code that must notice a dead Titan, such as the arms'
// Update and OnArrow, reads Current instead of calling this.
Ref<Titan> Titan::Living() {
    const Ref<Titan> titan = Current.Lock();
    return titan && !titan->isDead ? titan : nullptr;
}

void Titan::OnViewReady() {
    if (!HasCtrls()) return;
    AudioController::Instance().PlayOneShot(AudioName::vo_Titan_startBattle, AudioType::AI);
    if (aiView) animator = view()->GetInChildren<Animator>();
}

// CanWork also asks for a living Titan, so the count falls to 0 once he is dead, even with
// unbroken arms.
int Titan::GetAliveArmCount() const {
    int count = 0;
    for (const Weak<TitanArmBase>& arm : titanArms) {
        if (arm && arm->CanWork()) ++count;
    }
    return count;
}

// A broken arm is still returned; null means that no listed arm has this type.
Ref<TitanArmBase> Titan::GetArm(TitanArmType type) const {
    for (const Weak<TitanArmBase>& arm : titanArms) {
        if (arm && arm->armType == type) return arm.Lock();
    }
    return nullptr;
}

bool Titan::ActivateSharedShield(const Ref<TitanArmBase>& arm) {
    if (!arm || arm->isBroken()) return false;
    // There is one slot for the whole Titan, so a newly raised shield takes the place of an
    // earlier one instead of adding a second hit.
    activeShieldArm = arm;
    return true;
}

void Titan::ClearSharedShield(const Ref<TitanArmBase>& arm) {
    const Ref<TitanArmBase> active = activeShieldArm.Lock();
    // When an arm without the shield breaks, this leaves another arm's shield standing; a null arm
    // clears whichever is up.
    if (arm && arm != active) return;
    if (active) active->SetShieldVisual(false);
    activeShieldArm = nullptr;
}

bool Titan::HasSharedShield() const {
    const Ref<TitanArmBase> active = activeShieldArm.Lock();
    return active && !active->isBroken();
}

bool Titan::TryAbsorbSharedShield(const Ref<IAttackObject>& attacker) {
    if (!HasSharedShield()) return false;
    const Ref<TitanArmBase> active = activeShieldArm.Lock();
    if (const Ref<ArrowBase> arrow = attacker.As<ArrowBase>()) {
        Stage::ReturnArrow(arrow);
    } else if (const Ref<Entity> thing = attacker ? attacker->gameObject() : nullptr) {
        thing->SetActive(false);
    }
    AudioController::Instance().PlayOneShot(AudioName::sfx_Titan_shield_break);
    // Hurt plays only the flinch: hurtCount does not change and StopAction does not run, so a
    // swallowed hit brings the arm no nearer to breaking.
    active->Hurt();
    ClearSharedShield();
    return true;
}

void Titan::SetCoreVulnerable(bool vulnerable) {
    // IsDefined is the reverse of vulnerable: true means a closed core, which is also how
    // IsCoreOpen reads it.
    if (HasCtrls()) AiCtrl->FightingCtrl->IsDefined = !vulnerable;
}

bool Titan::IsCoreOpen() const { return HasCtrls() && !AiCtrl->FightingCtrl->IsDefined; }

void Titan::OnChargeInterrupted() {
    if (isDead || !HasCtrls()) return;
    AiCtrl->FightingCtrl->IsDefined = true;
    AiCtrl->AnimCtrl->PlayAnim(AiInfo->idleAnim.Anim(), false, 0.1f);
}

void Titan::PlayeAnim(std::string_view trigger) {
    if (const Ref<Animator> body = animator.Lock()) body->SetTrigger(trigger);
}

/// A raised shield swallows the hit before the closed core can turn it away; a skill's is refused before either.
void Titan::GuardAgainst(Hit& hit) {
    if (!IsSkillHit(hit.attackObject) && HasSharedShield()) {
        // The shield is only tested here and is spent in the deferred step, where
        // TryAbsorbSharedShield tests it again. The attacker is captured by itself, so the step
        // does not depend on the hit object.
        hit.Then({this, [this, attacker = hit.attackObject] { TryAbsorbSharedShield(attacker); }});
        hit.isBlocked = true;
        return hit.Stop();
    }
    RosterBoss::GuardAgainst(hit);
}

/// The core's answer to a wound, then its sound and the boss bar.
void Titan::AnnounceHurt(Hit& hit) {
    // Calls HumanAttacker's version directly, passing over RosterBoss; the sound and the report at
    // the end are therefore made here.
    HumanAttacker::AnnounceHurt(hit);
    AudioController::Instance().Stop(AudioType::Dog);
    if (aiView) {
        if (const Ref<Entity> eye = aiView->EyePoint.Lock()) {
            Battlefield::PlayEffect(EffectName::laser_Explosion, eye->Position(), eye->Euler());
        }
    }
    PlayeAnim("Titan_hurt");
    AudioController::Instance().PlayOneShot(AudioName::vo_Titan_Core_broken, AudioType::AI);
    // A wound he survives closes the core again, so one opening allows one wound; at 0 hp the core
    // is left as it is.
    if (hp > 0) SetCoreVulnerable(false);
    PlayHurtSound(hit);
    ReportHurt(hit.part, hit.attackObject);
}

void Titan::OnTitanArmBroken(const Ref<TitanArmBase>& arm) {
    if (!arm) return;
    ClearSharedShield(arm);
    switch (arm->armType) {
        case TitanArmType::Arm1:
            AudioController::Instance().PlayOneShot(AudioName::vo_Titan_ShieldArm_broken, AudioType::AI);
            break;
        case TitanArmType::Arm2:
            AudioController::Instance().PlayOneShot(AudioName::vo_Titan_InterferenceArm_broken, AudioType::AI);
            break;
        default: AudioController::Instance().PlayOneShot(AudioName::vo_Titan_GunArm_broken, AudioType::AI); break;
    }
}

void Titan::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    SetAnimatorUnscaled();
    AudioController::Instance().PlayOneShot(AudioName::vo_Titan_Core_death, AudioType::AI);
    if (aiView) PlayAt(EffectName::TitanExplosion, aiView->WeaponPoint.Lock(), true);
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
}

void Titan::Dispose() {
    RosterBoss::Dispose();
    // Clears Current only while it still points here, so that disposing of an old Titan does not
    // unhook a newer one.
    if (Current.Lock() == this) Current = Weak<Titan>();
    ClearSharedShield();
    Events::Event_TitanArmBroken.Unregister({this, &Titan::OnTitanArmBroken});
}

// The arms

void TitanArmBase::Start() {
    ResetState();
    // The check keeps an arm from being listed, and so counted, twice.
    if (!Titan::titanArms.Contains(Weak<TitanArmBase>(this))) Titan::titanArms.Add(Weak<TitanArmBase>(this));
    Events::Event_GameRestart.Register({this, &TitanArmBase::OnRestart});
}

void TitanArmBase::OnDestroy() {
    StopAction();
    StopTimers();
    Titan::titanArms.Remove(Weak<TitanArmBase>(this));
    Events::Event_GameRestart.Unregister({this, &TitanArmBase::OnRestart});
}

void TitanArmBase::OnRestart() {
    StopAction();
    ResetState();
}

void TitanArmBase::Update() {
    const Ref<Titan> titan = Titan::Current.Lock();
    // Goes on only for a Titan that exists and is dead, and then repeats each frame, so StopAction
    // must bear being called again and again.
    if (!titan || !titan->isDead) return;
    StopAction();
    PlayIdleAnim();
}

void TitanArmBase::StopTimers() {
    StopTimer(actionTimer);
    StopTimer(actionLoopTimer);
    StopTimer(hurtTimer);
    StopTimer(brokenTimer);
}

void TitanArmBase::ResetState() {
    StopTimers();
    // Must come before PlayIdleAnim, which picks the destroyed clip while broken is set.
    broken = false;
    hurtCount = 0;
    if (const Ref<Light> light = selfLight.Lock()) light->SetEnabled(true);
    PlayIdleAnim();
}

bool TitanArmBase::CanWork() const { return !broken && Titan::Living(); }

void TitanArmBase::PlayAnim(const std::string& state) {
    const Ref<Animator> arm = animator.Lock();
    if (!arm || state.empty()) return;
    arm->Play(state, Animator::kAnyLayer, 0.0f);
}

void TitanArmBase::PlayIdleAnim() { PlayAnim(broken ? destroyedIdleAnim : idleAnim); }

void TitanArmBase::Hurt() {
    PlayAnim(hurtAnim);
    // The timer asks PlayIdleAnim for the clip when it fires, so the choice follows the arm's
    // state at that moment.
    ArmTimer(hurtTimer, hurtDuration, {this, [this] { PlayIdleAnim(); }});
}

void TitanArmBase::DoAction(const Ref<Titan>& titan) {
    if (!CanWork()) return;
    PlayAnim(actionAnim);
    AudioController::Instance().PlayOneShot(AudioName::sfx_Titan_armMove);
    // Holds the Titan weakly and checks CanWork again, since arm or Titan may be lost during the
    // wind-up. With the default durations of 1 and 1, the loop starts after 1 second and idle
    // returns after 2.
    ArmTimer(actionTimer, actionDuration, {this, [this, weak = Weak<Titan>(titan)] {
                                               if (CanWork()) DoLoopAction(weak.Lock());
                                           }});
}

void TitanArmBase::DoLoopAction(const Ref<Titan>&) {
    PlayAnim(actionLoopAnim);
    ArmTimer(actionLoopTimer, actionLoopDuration, {this, [this] { PlayIdleAnim(); }});
}

void TitanArmBase::DoHurt() {
    // StopAction is virtual, so a flinch also ends a gun's stream or an interference wave that is
    // running.
    StopAction();
    Hurt();
}

void TitanArmBase::DoBroken() {
    if (const Ref<Light> light = selfLight.Lock()) light->SetEnabled(false);
    PlayAt(EffectName::TitanArmExplosion, brokenEffectTrans.Lock(), true);
    StopAction();
    // A pending loop or hurt timer would call PlayIdleAnim and cut the breaking clip short.
    StopTimer(actionTimer);
    StopTimer(actionLoopTimer);
    StopTimer(hurtTimer);
    PlayAnim(brokenAnim);
    ArmTimer(brokenTimer, brokenAnimDuration, {this, [this] { PlayAnim(destroyedIdleAnim); }});
    AudioController::Instance().PlayOneShot(AudioName::blast);
}

bool TitanArmBase::HearsOf(const Collider& other) const { return !broken; }

void TitanArmBase::OnTriggerEnter(const Ref<Collider>& other) {
    if (broken) return;
    const Ref<ArrowBase> arrow = other->entity->Get<ArrowBase>();
    if (!arrow) {
        // Nothing but the player's arrows harms an arm.
        Events::Event_ArrowBeBlocked.Dispatch("IMMUNE");
        return;
    }
    OnArrow(arrow);
}

void TitanArmBase::OnArrow(const Ref<ArrowBase>& arrow) {
    const Ref<Titan> titan = Titan::Current.Lock();
    // Once the core is spent the arms are only wreckage: an arrow that reaches one counts for nothing.
    if (titan && titan->isDead) return;
    // The shield comes before the count: an arrow it swallows leaves hurtCount alone. With no
    // Titan at all, the arrow still counts.
    if (titan && titan->TryAbsorbSharedShield(arrow)) return;
    arrow->entity->SetActive(false);
    ++hurtCount;
    // With maxHurtCount at 3, the first and second arrows make the arm flinch and the third breaks
    // it.
    if (hurtCount < maxHurtCount) {
        DoHurt();
    } else {
        // Set before the event goes out, so that a listener calling GetAliveArmCount no longer
        // finds this arm working.
        broken = true;
        DoBroken();
        Events::Event_TitanArmBroken.Dispatch(this);
    }
    AudioController::Instance().PlayOneShot(AudioName::sfx_Titan_armHit);
}

// The gun arm

void TitanAttackArm::ShowFiring(bool show) {
    isFire = show;
    for (const Weak<Entity>& each : firingEffects) {
        if (each) each->SetActive(show);
    }
}

void TitanAttackArm::DoLoopAction(const Ref<Titan>& titan) {
    TitanArmBase::DoLoopAction(titan);
    ShowFiring(true);
    // Zero makes the first tracer due at the next Update, provided that the clock has already
    // passed FixedFireInterval.
    LastFixedFireTime = 0;
    AudioController::Instance().Play(AudioName::sfx_Titan_gunFire, AudioType::Guide, true);
    // The kill hangs on this timer alone: an arrow that makes the arm flinch or break stops it
    // through StopAction, and the player lives.
    ArmTimer(fireTimer, actionLoopDuration, {this, [this, weak = Weak<Titan>(titan)] {
                                                 fireTimer = nullptr;
                                                 ShowFiring(false);
                                                 KillPlayer(weak.Lock());
                                                 AudioController::Instance().Stop(AudioType::Guide);
                                             }});
}

void TitanAttackArm::Update() {
    TitanArmBase::Update();
    if (!isFire || firingEffects.IsEmpty()) return;
    const float now = Time::Now();
    // At the default 0.2 seconds, a loop of 1 second shows about five tracers; frame times make
    // the spacing a little longer.
    if (now - LastFixedFireTime < FixedFireInterval) return;
    LastFixedFireTime = now;
    if (const Ref<Entity> muzzle = firingEffects[0].Lock()) {
        constexpr float kTracerSpeed = 50;
        Battlefield::PlayTracer(EffectName::AiShot, muzzle->Position(), muzzle->Euler(), kTracerSpeed);
    }
}

void TitanAttackArm::KillPlayer(const Ref<Titan>& titan) {
    if (!CanWork()) return;
    const Ref<Role> player = Battlefield::PlayerRole();
    if (!player || player->isDead || player->isInvincible) return;
    AudioController::Instance().Stop(AudioType::Skill);
    AudioController::Instance().Stop(AudioType::Guide);
    // The weak reference from the timer may have run out; CanWork has just confirmed a living
    // Titan, so Current can stand in.
    const Ref<Titan> killer = titan ? titan : Titan::Current.Lock();
    Events::Event_PlayerDie.Dispatch(killer);
    player->ChangeHp(Battlefield::kKillingBlow);
}

void TitanAttackArm::StopAction() {
    StopTimer(fireTimer);
    // Tested before ShowFiring clears the flag. Without it, the calls that Update makes each frame
    // after the Titan's death would keep silencing the Guide channel for other sounds.
    if (isFire) AudioController::Instance().Stop(AudioType::Guide);
    ShowFiring(false);
}

void TitanAttackArm::ResetState() {
    // The base stops only its own four timers; fireTimer is left to StopAction, which OnRestart
    // calls first.
    TitanArmBase::ResetState();
    ShowFiring(false);
    AudioController::Instance().Stop(AudioType::Guide);
}

// The interference arm

void TitanInterferenceArm::DoLoopAction(const Ref<Titan>& titan) {
    TitanArmBase::DoLoopAction(titan);
    const Ref<Role> player = Battlefield::PlayerRole();
    if (!player) return;
    AudioController::Instance().Play(AudioName::sfx_Titan_sonicWave, AudioType::Skill, true);
    isInterfering = true;
    // Starts at a full interval, so the next Update picks a shaken target at once instead of
    // waiting.
    interfereTempTime = aimInterfereShakeInterval;
    targetRotation = player->entity->Rotation();
    ArmTimer(interfereTimer, actionLoopDuration, {this, [this] {
                                                      interfereTimer = nullptr;
                                                      StopAction();
                                                  }});
    if (const Ref<Entity> wave = effect.Lock()) {
        wave->SetActive(true);
        if (const Ref<Animator> play = wave->Get<Animator>()) play->Rebind();
    }
}

void TitanInterferenceArm::Update() {
    TitanArmBase::Update();
    if (!isInterfering) return;
    const Ref<Role> player = Battlefield::LivingPlayer();
    if (!CanWork() || !player) {
        StopAction();
        return;
    }
    interfereTempTime += Time::Delta();
    if (interfereTempTime >= aimInterfereShakeInterval) {
        interfereTempTime = 0;
        const Vec3 euler = player->entity->Euler();
        const Vec3 r = Random::InsideUnitSphere();
        // Each shake starts from the player's present aim, so the offsets add up as a drift. An
        // r.x of 0.5 with aimInterfereShakeNum at 10 shifts the pitch by 5 degrees; roll is set to
        // 0.
        targetRotation = FromEuler({euler.x + r.x * aimInterfereShakeNum, euler.y + r.y * aimInterfereShakeNum, 0});
    }
    // Covers a share of the remaining turn each frame: at speed 3 and a frame of 0.02 seconds, 6
    // percent.
    player->entity->SetRotation(
        Slerp(player->entity->Rotation(), targetRotation, Time::Delta() * aimInterfereShakeSpeed));
}

void TitanInterferenceArm::StopAction() {
    // Remembered so that the Skill channel is stopped only when this arm's wave was sounding, not
    // on each repeated call.
    const bool was = isInterfering;
    isInterfering = false;
    interfereTempTime = 0;
    StopTimer(interfereTimer);
    if (const Ref<Entity> wave = effect.Lock()) wave->SetActive(false);
    if (was) AudioController::Instance().Stop(AudioType::Skill);
}

void TitanInterferenceArm::DoBroken() {
    TitanArmBase::DoBroken();
    AudioController::Instance().Stop(AudioType::Skill);
}

void TitanInterferenceArm::ResetState() {
    TitanArmBase::ResetState();
    if (const Ref<Entity> wave = effect.Lock()) wave->SetActive(false);
}

// The shield arm

void TitanShieldArm::DoLoopAction(const Ref<Titan>& titan) {
    TitanArmBase::DoLoopAction(titan);
    // The loop timer only brings back the idle clip. The shield outlasts it, until a hit, a break,
    // a reset or the Titan's disposal clears it.
    if (!titan || !titan->ActivateSharedShield(this)) return;
    AudioController::Instance().PlayOneShot(AudioName::sfx_Titan_shield_active);
    SetShieldVisual(true);
}

void TitanShieldArm::SetShieldVisual(bool show) {
    auto shown = [](const Weak<ParticleSystem>& effect, bool on) {
        const Ref<ParticleSystem> particles = effect.Lock();
        if (!particles) return;
        particles->entity->SetActive(on);
        if (on) {
            particles->Clear();
            particles->Play();
        }
    };
    // The end particles run opposite to the other two: raising the shield hides them, and dropping
    // it plays them from the start.
    shown(endPS, !show);
    shown(startPS, show);
    shown(loopPS, show);
}

void TitanShieldArm::DoBroken() {
    TitanArmBase::DoBroken();
    if (const Ref<Titan> titan = Titan::Current.Lock()) titan->ClearSharedShield(this);
    // Runs whether or not this arm held the shared shield, so the end particles play at every
    // break.
    SetShieldVisual(false);
}

void TitanShieldArm::ResetState() {
    TitanArmBase::ResetState();
    if (const Ref<Titan> titan = Titan::Current.Lock()) titan->ClearSharedShield(this);
    // Must follow ClearSharedShield, which may have just started the end particles; a reset arm
    // shows none of the three.
    for (const Weak<ParticleSystem>& effect : {startPS, loopPS, endPS}) {
        if (effect) effect->entity->SetActive(false);
    }
}

}  // namespace game
