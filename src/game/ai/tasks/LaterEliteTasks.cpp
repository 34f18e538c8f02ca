// The tasks and conditions of the later elites: the mechanic, the exoskeleton guard, the agent, the lamp-bomb boss
// and BanRuo.

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIThrowingItem.h"
#include "game/ai/bosses/Agent.h"
#include "game/ai/bosses/BanRuo.h"
#include "game/ai/bosses/Mechanic.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"

namespace game::tasks {

namespace {

/// The boss's thrown item of its record's grenade, in the hand, turned to the target.
Ref<AIThrowingItem> Prepare(const Ref<AIBase>& owner, const Ref<Entity>& hand, Vec3 target, bool keepWorldRotation) {
    const Ref<Entity> model = Assets::Load<Entity>("AIGoods/ThrowItem/" + ToString(owner->AiInfo->grenade));
    // Without a model or a hand nothing is created, and the callers then throw nothing.
    if (!model || !hand) return nullptr;
    const Ref<Entity> thrown = Instantiate(model);
    Util::SetParentZero(thrown, hand);
    if (keepWorldRotation) thrown->SetRotation(Quat(1, 0, 0, 0));
    thrown->LookAt(target);
    // The item is still a child of the hand here. Callers detach it before `Fly`, or it would go
    // on moving with the hand.
    return thrown->Get<AIThrowingItem>();
}

}  // namespace

/// Raises the mechanic's shield as it begins, then stands.
class MechanicIdle : public MAction {
protected:
    void OnStart() override {
        // The cast yields null for an owner of another class, who then merely takes the pose.
        if (const Ref<Mechanic> mechanic = ActionOwner.Lock().As<Mechanic>()) mechanic->ProduceShieldEffect();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, ActionOwner->AiInfo->idleAnim.Anim());
    }
    // Succeeds on the first update, so the tree moves on without waiting for the clip.
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};
REGISTER_CLASS(MechanicIdle);

/// Whether the mechanic's shield has fallen. Once it has, it stays fallen for the life of the task.
class MechanicIfBroken : public MConditional {
public:
    bool isBroken = false;

protected:
    void OnStart() override { Events::Event_MechanicCoreBreak.Register({this, &MechanicIfBroken::OnBreak}); }
    // Answers at once either way and never holds up the tree, unlike the conditions below that
    // stay Running until their event comes.
    TaskStatus OnUpdate() override { return isBroken ? TaskStatus::Success : TaskStatus::Failure; }

private:
    void OnBreak() {
        Events::Event_MechanicCoreBreak.Unregister({this, &MechanicIfBroken::OnBreak});
        isBroken = true;
    }
};
REGISTER_CLASS(MechanicIfBroken);

/// The exoskeleton guard's weak time: the armour opens, he reels, and it closes again.
class ExoskeletonGuardWeak : public MAction {
public:
    // Seconds spent in the middle pose alone. With a start clip of 1 s and an end clip of 1.5 s,
    // the default makes the whole weakness last 5.5 s.
    float weakTime2 = 3;

    void Describe(Fields& fields) override { FIELDS(weakTime2); }

protected:
    void OnStart() override {
        if (ActionOwner->Target()) {
            if (const Ref<AIWeapon> weapon = WeaponOf(ActionOwner.Lock())) weapon->StopAim();
        }
        Events::Event_BreakAimingTip.Dispatch(ActionOwner.Lock(), GrenadeName::RPG, 0);
        // Left over from an earlier run, a true value would end this one on its first update.
        isWeakEnd = false;
        AiCtrl->MoveCtrl->StopMove();
        const float start = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "ExoskeletonGuard_weak_start", false, 0.3f);
        // The three stages are chained by timers: this clip's length arms the first, whose
        // callback plays the middle pose and arms the second, which calls `Close`.
        ArmTimer(weakTimer1, start, {this, [this] {
                                         AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "ExoskeletonGuard_weak_idle",
                                                                    false, 0.1f);
                                         ArmTimer(weakTimer2, weakTime2, {this, &ExoskeletonGuardWeak::Close});
                                     }});
    }

    TaskStatus OnUpdate() override { return isWeakEnd ? TaskStatus::Success : TaskStatus::Running; }

    // A run may be cut short in any stage. A timer left alive would play its next clip over
    // whatever the guard does afterwards.
    void OnEnd() override {
        StopTimer(weakTimer1);
        StopTimer(weakTimer2);
        StopTimer(weakTimer3);
    }

