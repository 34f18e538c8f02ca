/*
 * Ties two classes together through one guard flag, FightingCtrl->IsDefined. Loading the view
 * raises the flag, gives the crystal its owner and switches it on; from then on the crystal moves
 * itself in Update until an arrow touches it. Its OnHit lowers the flag and calls back into the
 * gunman, who stands still for the length of a clip. Apart from this runs the shot count, which
 * Attack raises and a landed hit puts back to zero.
 */
#include "game/ai/bosses/Chapter5Boss4.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/GunShot.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr int kKillingShot = 5;
constexpr float kOrbitHeight = 1.45f;
constexpr float kRest = 3;

}  // namespace

REGISTER_AI(Chapter5Boss4);
REGISTER_CLASS(BossShuiJing);

void Chapter5Boss4::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!model || !aiView || !HasCtrls()) return;
    AiCtrl->FightingCtrl->IsDefined = true;
    const Ref<Entity> crystal = view()->FindDescendant("ShuiJing");
    if (!crystal) return;
    // The owner is set before the crystal is switched on, because Update cannot circle without it.
    if (const Ref<BossShuiJing> orbit = crystal->Get<BossShuiJing>()) orbit->owner = this;
    crystal->SetActive(true);
}

void Chapter5Boss4::Attack() {
    const int before = AttackCount++;
    // Tests the count as it was before this shot: 0 to 4 pass, and 5 is the sixth shot. As the
    // test is for equality, a seventh shot does nothing more until a hit has reset the count.
    if (before != kKillingShot) return;
    Battlefield::KillPlayer(this);
}

void Chapter5Boss4::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    hit.Then({this, [this] { AttackCount = 0; }});
    if (!HasCtrls() || !AiCtrl->FightingCtrl->IsDefined) return;
    // No harm, but the hit still lands: the count starts again.
    hit.damage = 0;
}

void Chapter5Boss4::OnShuiJingBroken() {
    if (!HasCtrls()) return;
    const float blind = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Kendo_Blind", false, 0.1f);
    AiCtrl->MoveCtrl->PauseMove();
    AiCtrl->BehavCtrl->PauseBehavior();
    SlowTimeForBossMoment();
    // Drops a delay that is still pending, so that only the latest one sets him moving again.
    blinded.Stop();
    blinded = Delay::Seconds(blind, {this, [this] {
                                         // He may have died or lost his controls during the clip,
                                         // and must not start walking then.
                                         if (isDead || !HasCtrls()) return;
                                         AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, AiInfo->moveToAttackAnim.Anim(),
                                                                    false, 0.1f);
                                         AiCtrl->MoveCtrl->ResumeMove();
                                         AiCtrl->BehavCtrl->ContinueBehavior();
                                     }});
    Events::Event_AiBeHurt.Dispatch(nullptr, this, nullptr);
}

void BossShuiJing::OnCreate() {
    hitCollider = entity->Get<Collider>();
    // At 90 degrees a second a loop takes 4 s, a pair 8 s, three pairs 24 s, and the rest ends at
    // 27 s. These limits are worked out once, so a later change of rotateSpeed would alter the
    // step in Update but not the times.
    timer1 = 360 / rotateSpeed;
    timer2 = 2 * timer1;
    timer3 = 3 * timer2;
    timer4 = timer3 + kRest;
    StartPos = entity->LocalPosition();
}

void BossShuiJing::Update() {
    currentTimer += Time::Delta();
    const Ref<AIBase> boss = owner.Lock();
    const Ref<Entity> view = boss ? boss->view() : nullptr;
    if (currentTimer < timer3) {
        if (!view) return;
        // Time within the current pair: at 13 s, 13 mod 8 is 5, past the 4 s of the first loop, so
        // the second runs, about the mirrored axis and with the step negated.
        const float along = std::fmod(currentTimer, timer2);
        const Vec3 center = view->Position() + Vec3(0, kOrbitHeight, 0);
        const float step = rotateSpeed * Time::Delta();
        if (along < timer1) {
            entity->RotateAround(center, view->Right() + kUp, step);
        } else {
            entity->RotateAround(center, kUp - view->Right(), -step);
        }
    } else if (currentTimer < timer4) {
        // The frame steps need not add up to exact circles; returning to the start during the rest
        // keeps the error from growing with each cycle.
        entity->SetLocalPosition(StartPos);
    } else {
        currentTimer = 0;
    }
}

void BossShuiJing::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    if (!arrow) return;
    OnHit(arrow, {});
    arrow->ReturnToStore();
}

void BossShuiJing::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) {
    AudioController::Instance().PlayOneShot(AudioName::Battle_Glass);
    const Ref<AIBase> boss = owner.Lock();
    if (boss && boss->HasCtrls()) boss->AiCtrl->FightingCtrl->IsDefined = false;
    Battlefield::PlayEffect(EffectName::ShuiJingExp, entity->Position());
    // An owner of another kind only loses his guard.
    if (const Ref<Chapter5Boss4> gunman = boss.As<Chapter5Boss4>()) gunman->OnShuiJingBroken();
    Battlefield::PlayEffect(EffectName::ExploreLantern, entity->Position(), ToEuler(LookRotation(kUp, kForward)));
    // Comes last, since both effects above are placed at the crystal's position.
    entity->Destroy();
}

}  // namespace game
