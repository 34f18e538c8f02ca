/*
 * Flies the mission's last arrow to a target chosen beforehand while a camera follows it in slow
 * motion. The arrow moves itself in PhysicsUpdate, and on reaching its resting place Strike passes
 * its collider to the body part; OnAttack then tells the camera to turn to the victim. The camera
 * holds the slowed time and the frozen AIs from StartFllow on. It gives them back either through
 * Attack or, when no impact comes, through GiveUpLater, and HandBack returns the view and the
 * weapon to the player.
 */
#include "game/player/arrows/KillShot.h"

#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/CameraController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/arrows/LastArrow.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponPartInfo.h"

namespace game {
namespace {

constexpr float kSpinPerStep = 8;
constexpr float kSlowMotion = 0.1f;
/// Above that of every other slowing of time.
constexpr int kFreezeOrder = 10;
constexpr float kSecondsSlowAfterImpact = 0.55f;
constexpr float kSecondsToAwaitResult = 4;
constexpr float kGiveUpPause = 1;
constexpr float kAttackStep = 0.002f;
constexpr float kAlignedDegrees = 0.1f;
constexpr float kTurnRate = 1.5f;
constexpr float kTurnRateForDriver = 7;

}  // namespace

REGISTER_CLASS(ArrowBase_LastArrow);
REGISTER_CLASS(LastArrowCamera);

void ArrowBase_LastArrow::Describe(Fields& fields) {
    ArrowBase::Describe(fields);
    FIELDS(lastArrowSpeed, actTime, speedCurve, selfRotateAngle, lookPoint, effect, arrows);
}

Ref<Entity> ArrowBase_LastArrow::GetArrow() const {
    // The level is capped at kLastNormalLevel, and the models are told apart by entity name, such
    // as \"arrow02\" for level 2. The callers go on without a model if none matches.
    const std::string name = fmt::format("arrow0{}", Min(info->level, WeaponPartInfo::kLastNormalLevel));
    return arrows.Find([&](const Weak<Entity>& each) { return each->Name() == name; });
}

void ArrowBase_LastArrow::Fire(Vec3 from, Vec3 dir, float speed, float) {
    isLastFire = true;
    model = GetArrow();
    if (model) model->SetActive(true);
    // No collision is to end this flight: the hit comes from the distance test in PhysicsUpdate,
    // which needs lastArrow to be set by then.
    SetColliderEnable(false, false);
    TakeOff(from, dir);
    // The speed grows from the present `flight` in unscaled time, so slow motion does not stretch
    // the run-up.
    tweener = Tween::Field(this, flight, dir * speed, actTime).SetEase(speedCurve).SetUnscaled();
}

void ArrowBase_LastArrow::PhysicsUpdate() {
    if (!isFire || isTarget) return;
    if (model) model->Rotate(selfRotateAngle * kSpinPerStep);
    // Its pace is in units a step, so that it keeps moving however slowly the world does.
    entity->Translate(kForward * (Length(flight) * Time::Scale()));
    const Vec3 end = RestingPlace(lastArrow->targetPosition);
    // The product turns negative once the resting place lies behind the arrow. From 3 units short,
    // a step of 5 gives -2, and the arrow is set back to the exact spot before it strikes.
    if (Dot(end - entity->Position(), entity->Forward()) < 0) {
        entity->SetPosition(end);
        Strike();
    }
}

void ArrowBase_LastArrow::Strike() {
    // Set first, so that PhysicsUpdate stops and the strike happens once. If the body part is
    // gone, no impact is passed on and the camera's GiveUpLater ends the scene.
    isTarget = true;
    tweener.Kill();
    if (!lastArrow->targetPoint) return;
    lastArrow->targetPoint->Get<IHitObject>()->OnTriggerEnter(entity->Get<Collider>());
}

Vec3 ArrowBase_LastArrow::RestingPlace(Vec3 hitPoint) const {
    // Pulled back along the line of the shot by a share of the arrow's length, so the shaft stays
    // outside the body.
    return hitPoint - Normalized(lastArrow->dir) * arrowLenght * kPullBack;
}

Vec3 ArrowBase_LastArrow::InsertPos(Vec3 pos, bool) { return RestingPlace(pos); }

void ArrowBase_LastArrow::OnAttack(const RaycastHit&, const List<Ref<IHitObject>>&) {
    if (const auto role = owner.As<Role>()) role->camera->lastArrowCamer->Attack(targetLastArrow);
    tweener.Kill();
    OpenEffect(false);
}

void ArrowBase_LastArrow::Halt() {
    // The tween has to go before `flight` is cleared, or its next update would set the arrow
    // moving again.
    tweener.Kill();
    flight = Vec3(0);
}

void ArrowBase_LastArrow::ReturnArrow(ObjectPool<ArrowBase>&) {
    PlayerBattle::arrowList().Remove(this);
    SetColliderEnable(false, false);
    entity->Destroy();
}

// The camera

void LastArrowCamera::Describe(Fields& fields) {
    FIELDS(offset, followTime, moveSpeed, followCurve, maxSmoothTime, minSmoothTime, lerpSmooth, blurFactor,
           blurCenter);
}

void LastArrowCamera::StartFllow(const Ref<ArrowBase_LastArrow>& followed) {
    PlayerBattle::FreezeEnvironment(kSlowMotion, kFreezeOrder);
    PlayerBattle::FreezeAllAIOnLastArrow();
    holdsTime = isFollow = true;
    arrow = followed;
    // The camera is used again for later shots, so the speed left from the last ride must not
    // carry over.
    velocity = Vec3(0);
    smoothTime = maxSmoothTime;
    // A long smoothing time lets the camera lag at first. With the defaults it drops from 1000 to
    // 120 within 0.1 real seconds, and the camera closes up.
    Tween::Field(this, smoothTime, minSmoothTime, lerpSmooth).SetEase(followCurve).SetUnscaled();

    entity->SetActive(true);
    entity->LookAt(arrow->lookPoint->Position());
    CameraController::Instance().Play(entity->Name(), PostProcessID::RadiaBlur, {blurFactor, blurCenter});
    StartRoutine(GiveUpLater());
    StartRoutine(ShowEffectLater());
}

void LastArrowCamera::PhysicsUpdate() {
    // Neither branch runs between the end of the following and HandBack, so the camera then stands
    // still while the arrow flies on.
    if (isFollow && arrow) {
        // The smoothing times are long because the step is the whole running time.
        const auto step = static_cast<float>(Time::UnscaledNow());
        const Vec3 wanted = arrow->entity->Position() + arrow->entity->TransformDirection(offset);
        entity->SetPosition(SmoothDamp(entity->Position(), wanted, velocity, smoothTime, step));
        entity->LookAt(arrow->lookPoint->Position());
    } else if (isTarget) {
        // Measured from the fixed attackPos, so it does not add up: 50 * 0.002 keeps the camera
        // 0.1 units ahead of that point, in whatever direction TurnTo has it facing.
        entity->SetPosition(attackPos + entity->Forward() * (moveSpeed * kAttackStep));
    }
}

Routine LastArrowCamera::ShowEffectLater() {
    co_await RealSeconds(lerpSmooth);
    if (arrow) arrow->OpenEffect(true);
}

// The way out when no impact comes. With the defaults the camera stops following after 8 real
// seconds, the arrow halts after 9, and the view goes back after 10. Attack cancels it.
Routine LastArrowCamera::GiveUpLater() {
    co_await RealSeconds(followTime);
    isFollow = false;
    co_await RealSeconds(kGiveUpPause);
    if (arrow) arrow->Halt();
    co_await RealSeconds(kGiveUpPause);
    if (arrow) arrow->ReturnToStore();
    PlayerBattle::UnFreezeAllAIOnLastArrow();
    HandBack();
}

void LastArrowCamera::Attack(const Ref<AIBase>& target) {
    // Must come before the new routines start. It also cancels GiveUpLater, which would otherwise
    // take the view away from the victim, so the AIs are unfrozen here instead.
    StopAllRoutines();
    CameraController::Instance().Stop();
    isFollow = false;
    isTarget = true;
    attackPos = entity->Position();
    PlayerBattle::UnFreezeAllAIOnLastArrow();
    StartRoutine(EndSlowMotion());
    StartRoutine(TurnTo(target));
}

Routine LastArrowCamera::EndSlowMotion() {
    co_await RealSeconds(kSecondsSlowAfterImpact);
    ReleaseTime();
    co_await Seconds(kSecondsToAwaitResult);
    // With a result in, the camera stays on the victim; without one the battle goes on and the
    // player needs the view back.
    if (!PlayerBattle::HasResult()) HandBack();
}

void LastArrowCamera::HandBack() {
    StopFollow();
    PlayerBattle::KillShotEnded();
    const auto role = entity->GetInParents<Role>();
    if (role && role->weapon) role->weapon->TakeUpAfterKillShot();
}

// The target is taken by value because the coroutine outlives the call. The view and its chest
// point are tested again after each frame, as they may go while the camera turns.
Routine LastArrowCamera::TurnTo(Ref<AIBase> target) {
    while (target && target->aiView && target->aiView->ChestPoint) {
        const Quat wanted = LookRotation(target->aiView->ChestPoint->Position() - entity->Position());
        if (Angle(entity->Rotation(), wanted) <= kAlignedDegrees) co_return;
        const float rate = target->isDriver ? kTurnRateForDriver : kTurnRate;
        // Turns by a share of the angle that is left, so it slows as it nears: a frame of 0.02
        // seconds covers 3% of it, or 14% for a driver.
        entity->SetRotation(Slerp(entity->Rotation(), wanted, Time::Delta() * rate));
        co_await NextFrame();
    }
}

void LastArrowCamera::ReleaseTime() {
    // The flag lets go of the freeze once for each StartFllow, whether EndSlowMotion or OnDisable
    // gets here first.
    if (std::exchange(holdsTime, false)) PlayerBattle::UnFreezeEnvironment(kFreezeOrder);
}

void LastArrowCamera::OnDisable() {
    if (holdsTime) CameraController::Instance().Stop();
    ReleaseTime();
}

void LastArrowCamera::StopFollow() {
    if (!entity->IsActiveSelf()) return;
    Tween::KillAll(this);
    isFollow = isTarget = false;
    arrow = nullptr;
    // Hidden before the buff is removed, so a listener that calls StopFollow again returns at the
    // first test. OnDisable also frees the time here if it is still held.
    entity->SetActive(false);
    entity->SetLocalPosition(Vec3(0));
    entity->SetLocalEuler(Vec3(0));
    const auto role = entity->GetInParents<Role>();
    // A restart may have dropped the buff without a word to the rig.
    if (!role->RemoveBuff(BuffID::LastArrow)) role->camera->StopLastArrow();
}

}  // namespace game