private:
    void Close() {
        const float end = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "ExoskeletonGuard_weak_end", false, 0.3f);
        ArmTimer(weakTimer3, end, {this, [this] {
                                       // Set before the owner is checked, so the task finishes
                                       // even when the owner or its controllers are gone by the
                                       // time the clip ends.
                                       isWeakEnd = true;
                                       if (ActionOwner && ActionOwner->HasCtrls())
                                           AiCtrl->FightingCtrl->IsDefined = true;
                                   }});
    }

    Ref<Timer> weakTimer1, weakTimer2, weakTimer3;
    bool isWeakEnd = false;
};
REGISTER_CLASS(ExoskeletonGuardWeak);

/// Succeeds once an agent has begun a dodge.
class IfAgentNeedDodge : public MConditional {
public:
    bool isDodge = false;

protected:
    void OnStart() override {
        // A dodge noted in an earlier run must not answer for this one.
        isDodge = false;
        Events::Event_AgentDodge.Register({this, &IfAgentNeedDodge::OnDodge});
    }

    TaskStatus OnUpdate() override {
        if (!isDodge) return TaskStatus::Running;
        isDodge = false;
        return TaskStatus::Success;
    }

private:
    void OnDodge() {
        // The event brings no sender, so this asks only whether the owner is an Agent, not whether
        // he is the one who dodged.
        if (!ConditionalOwner.Lock().Is<Agent>()) return;
        // One dodge is heard per start; the task must start again to listen for the next.
        Events::Event_AgentDodge.Unregister({this, &IfAgentNeedDodge::OnDodge});
        isDodge = true;
    }
};
REGISTER_CLASS(IfAgentNeedDodge);

/// The agent's side step: to the left on odd dodges and to the right on even ones, for the clip's length.
class AgentDodge : public MAction {
public:
    float distance = 1.5f;

    void Describe(Fields& fields) override { FIELDS(distance); }

protected:
    void OnStart() override {
        const Ref<Agent> agent = ActionOwner.Lock().As<Agent>();
        // A count of 3 leaves remainder 1 and goes left, 4 leaves 0 and goes right. An owner who
        // is no Agent goes left.
        const bool left = !agent || agent->curDodgeCount % 2 == 1;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special,
                                                        left ? "Agent_dodge_left" : "Agent_dodge_right", true, 0.1f);
        // Walking has to stop before the tween begins, or both would move the body.
        AiCtrl->MoveCtrl->StopMove();
        const Ref<Entity> body = ActionOwner->view();
        const Vec3 side = body->Right() * (left ? -distance : distance);
        step = body->TweenPosition(body->Position() + side, Max(length, 0.1f)).SetEase(Ease::OutQuad);
        endTime = Time::Now() + length;
    }

    TaskStatus OnUpdate() override { return Time::Now() >= endTime ? TaskStatus::Success : TaskStatus::Running; }
    // Leaves the body where it is when the dodge is cut short, instead of letting it slide on
    // under the next action.
    void OnEnd() override { step.Kill(); }

private:
    Tween step;
    float endTime = 0;
};
REGISTER_CLASS(AgentDodge);

/// The lamp-bomb boss's attack: two bombs, one from each hand, at the record's target.
class AiSangDuoAttack : public MAction {
public:
    // Both fire times count from the start of the attack, not from each other: by default the left
    // hand throws at 0.17 s and the right at 1 s. The clip must outlast `fireTime2`, since the end
    // of the clip ends the task and stops the throw still pending.
    float fireTime1 = 0.17f;
    float fireTime2 = 1;
    float flyTime = 3;

    void Describe(Fields& fields) override { FIELDS(fireTime1, fireTime2, flyTime); }

protected:
    void OnStart() override {
        isAttackEnd = false;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, ActionOwner->AiInfo->attackAnim.Anim());
        ArmTimer(attackTImer, length, {this, [this] { isAttackEnd = true; }});
        // Read once, so both bombs fly to the same point even if the record's target changes
        // between the throws.
        target = ActionOwner->AiInfo->throwTargetPoint;
        AudioController::Instance().Play(AudioName::Aisangduo_attack, AudioType::Effect);
        ArmTimer(fireTimer1, fireTime1, {this, [this] { Throw(WeaponOf2(), &AITransform::LeftHandPoint); }});
        ArmTimer(fireTimer2, fireTime2, {this, [this] {
                                             AudioController::Instance().Play(AudioName::Aisangduo_attack,
                                                                              AudioType::Effect);
                                             Throw(WeaponOf(ActionOwner.Lock()), &AITransform::RightHandPoint);
                                         }});
    }

    TaskStatus OnUpdate() override { return isAttackEnd ? TaskStatus::Success : TaskStatus::Running; }

    void OnEnd() override {
        StopTimer(attackTImer);
        StopTimer(fireTimer1);
        StopTimer(fireTimer2);
    }

