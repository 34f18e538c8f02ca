/*
 * Aims and fires a tank's gun and blows the tank up when it is destroyed. Using the skill attaches
 * a component that turns turret and barrel towards the target every frame, and starts a routine
 * that loads, warns, runs the kill timer and then shows the shot. Both take the target afresh, so
 * it may change between aiming and firing. Death ends the aim and the routine first, and then
 * throws off the turret and hurts whoever is near.
 */
#include "game/ai/actor/kinds/Tank.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game {
namespace {

/// The shell is aimed at the middle of the target, above its feet.
constexpr Vec3 kAimRise{0, 1.5f, 0};
// Share of the remaining turn made per second: a frame of 0.02 s covers 0.02 * 4 = 0.08 of it, so
// the part slows down as it comes round.
constexpr float kTurnRate = 4;
constexpr float kSteady = 0.01f;
constexpr float kLoadSeconds = 1;
constexpr float kBlastDamage = 200;
constexpr float kBlastPush = 10;
constexpr int kWreck = 0;
constexpr int kMuzzle = 1;

/// Turns the part towards the point by this frame's share, keeping only the one angle that it turns by.
void TurnPart(Entity& part, Vec3 point, int axis) {
    const Vec3 away = point - part.Position();
    // A part exactly at the point has no direction to look in.
    if (away == Vec3(0)) return;
    const Quat goal = LookRotation(away);
    const float wanted = ToEuler(goal)[axis];
    if (std::abs(DeltaAngle(part.LocalEuler()[axis], wanted)) <= kSteady) return;
    part.SetRotation(Slerp(part.Rotation(), goal, Time::Delta() * kTurnRate));
    // The turn above may tilt the part about all three axes. Local angles of (5, 30, 2) become (0,
    // 30, 0) for axis 1, so the turret swings without leaning.
    Vec3 kept(0);
    kept[axis] = part.LocalEuler()[axis];
    part.SetLocalEuler(kept);
}

}  // namespace

REGISTER_AI(Tank);
REGISTER_CLASS(TankAim);

void TankAim::LateUpdate() {
    if (!tank || !tank->aiView || !tank->HasCtrls()) return;
    const Ref<IBiology> target = tank->Target();
    if (!target || !target->view()) return;
    const Vec3 point = target->view()->Position() + kAimRise;
    // The turret turns about y and the barrel about x; either may be missing without holding up
    // the other.
    if (const Ref<Entity> turret = tank->aiView->ChestPoint.Lock()) TurnPart(*turret, point, 1);
    if (const Ref<Entity> barrel = tank->aiView->WeaponPoint.Lock()) TurnPart(*barrel, point, 0);
}

Ref<FightingController> Tank::CreateFightingController() { return New<FightingController>(this); }

void Tank::UseSkill() {
    const Ref<IBiology> target = HasCtrls() && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
    if (!target || target->isDead || !aiView) {
        GameDebug::Log("坦克目标为空或已死亡!{}", target && target->view() ? target->view()->Name() : "");
        return;
    }
    // Only the latest aim is kept: an earlier one would turn the turret on after the tank is gone.
    EndAim();
    const Ref<TankAim> aim = view()->AddComponent<TankAim>();
    aim->tank = this;
    observable = aim;
    routine = StartRoutine(Fire());
}

Routine Tank::Fire() {
    co_await Seconds(kLoadSeconds);
    if (!CanAct()) co_return;
    // Read once, so that the warning, the timer and the wait agree. With a kill time of 3 the shot
    // comes 1 + 3 = 4 seconds after the skill is used.
    const float killTime = AiInfo->killTime;
    if (AiInfo->aiType != AIType::Friend) Events::Event_WillThrowGrenade.Dispatch(this, GrenadeName::Tank, killTime);
    AiCtrl->FightingCtrl->StartRunTimer(killTime);
    co_await Seconds(killTime);
    if (!CanAct()) co_return;
    AudioController::Instance().PlayOneShot(AudioName::cannon_car);
    ShowMark(kMuzzle, true);
    // Asked again after the waits. If the target has gone, the sound and the muzzle flash have
    // still played, but there is no explosion.
    const Ref<IBiology> target = AiCtrl->FightingCtrl->Target();
    if (!target || !target->view()) co_return;
    Battlefield::PlayEffect(EffectName::Explosion002, target->view()->Position() + kAimRise, target->view()->Euler());
    // The explosion is an effect without damage; the one target killed directly here is a mech
    // that has not yet exploded.
    if (const Ref<BOSS_JiJia> mech = target.As<BOSS_JiJia>(); mech && !mech->exploded && !mech->isDead) mech->BeDead();
}

void Tank::EndAim() {
    if (observable) observable->Destroy();
    observable = nullptr;
}

void Tank::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    if (HasCtrls()) AiCtrl->MoveCtrl->StopMove();
    // A shot still loading must not go off after the tank's death.
    routine.Stop();
    EndAim();
    // The death hooks run again after this; the tank blows up once.
    if (std::exchange(blownUp, true)) return;
    HurtRidingPlayer();
    GameDebug::Log("炸弹爆炸,播动画，特效，声音");
    BlowOffTurret();
    ShowMark(kWreck, true);
    Events::Event_PropsBroken.Dispatch();
    Blast();
}

// Hands the turret to physics with an upward throw and a spin. The aim is ended before this, as it
// would otherwise keep turning the flying part.
void Tank::BlowOffTurret() {
    const Ref<Entity> turret = aiView ? aiView->ChestPoint.Lock() : nullptr;
    if (!turret) return;
    const Ref<Rigidbody> body = turret->AddComponent<Rigidbody>();
    body->angularDrag = 0.8f;
    body->drag = 0.1f;
    body->velocity = {1, 6, 3};
    body->angularVelocity = {1, 3, 2};
}

void Tank::Blast() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!actors || !aiView) return;
    const float radius = Util::ToFloat(AiInfo->attackAnim.param1);
    const Vec3 center = view()->Position();
    // Each of them may set off another blast as it dies: the list is the one taken before any is hurt.
    for (const Ref<AIBase>& victim : actors->GetAiList()) {
        if (victim == this || victim->isDead || !victim->aiView) continue;
        const Vec3 away = victim->view()->Position() - center;
        // An actor exactly at the radius is still hit, and the damage does not fall off with
        // distance.
        if (Length(away) > radius) continue;
        // The push has the same strength at any distance: an offset of (3, 0, 4) has length 5 and
        // gives (6, 0, 8). An actor at the very centre has no direction and is hurt without a
        // push.
        victim->Hurt(kBlastDamage, nullptr, nullptr, away == Vec3(0) ? Vec3(0) : Normalized(away) * kBlastPush);
    }
}

void Tank::Dispose() {
    VehicleBase::Dispose();
    // Also reached by a tank that is removed without dying, whose aim and routine are still
    // running.
    EndAim();
    routine.Stop();
}

}  // namespace game
