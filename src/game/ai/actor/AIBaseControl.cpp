/*
 * Stops and restarts an actor, works out how fast it moves, runs a zombie to a lure and plays the
 * greeting between two actors. All of it steers the controllers behind `AiCtrl`, so the entry
 * points ask `HasCtrls` or `CanAct` before they touch them. The pauses of behaviour, movement and
 * greetings made here are undone by a matching call, and a flag for each kind of freeze keeps a
 * second call from acting twice. The greetings are routines that span many frames and ask `CanAct`
 * again after waiting, since the actor may die meanwhile.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/presentation/KeepWorldRotation.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIModelID.h"
#include "game/skills/cards/BulletTime.h"

namespace game {
namespace {

constexpr float kBeaconBangDelay = 0.1f;
// Degrees in one frame, whatever the frame rate: half a turn takes 12 frames.
constexpr float kTurnPerFrame = 15;
constexpr float kFacingTolerance = 0.2f;
constexpr float kGreetingReach = 1;
constexpr float kGreetingAngle = 45;
constexpr float kBarrierRange = 1000;

// Standing, or a gait not listed, gives 1 and not 0, so the factors in `GetSpeed` still show in
// the result.
float BaseSpeed(AnimController::Gait gait, const AIInfo& info) {
    switch (gait) {
        case AnimController::Gait::Walks: return info.walkSpeed;
        case AnimController::Gait::Runs: return info.runSpeed;
        case AnimController::Gait::Stands: break;
    }
    return 1;
}

std::string LureAnim(const AIInfo& info) {
    constexpr int kMeleeRuns = 4;
    const bool hasOwnRun = info.modelID == AIModelID::Zombie_Armor || info.modelID == AIModelID::Zombie_Raider;
    if (!info.isMeleeAttacker || hasOwnRun) return info.moveToAttackAnim.Anim();
    return Format("Zombie_Melee_Run{0}", Random::Range(1, kMeleeRuns + 1));
}

}  // namespace

void AIBase::Freeze(bool isPauseAnim) {
    // The flag is set even when there are no controllers yet. A repeated call stops at the first
    // test.
    if (std::exchange(isFreeze, true) || !HasCtrls()) return;
    AiCtrl->BehavCtrl->PauseBehavior();
    if (isPauseAnim) AiCtrl->AnimCtrl->Pause();
    AiCtrl->MoveCtrl->FreezePauseMove();
    PauseFightAndGreetings();
}

// Shares `isFreeze` with `Freeze`, so whichever comes first decides how the actor is stopped.
void AIBase::FreezePVP() {
    if (std::exchange(isFreeze, true) || !HasCtrls()) return;
    AiCtrl->BehavCtrl->RemoveBehavior();
    AiCtrl->AnimCtrl->DisableAnimCtrl();
    AiCtrl->MoveCtrl->FreezePauseMove();
    PauseFightAndGreetings();
}

void AIBase::FreezeOnLastArrow() {
    // A flag of its own keeps this freeze apart from `isFreeze`; neither clears the other.
    if (std::exchange(isFreezeOnLastArrow, true) || !HasCtrls()) return;
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->AnimCtrl->Pause();
    // An actor with 30 hit points and shots worth 40 in the air counts as dead already, so its
    // speed is cut to 0 instead of its movement being paused for later.
    if (isDead || preHP <= 0) {
        AiCtrl->MoveCtrl->SetSpeed(0);
    } else {
        AiCtrl->MoveCtrl->PauseMove();
    }
    PauseFightAndGreetings();
}

void AIBase::PauseFightAndGreetings() {
    // A kind that does not fight has no fighting controller.
    if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->Pause();
    AiCtrl->InteractCtrl->Pause();
}

void AIBase::UnFreeze() {
    // Does nothing unless the actor was frozen, so no controller is resumed without a pause before
    // it.
    if (!std::exchange(isFreeze, false) || !HasCtrls()) return;
    AiCtrl->AnimCtrl->Resume();
    AiCtrl->BehavCtrl->ContinueBehavior();
    // A passenger or driver stays where the vehicle carries it, so its own movement is not
    // resumed.
    if (!AiInfo->isInVehicle) AiCtrl->MoveCtrl->FreezeResumeMove();
    if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->UnPause();
    AiCtrl->InteractCtrl->UnPause();
}

void AIBase::UnFreezeOnAfterLastArrow() {
    if (!std::exchange(isFreezeOnLastArrow, false) || !HasCtrls()) return;
    // The kill timer stays paused: nobody dies after the winning shot.
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->AnimCtrl->Resume();
    if (!isDead) AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->InteractCtrl->UnPause();
}

AIBase::Pace AIBase::GetSpeed() const {
    // The empty pace is speed 0 at animation scale 1.
    if (isDead || !HasCtrls() || AiCtrl->AnimCtrl->IsPlayingAnimFullName.empty()) return {};
    Pace pace{.speed = BaseSpeed(AiCtrl->AnimCtrl->playingGait, *AiInfo)};
    // Factors multiply and do not add up. A run speed of 4 under slow-downs of 0.5 and 0.2 gives 4
    // * 0.5 * 0.8 = 1.6 with the animation at 0.4; a beacon bonus of 0.5 then makes it 2.4 and
    // 0.6.
    const auto scaleBy = [&pace](float factor) {
        pace.speed *= factor;
        pace.animScale *= factor;
    };
    if (BulletTime::isBulletTime) scaleBy(1 - BulletTime::timeScale);
    for (const SpeedObj& slowDown : speedObjs) scaleBy(1 - slowDown.scale);
    if (animScaleFromBeacon > 0) scaleBy(1 + animScaleFromBeacon);
    return pace;
}

void AIBase::AddSlowDown(SpeedObj slowDown) {
    // Entries of the same source are not merged: each one slows the actor further.
    speedObjs.Add(slowDown);
    WakeView();
}

void AIBase::RemoveSlowDownSoure(SlowDownSoure soure) {
    // Takes out all entries of the source at once, however often it was added.
    speedObjs.RemoveIf([soure](const SpeedObj& slowDown) { return slowDown.soure == soure; });
}

void AIBase::EnterBeacon(Vec3 beacon, float attractSpeedBonus, const NavMeshPath& preCalculatedPath) {
    if (!isZombie()) return Events::Event_Boom.Dispatch(beacon);
    // `ShowFaint` and the calls below use the view and the controllers without asking again.
    if (!CanAct()) return;
    ShowFaint();
    animScaleFromBeacon = attractSpeedBonus;
    isMoveToBeacon = true;
    WakeView();
    beaconPoint = beacon;
    beaconPreCalculatedPath = preCalculatedPath;

    // Holds the behaviour tree back so that it gives no orders during the run; `ExitBeacon` lets
    // it go on.
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, LureAnim(*AiInfo));
    AiCtrl->MoveCtrl->SetStopDistance(kBeaconReach);
    MoveToBeacon();
}

void AIBase::ShowFaint() {
    // A lure that follows while the effect still shows does not start it over.
    if (go6 && go6->IsActiveSelf()) return;
    ReplayEffect(go6, "Buffs/Effects/Faint", aiView->HeadPoint);
    if (go6) go6->GetOrAdd<KeepWorldRotation>();
}

void AIBase::MoveToBeacon() {
    if (beaconPreCalculatedPath.IsComplete()) {
        AiCtrl->MoveCtrl->MoveToWithPreCalculatedPath(beaconPreCalculatedPath);
    } else {
        AiCtrl->MoveCtrl->MoveTo(beaconPoint);
    }
}

void AIBase::ExitBeacon(Vec3 position) {
    if (!HasCtrls() || !isZombie()) return;
    if (go6) go6->SetActive(false);
    animScaleFromBeacon = 0;
    isMoveToBeacon = false;
    WakeView();
    AiCtrl->BehavCtrl->ContinueBehavior();
    // Captures only the position, so the bang sounds even if the actor is gone by then. The
    // behaviour is already running again when it does.
    Delay::Seconds(kBeaconBangDelay, [position] { Events::Event_Boom.Dispatch(position); });
}

bool AIBase::IsTargetInView(const Ref<AIBase>& target) const {
    if (!target || !aiView || !target->aiView) return false;
    const Vec3 offset = target->view()->Position() - view()->Position();
    // Height counts for the distance but not for the angle: somebody 0.6 ahead and 0.9 above is
    // about 1.08 away and out of reach, though straight in front.
    return Length(offset) < kGreetingReach && Angle(view()->Forward(), Horizontal(offset)) < kGreetingAngle &&
           !HasBarrier(view(), target->view());
}

bool AIBase::HasBarrier(const Ref<Entity>& from, const Ref<Entity>& target) {
    const RaycastHit hit = Physics::Raycast(from->Position(), target->Position() - from->Position(), kBarrierRange);
    return !hit || hit.entity->tag == "FireArrow";
}

std::string AIBase::GetSenderEventName(const Ref<AIBase>&) const { return ToString(AIEventName::AIEventSayHello); }

std::string AIBase::GetReciverEventName(const Ref<AIBase>&, AIEventName) const {
    return ToString(AIEventName::AIEventSayHello);
}

void AIBase::DoResponseInteract(const Ref<AIBase>& sender, AIEventName eventName) {
    if (CanAct()) StartRoutine(DoResponseInteractCor(sender, eventName));
}

// The target is taken by value because the routine outlives the call that started it.
Routine AIBase::DoSendInteractCor(Ref<AIBase> target) {
    const Quat facing = view()->Rotation();
    co_await StopAndFace(target);
    if (!CanAct()) co_return;

    // The name serves twice, as the event and as the clip to play, so an override must return the
    // name of an `AIEventName`.
    const std::string name = GetSenderEventName(target);
    Events::Event_AI_Interaction.Dispatch(this, target, Util::ToEnum<AIEventName>(name));
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(name));
    co_await TurnBackAndCarryOn(facing);
    // Only the sender takes up its greetings again here; the responder's routine has no such step.
    if (CanAct()) AiCtrl->InteractCtrl->ResumeInteract();
}

Routine AIBase::DoResponseInteractCor(Ref<AIBase> sender, AIEventName eventName) {
    const Quat facing = view()->Rotation();
    co_await StopAndFace(sender);
    if (!CanAct()) co_return;

    co_await Seconds(AiCtrl->AnimCtrl->OnInteract(GetReciverEventName(sender, eventName)));
    co_await TurnBackAndCarryOn(facing);
}

Routine AIBase::StopAndFace(Ref<AIBase> other) {
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    // The direction is worked out once, so the actor does not follow somebody who walks on.
    co_await TurnTo(LookRotation(Horizontal(other->view()->Position() - view()->Position())));
}

Routine AIBase::TurnBackAndCarryOn(Quat facing) {
    co_await TurnTo(facing);
    // An actor that died while turning keeps its behaviour and movement stopped.
    if (!CanAct()) co_return;
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
}

Routine AIBase::TurnTo(Quat facing) {
    // A turn of 40 degrees goes 25, 10, 0 and ends after three frames.
    while (CanAct() && Angle(view()->Rotation(), facing) > kFacingTolerance) {
        co_await NextFrame();
        // Asked again because the view may have gone during the wait.
        if (CanAct()) view()->SetRotation(RotateTowards(view()->Rotation(), facing, kTurnPerFrame));
    }
}

}  // namespace game