private:
    Ref<AIWeapon> WeaponOf2() const {
        const Ref<HumanAttacker> owner = ActionOwner.Lock().As<HumanAttacker>();
        // Only a HumanAttacker has a second weapon; for others null makes `Throw` fall back to the
        // left hand.
        return owner ? owner->EnemyWeapon2.Lock() : nullptr;
    }

    /// From the weapon's muzzle, or from the bare hand when he carries none.
    void Throw(const Ref<AIWeapon>& weapon, Weak<Entity> AITransform::* hand) {
        const Ref<AIBase> owner = ActionOwner.Lock();
        Ref<Entity> muzzle = weapon ? weapon->gunPos.Lock() : nullptr;
        // `hand` is a pointer to member, which lets one method serve both sides: it picks the left
        // or right hand point from this owner's view.
        if (!muzzle && owner && owner->aiView) muzzle = ((*owner->aiView).*hand).Lock();
        const Ref<AIThrowingItem> bomb = Prepare(ActionOwner.Lock(), muzzle, target, false);
        // A failed throw is skipped quietly. The attack still runs to the end of its clip and
        // succeeds.
        if (!bomb) return;
        bomb->entity->SetParent(nullptr);
        bomb->Fly(target, flyTime);
        Battlefield::AddDropProp(bomb->entity);
    }

    Ref<Timer> attackTImer, fireTimer1, fireTimer2;
    bool isAttackEnd = false;
    Vec3 target{0};
};
REGISTER_CLASS(AiSangDuoAttack);

/// Succeeds once for each struck electric lamp.
class AiSangDuoIfBeElectriced : public MConditional {
public:
    bool isOk = false;

protected:
    void OnStart() override {
        isOk = false;
        // Listens from start to end of the task, so a lamp struck while the task is not running
        // goes unnoticed.
        Events::Event_InteractiveObject_DianDeng.Register({this, &AiSangDuoIfBeElectriced::OnLamp});
    }

    TaskStatus OnUpdate() override {
        if (!isOk) return TaskStatus::Running;
        // The flag is used up here. It is no count: two lamps struck between two updates give one
        // success.
        isOk = false;
        return TaskStatus::Success;
    }

    void OnEnd() override {
        isOk = false;
        Events::Event_InteractiveObject_DianDeng.Unregister({this, &AiSangDuoIfBeElectriced::OnLamp});
    }

private:
    void OnLamp() { isOk = true; }
};
REGISTER_CLASS(AiSangDuoIfBeElectriced);

/// BanRuo's attack by phase: from his guard he charges a ranged slash; after a broken charge he rushes in. A hit that
/// lands in either breaks it off, and the task fails.
class BanRuoAttack : public TimeActionBase {
public:
    float castTime1 = 3;
    int needCount = 3;
    float delayTime1 = 1.2f;
    float flyTime = 0.5f;
    // These two flags are static, shared by every instance of the task, so `OnStart` has to clear
    // them before anything else can set them.
    static inline AttemptStatic<bool> isAttackBreak{false};
    static inline AttemptStatic<bool> isAttackEnd{false};

    void Describe(Fields& fields) override { FIELDS(castTime1, needCount, delayTime1, flyTime); }

protected:
    void OnStart() override {
        TimeActionBase::OnStart();
        isAttackBreak = false;
        isAttackEnd = false;
        Events::Event_BanRuoHurt.Register({this, &BanRuoAttack::OnHurt});
        // The phase left by the last attack chooses this one: T0 charges, and T3, set by a broken
        // charge, rushes. In any other phase no attack is begun.
        if (BanRuo::curState == BanRuoState::T3) {
            Rush();
        } else if (BanRuo::curState == BanRuoState::T0) {
            Charge();
        }
    }

    TaskStatus OnUpdate() override {
        // Checked first, so a run that was both broken and finished counts as failed.
        if (isAttackBreak) return TaskStatus::Failure;
        if (isAttackEnd) return TaskStatus::Success;
        return TaskStatus::Running;
    }

