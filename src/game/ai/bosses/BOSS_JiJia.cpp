/*
 * Runs a walking mech whose state changes with the part that is hit. GuardAgainst stops each hit
 * and hands its part to OnHit, which wakes the mech, marks a leg, or kills it on the head. Two
 * marked legs start the ShotDown routine, which halts tree and movement, shows the pilot, waits,
 * and brings the mech up again. On death Explode hurts the actors around and calls BeDead on other
 * mechs in reach, so one death can run through a group.
 */
#include "game/ai/bosses/BOSS_JiJia.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"

namespace game {

namespace {

constexpr float kHeadUp = 1.16f;
constexpr float kHeadDown = 0.57f;
constexpr Vec3 kHeadFling{0, 0, 5};

}  // namespace

REGISTER_AI(BOSS_JiJia);

void BOSS_JiJia::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    DamageRadius = Util::ToFloat(AiInfo->attackAnim.param1);
    // Asleep until its tree or the first hit wakes it; nobody is told of this change.
    state = AIState::Sleep;
    // Only a mech on the Enemy side wears leg armour. On another side the pieces stay hidden, yet
    // OnHit counts its legs all the same.
    ArmourOn(AiInfo->aiType == AIType::Enemy);
}

void BOSS_JiJia::ArmourOn(bool shown) const {
    ShowMark(kArmourL, shown);
    ShowMark(kArmourR, shown);
}

void BOSS_JiJia::PilotHeadOn(bool shown) const {
    if (const Ref<HumanHead> head = aiView ? aiView->humanHead.Lock() : nullptr) head->entity->SetActive(shown);
}

void BOSS_JiJia::GuardAgainst(Hit& hit) {
    hit.Stop();
    // The part is copied out because the work runs after this call, when the hit itself may be
    // gone.
    hit.Then({this, [this, part = hit.part] { OnHit(part); }});
}

void BOSS_JiJia::OnHit(Ref<IHitObject> part) {
    AudioController::Instance().PlayOneShot(AudioName::Hit_metal);
    if ((state == AIState::Sleep || state == AIState::Patrol) && HasCtrls()) {
        AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_JiJia_Attack);
    }
    if (!part || isDead) return;
    switch (part->hitMaterial) {
        case HitMaterial::LegL:
            leftLegDamage = true;
            ShowMark(kArmourL, false);
            ShowMark(kDamageL, true);
            ShowMark(kDamageL + 1, true);
            if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "BOSS_JiJia_zuohit", true, 0.1f);
            break;
        case HitMaterial::LegR:
            rightLegDamage = true;
            ShowMark(kArmourR, false);
            ShowMark(kDamageR, true);
            ShowMark(kDamageR + 1, true);
            if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "BOSS_JiJia_youhit", true, 0.1f);
            break;
        case HitMaterial::Head: BeDead(); return;
        case HitMaterial::Body:
            // A body hit does no harm. It is reported as blocked, with no attacker named, and
            // neither event goes out when the player has the talent.
            if (!Stage::HasTalent(TalentName::BrokenArrow)) {
                Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
                Events::Event_AiBeHurt.Dispatch(part, this, nullptr);
            }
            return;
        default: return;
    }
    // While the routine runs, through fall, wait and rise, a leg hit sets its flag but cannot
    // start a second fall.
    if (leftLegDamage && rightLegDamage && !routine.IsRunning()) routine = StartRoutine(ShotDown());
}

// The pilot shows from the start of the fall until the rise begins, so a fall of 1.5 seconds plus
// the 5 of kDownSeconds gives 6.5 seconds. CanAct is tested after each wait because the mech may
// have died meanwhile; the early return leaves the tree stopped and isShotDown set.
Routine BOSS_JiJia::ShotDown() {
    if (!CanAct()) co_return;
    moveNumber = 0;
    AiCtrl->BehavCtrl->StopBehavior();
    AiCtrl->MoveCtrl->StopMove();
    AiCtrl->FightingCtrl->OnTargetChanged();
    isShotDown = true;
    PilotHeadOn(true);
    ShowMark(kDown, true);
    if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) animator->SetLayerWeight(1, 1);
    const float fall = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "JiJia_TanHuan1");
    if (const Ref<HumanHead> head = aiView->humanHead.Lock()) head->entity->TweenLocalPosition(Axis::Y, kHeadUp, 1);
    ArmourOn(false);
    // Cleared during the fall, so the next one needs both legs hit anew.
    leftLegDamage = rightLegDamage = false;
    co_await Seconds(fall);
    if (!CanAct()) co_return;

    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "JiJia_ThanHan2");
    co_await Seconds(kDownSeconds);
    if (!CanAct()) co_return;

    const float rise = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "JiJia_TanHua3");
    if (const Ref<HumanHead> head = aiView->humanHead.Lock()) {
        head->entity->SetActive(false);
        // Brought back down while hidden, so that the next fall can raise it from 0.57 to 1.16
        // again.
        head->entity->TweenLocalPosition(Axis::Y, kHeadDown, rise);
    }
    if (AiInfo->aiType == AIType::Enemy) {
        ArmourOn(true);
        for (const int piece : {int(kDamageL), kDamageL + 1, int(kDamageR), kDamageR + 1, int(kDown)})
            ShowMark(piece, false);
    }
    co_await Seconds(rise);
    if (!CanAct()) co_return;

    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_JiJia_Attack);
    AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->BehavCtrl->ContinueBehavior();
    isShotDown = false;
}

