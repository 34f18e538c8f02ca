/*
 * Runs the steps that many bosses share, switched by the RosterRule each one copies in Construct.
 * GuardAgainst refuses, blocks or gates a hit, and attaches the visible answer as a callback for
 * when the hit lands; AnnounceHurt reports the hits that get through. Waits go through ArmTimer,
 * which keeps one timer per reference, so arming again cancels the wait before.
 */
#include "game/ai/bosses/RosterBoss.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIThrowingItem.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/throwing/Throwing.h"

namespace game {

REGISTER_CLASS(RosterRules);

void ArmTimer(Ref<Timer>& timer, float seconds, const Callback<>& then, bool realTime) {
    // The old timer goes first, so its callback cannot run beside the new one's.
    StopTimer(timer);
    // A negative length counts as 0.
    timer = New<Timer>(Max(seconds, 0));
    timer->SetUpdate(!realTime);
    timer->SetRealtime(realTime);
    timer->OnComplete += then;
    timer->Start();
}

void StopTimer(Ref<Timer>& timer) {
    // The reference is emptied before the timer is disposed, so a nested call finds nothing to
    // stop. An empty reference is fine here.
    if (const Ref<Timer> old = std::exchange(timer, nullptr)) old->Dispose();
}

const RosterRule& RosterRules::Of(AISubType kind) {
    // Static, because the function returns a reference to it.
    static const RosterRule kNone{};
    const Ref<RosterRules> table = Assets::Load<RosterRules>(kPath);
    if (table) {
        for (const RosterRule& each : table->kinds) {
            // The first matching row wins if a kind is listed twice.
            if (each.kind == kind) return each;
        }
    }
    Errors::Report(fmt::format("the roster's table has no row for {}", ToString(kind)));
    return kNone;
}

void RosterBoss::Construct() {
    HumanAttacker::Construct();
    rule = RosterRules::Of(AiInfo->subType);
    // Both start equal, which is what the gate in GuardAgainst reads as "no shot is on its way to
    // him".
    if (rule.recordHp) hp = preHP = AiInfo->hp;
}

void RosterBoss::Dispose() {
    HumanAttacker::Dispose();
    StopTimer(pauseTimer);
}

void RosterBoss::WaitView() {
    HumanAttacker::WaitView();
    OnView();
    // Last, so that a kind can change the guard its row has just set.
    OnViewReady();
}

void RosterBoss::OnView() {
    if (rule.guardOnView == RosterGuardOnView::NoHook || !HasCtrls()) return;
    if (rule.unscaledAnimator) SetAnimatorUnscaled();
    if (rule.guardOnView == RosterGuardOnView::Set) SetGuard(true);
    if (rule.guardOnView == RosterGuardOnView::Cleared) SetGuard(false);
}

void RosterBoss::SetGuard(bool guarded) {
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->IsDefined = guarded;
}

void RosterBoss::SetAnimatorUnscaled() {
    if (!HasCtrls()) return;
    if (const Ref<Animator> animator = AiCtrl->AnimCtrl->animator.Lock()) animator->unscaledTime = true;
}

float RosterBoss::LifeShare() const { return AiInfo->hp > 0 ? hp / AiInfo->hp : 0; }

bool RosterBoss::IsSkillHit(const Ref<IAttackObject>& attacker) { return attacker.Is<ISkillBehaviorItem>(); }

void RosterBoss::HideArrow(const Ref<IAttackObject>& attacker) {
    if (const Ref<Entity> shot = attacker ? attacker->gameObject() : nullptr) shot->SetActive(false);
}

void RosterBoss::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    if (hit.stopped) return;
    // Tested before the guard, so a skill's hit gets this answer even when the guard is up.
    if (rule.refusesSkills && IsSkillHit(hit.attackObject)) {
        hit.Then({this, [] { Events::Event_ArrowBeBlocked.Dispatch("IMMUNE"); }});
        hit.isBlocked = true;
        return hit.Stop();
    }
    if (rule.blocks && IsGuarded()) {
        // The part and the attacker are captured by value because the callback runs later than
        // this call.
        hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] { AnswerBlocked(part, attacker); }});
        hit.isBlocked = true;
        return hit.Stop();
    }
    // A shot is priced before it lowers `preHP`, so only a landing hit is gated.
    if (hit.priced || rule.gate == RosterGate::None) return;
    // WithAttacker lets a hit with no attack object through; Any goes on to gate it as well.
    if (rule.gate == RosterGate::WithAttacker && !hit.attackObject) return;
    // With hp and preHP both 5, no shot has been priced against him, so the arrow is hidden and
    // the hit stopped. A priced shot of 2 makes preHP 3, and its hit passes.
    if (preHP == hp) {
        hit.Then({this, [attacker = hit.attackObject] { HideArrow(attacker); }});
        hit.Stop();
    }
}