    void OnEnd() override {
        Events::Event_BanRuoHurt.Unregister({this, &BanRuoAttack::OnHurt});
        StopTimer(castTimer1);
        StopTimer(delayTimer1);
        StopTimer(attackTimer2);
    }

private:
    // Opens the time in which a hit can break the charge. By default the slash starts after 3 s
    // and its projectile leaves 1.2 s later, 4.2 s in all.
    void Charge() {
        BanRuo::needCount = needCount;
        BanRuo::SetState(BanRuoState::T1);
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Boruo_attack2_idle", false, 0.1f);
        AudioController::Instance().Play(AudioName::sfx_bore_charge, AudioType::Effect);
        ArmTimer(castTimer1, castTime1, {this, &BanRuoAttack::Slash});
    }

    void Slash() {
        // From T2 on `OnHurt` ignores hits, so a slash once begun is always carried through unless
        // the task itself ends.
        BanRuo::SetState(BanRuoState::T2);
        AiCtrl->FightingCtrl->IsDefined = true;
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Boruo_attack2", false, 0.1f);
        AudioController::Instance().Play(AudioName::sfx_bore_slash_1, AudioType::Effect);
        ArmTimer(delayTimer1, delayTime1, {this, &BanRuoAttack::Throw});
    }

    void Throw() {
        const Ref<AIBase> owner = ActionOwner.Lock();
        // Read at the moment of release, so the slash follows a target point that changed during
        // the charge.
        const Vec3 target = owner->AiInfo->throwTargetPoint;
        if (const Ref<AIThrowingItem> slash =
                Prepare(owner, owner->aiView ? owner->aiView->LeftHandPoint.Lock() : nullptr, target, true)) {
            slash->entity->SetParent(nullptr);
            slash->Fly(target, flyTime);
            Battlefield::AddDropProp(slash->entity);
        }
        // Set even when there was nothing to throw; otherwise the task would stay Running for
        // good.
        isAttackEnd = true;
    }

    void Rush() {
        constexpr float kBeforeTheBlowLands = 1.5f;
        AudioController::Instance().Play(AudioName::sfx_bore_charge_slash, AudioType::Effect);
        BanRuo::SetState(BanRuoState::T4);
        AiCtrl->FightingCtrl->IsDefined = false;
        const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Boruo_attack", false, 0.25f);
        // The blow falls 1.5 s before the clip ends: with a clip of 4 s, at 2.5 s. Until then a
        // hit on BanRuo can still stop it. The lambda captures nothing because the flag it sets is
        // static.
        ArmTimer(attackTimer2, length - kBeforeTheBlowLands, {this, [] {
                                                                  Stage::HurtPlayer(Battlefield::kKillingBlow);
                                                                  isAttackEnd = true;
                                                              }});
    }

    void OnHurt() {
        if (BanRuo::curState == BanRuoState::T4) {
            // The timer is stopped here and not left to `OnEnd`, since it could fire before the
            // next update and kill the player after the rush was broken.
            StopTimer(attackTimer2);
        } else if (BanRuo::curState == BanRuoState::T1) {
            StopTimer(castTimer1);
            StopTimer(delayTimer1);
            // T3 makes the next start of this task a rush instead of another charge.
            BanRuo::SetState(BanRuoState::T3);
            if (ActionOwner && ActionOwner->HasCtrls()) AiCtrl->FightingCtrl->IsDefined = true;
        } else {
            // Hits in the other phases must not reach the line that breaks the attack.
            return;
        }
        isAttackBreak = true;
    }

    Ref<Timer> castTimer1, delayTimer1, attackTimer2;
};
REGISTER_CLASS(BanRuoAttack);

/// Takes one of the record's attack points as BanRuo's place: the second is the place of his rush.
class BanRuoSeekAttackPoint : public TimeActionBase {
public:
    // Counts from 0, so 1 is the rush's place.
    int index = 0;

    void Describe(Fields& fields) override { FIELDS(index); }

protected:
    void OnStart() override {
        TimeActionBase::OnStart();
        const List<Ref<AIPointInfo>>& points = ActionOwner->AiInfo->attackPoints;
        // An index outside the list gives null instead of reading past its end; `OnUpdate` then
        // asks for an ordinary attack point, even for index 1.
        attackPoint = index >= 0 && index < points.Count() ? points[index] : nullptr;
    }

    TaskStatus OnUpdate() override {
        GoToAttackPoint(*AiCtrl, *ActionOwner, attackPoint,
                        attackPoint && index == 1 ? TargetPointType::MeleeAttack : TargetPointType::Attack);
        // Succeeds in the same update, without checking whether he has arrived.
        return TaskStatus::Success;
    }

private:
    Ref<AIPointInfo> attackPoint;
};
REGISTER_CLASS(BanRuoSeekAttackPoint);

}  // namespace game::tasks