void BOSS_JiJia::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    if (HasCtrls()) AiCtrl->MoveCtrl->StopMove();
    if (aiView) {
        // Its guns aim no more.
        aiView->LeftHandPoint = nullptr;
        aiView->RightHandPoint = nullptr;
    }
    Explode();
    if (const Ref<HumanHead> head = aiView ? aiView->humanHead.Lock() : nullptr) {
        const Ref<Entity> flung = head->entity;
        flung->SetParent(Battlefield::ActorRoot());
        flung->SetActive(true);
        head->SetEnabled(false);
        const Ref<Rigidbody> body = flung->GetOrAdd<Rigidbody>();
        // A kinematic body ignores forces, so this has to come before AddForce.
        body->SetKinematic(false);
        body->AddForce(kHeadFling);
        Battlefield::AddDropProp(flung);
    }
    routine.Stop();
}

void BOSS_JiJia::Explode() {
    // Set before anyone is hurt: a mech set off below may explode in turn, and this flag keeps it
    // from calling BeDead on this one.
    exploded = true;
    AudioController::Instance().PlayOneShot(AudioName::jijiabaozha, AudioType::Effect);
    for (int piece = kBlastFirst; piece <= kBlastLast; ++piece) ShowMark(piece, true);
    Events::Event_PropsBroken.Dispatch();
    if (!aiView) return;
    const Vec3 here = view()->Position();
    const float radius = DamageRadius;
    const List<Ref<AIBase>> caught = Battlefield::Actors([here, radius](const Ref<AIBase>& ai) {
        const AIType side = ai->AiInfo->aiType;
        return (side == AIType::Enemy || side == AIType::Neutral) && ai->view() &&
               Distance(ai->view()->Position(), here) <= radius;
    });
    for (const Ref<AIBase>& ai : caught) {
        const Vec3 away = ai->view() ? ai->view()->Position() - here : Vec3(0);
        // Distance does not weaken the push: 2 or 6 units away along x both give (10, 0, 0). An
        // actor at the very centre has no direction to be pushed in, and the length test avoids
        // normalising a zero vector.
        const Vec3 push = Length(away) < 0.00001f ? Vec3(0) : Normalized(away) * kBlastPush;
        ai->Hurt(kBlastDamage, nullptr, nullptr, push);
        const Ref<BOSS_JiJia> other = ai.As<BOSS_JiJia>();
        // Other mechs in reach are killed outright instead of being left to the damage. The UID
        // test leaves out this mech itself.
        if (other && other->AiInfo->UID != AiInfo->UID && !other->exploded && !other->isDead) other->BeDead();
    }
}

void BOSS_JiJia::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    HumanAttacker::BeDead(hitPartcal, attacker, velocity);
    ArmourOn(false);
    PilotHeadOn(false);
}

float BOSS_JiJia::PlayDieAnim(HitMaterial part) {
    ShowMark(kDying, true);
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "JiJia_BaoZha") : 0;
}

void BOSS_JiJia::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_jijiaguai, point, euler);
}

void BOSS_JiJia::Freeze(bool isPauseAnim) {
    // A fallen mech, its tree stopped, stays as it lies.
    if (!HasCtrls() || !AiCtrl->BehavCtrl->BtInfo || AiCtrl->BehavCtrl->BtInfo->CurrentState == BehaviorState::STOP)
        return;
    HumanAttacker::Freeze(isPauseAnim);
}

void BOSS_JiJia::Dispose() {
    HumanAttacker::Dispose();
    // Covers a mech that is disposed of without having died, whose routine OnBeforeDie never
    // stopped.
    routine.Stop();
}

}  // namespace game