void RosterBoss::AnswerBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) {
    if (rule.hideArrow) HideArrow(attacker);
    if (!rule.blockTip.empty()) Events::Event_ArrowBeBlocked.Dispatch(rule.blockTip);
    if (rule.blockSound) AudioController::Instance().PlayOneShot(AudioName::BOSS_block);
    if (!rule.blockClip.empty() && PlaysBlockClip()) PauseFor(AIAnimType::Special, rule.blockClip);
    OnBlocked(part, attacker);
}

void RosterBoss::AnnounceHurt(Hit& hit) {
    HumanAttacker::AnnounceHurt(hit);
    ReportHurt(hit.part, hit.attackObject);
    PlayHurtSound(hit);
    OnHurtEvents(hit);
}

void RosterBoss::ReportHurt(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) {
    if (rule.bossHurt) Events::Event_BossHurt.Dispatch(part, this, attacker, hp);
}

void RosterBoss::PlayHurtSound(Hit&) {
    // The alive test uses the hit points left after this hit, so a killing blow is silent for such
    // a row.
    if (rule.hurtSound == AudioName::None || (rule.hurtSoundWhileAlive && hp <= 0)) return;
    if (rule.hurtOneShot) {
        AudioController::Instance().PlayOneShot(rule.hurtSound);
    } else {
        AudioController::Instance().Play(rule.hurtSound, rule.hurtChannel);
    }
}

float RosterBoss::PlayDieAnim(HitMaterial part) {
    if (rule.deathClip.empty()) return HumanAttacker::PlayDieAnim(part);
    if (!aiView || !HasCtrls()) return 0;
    dieAnimName = rule.deathClip;
    return AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, dieAnimName, true, 0);
}

void RosterBoss::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // Set before the common death, so that whatever it plays already runs on unscaled time.
    if (rule.death == RosterDeath::Unscaled) SetAnimatorUnscaled();
    HumanAttacker::BeDead(hitPartcal, attacker, velocity);
}

float RosterBoss::Play(AIAnimType type, const std::string& clip, bool replace, float blend) {
    // A caller that times itself by the result gets a wait of 0 when nothing is played.
    if (!CanAct() || clip.empty()) return 0;
    return AiCtrl->AnimCtrl->PlayAnim(type, clip, replace, blend);
}

// The tree and movement stay paused, since the dropped callback was what resumed them; the caller
// must see to that.
void RosterBoss::StopPause() { StopTimer(pauseTimer); }

void RosterBoss::PauseFor(AIAnimType type, const std::string& clip) {
    if (!CanAct()) return;
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    // A second pause replaces the first one's wait: with two clips of 2 seconds, started at 0 and
    // 1.5, he resumes once, at 3.5.
    ArmTimer(pauseTimer, Play(type, clip, true), {this, [this] {
                                                      // He may have died or lost his view during the clip.
                                                      if (!CanAct()) return;
                                                      AiCtrl->BehavCtrl->ContinueBehavior();
                                                      AiCtrl->MoveCtrl->ResumeMove();
                                                  }});
}

Ref<Entity> RosterBoss::WeaponOrHand() const {
    if (!aiView) return nullptr;
    if (const Ref<Entity> weapon = aiView->WeaponPoint.Lock()) return weapon;
    if (const Ref<Entity> hand = aiView->RightHandPoint.Lock()) return hand;
    return view();
}

Ref<Entity> RosterBoss::Hurl(const Ref<Entity>& from, float flyTime, bool straight) {
    const Ref<Entity> model = Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(AiInfo->grenade));
    if (!aiView || !model) return nullptr;
    const Ref<Entity> item = Instantiate(model);
    // Parented only to take the place of `from`; it is released below so that it does not follow
    // the hand. LookAt needs that place, so it comes after.
    Util::SetParentZero(item, from ? from : view());
    item->SetLocalRotation(Quat());
    item->LookAt(AiInfo->throwTargetPoint);
    item->SetParent(nullptr);
    // An item without this component is not launched, but is still registered as a prop and
    // returned.
    if (const Ref<AIThrowingItem> thrown = item->Get<AIThrowingItem>()) {
        straight ? thrown->Fly(AiInfo->throwTargetPoint, flyTime) : thrown->Throw(AiInfo->throwTargetPoint, flyTime);
    }
    Battlefield::AddDropProp(item);
    return item;
}

}  // namespace game
