/*
 * Runs two timed sequences that pause his movement and behaviour at the start and resume them in
 * their last step. A blocked arrow plays the guard clip, and gedangTimer then leads to OnGuardEnd,
 * which counts the block. A struck object leads through strikeTimer from OnStruck to Strike,
 * Sheathe and BackOnGuard, with the guard down throughout. Each step on these timers checks
 * StillFighting first, so his death breaks the sequence off. lastDir and dir carry his old heading
 * and the wave's direction between the steps.
 */
#include "game/ai/bosses/ShaShengWan.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(ShaShengWan);

namespace {

constexpr char kGuardClip[] = "shashengwan_gedang";

}  // namespace

void ShaShengWan::Construct() {
    RosterBoss::Construct();
    Events::Event_InteractiveObject_DengAndFengLing.Register({this, &ShaShengWan::OnStruck});
}

bool ShaShengWan::StillFighting() const { return !isDead && HasCtrls(); }

/// He turns the arrow with his blade, and counts the block once the guard clip is over.
void ShaShengWan::AnswerBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>& attacker) {
    Events::Event_ArrowBeBlocked.Dispatch("killway10");
    if (!CanAct()) return;
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
    Delay::Seconds(0.2f, {this, [this] {
                              if (!aiView) return;
                              if (const Ref<Entity> blade = aiView->WeaponPoint.Lock())
                                  Battlefield::PlayEffect(EffectName::Hit_metal, blade->Position());
                          }});
    HideArrow(attacker);
    Play(AIAnimType::Special, kGuardClip, true, 0.1f);
    const float length =
        AiCtrl->AnimCtrl->GetLengthByName(AnimController::GetAnimName({"Base", "Special", kGuardClip}));
    ArmTimer(gedangTimer, length, {this, &ShaShengWan::OnGuardEnd});
}

void ShaShengWan::OnGuardEnd() {
    if (!StillFighting()) return;
    Play(AIAnimType::Move, AiInfo->moveToAttackAnim.Anim());
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
    ++blockCount;
    Events::Event_ShaShengWanBlock.Dispatch(blockCount);
}

/// A struck lamp or wind bell while he is on guard draws his sword wave; he is open until he sheathes his blade.
void ShaShengWan::OnStruck(const Ref<Entity>& struck) {
    if (!HasCtrls() || !AiCtrl->FightingCtrl || !IsOnGuard() || !aiView) return;
    // A guard clip cut short here does not reach OnGuardEnd, which would resume his movement in
    // the middle of the attack; that block goes uncounted.
    StopTimer(gedangTimer);
    // With the guard down, IsOnGuard turns a second struck object away until BackOnGuard raises it
    // again.
    SetGuard(false);
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    const Ref<Entity> body = view();
    // Taken before LookAt turns him, since BackOnGuard needs the old heading.
    lastDir = body->Forward();
    const Vec3 target = struck ? struck->Position() : body->Position() + lastDir;
    // The wave aims one unit below the target: from a body at (0, 0, 0) to a lamp at (3, 2, 4),
    // dir is (3, 1, 4). LookAt takes his own height instead, so he turns without tilting.
    dir = target - Vec3(0, 1, 0) - body->Position();
    body->LookAt(Vec3(target.x, body->Position().y, target.z));
    ArmTimer(strikeTimer, Play(AIAnimType::Attack, "shashengwan_attack"), {this, &ShaShengWan::Strike});
}

void ShaShengWan::Strike() {
    if (!StillFighting() || !aiView) return;
    if (const Ref<EffectPlay> wave = Battlefield::PlayEffect(EffectName::ShaShengWanDaoGuang, view()->Position());
        wave && wave->effect) {
        wave->effect->entity->SetForward(dir);
    }
    AudioController::Instance().Play(AudioName::ShaShengWan_daoguang, AudioType::Effect);
    Play(AIAnimType::Special, "shashengwan_attackpose");
    constexpr float kPose = 4;
    ArmTimer(strikeTimer, kPose, {this, &ShaShengWan::Sheathe});
}

void ShaShengWan::Sheathe() {
    if (!StillFighting()) return;
    ArmTimer(strikeTimer, Play(AIAnimType::Special, "shashengwan_shoudao"), {this, &ShaShengWan::BackOnGuard});
}

void ShaShengWan::BackOnGuard() {
    if (!StillFighting() || !aiView) {
        StopTimer(strikeTimer);
        return;
    }
    const Ref<Entity> body = view();
    constexpr float kMostDegrees = 30;
    const Quat now = body->Rotation();
    // Setting the forward here only serves to read lastDir as a rotation; the next line turns him
    // towards it from now by at most 30 degrees. If he is 90 degrees off he ends 60 degrees off;
    // if 20, he is fully back.
    body->SetForward(lastDir);
    body->SetRotation(RotateTowards(now, body->Rotation(), kMostDegrees));
    Play(AIAnimType::Move, AiInfo->moveToAttackAnim.Anim());
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
    SetGuard(true);
}

void ShaShengWan::Dispose() {
    RosterBoss::Dispose();
    StopTimer(gedangTimer);
    StopTimer(strikeTimer);
    blockCount = 0;
    Events::Event_InteractiveObject_DengAndFengLing.Unregister({this, &ShaShengWan::OnStruck});
}

}  // namespace game
