// What an actor does about something it has noticed, and the actions that steer it from tree to tree.

#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"

namespace game::tasks {

/// A turn on the spot by a fixed angle each tick.
class Turn : public MAction {
public:
    float rotationEpsilon = 0.1f;
    float rotationSpeed = 5;

    void Describe(Fields& fields) override { FIELDS(rotationEpsilon, rotationSpeed); }

protected:
    TaskStatus OnUpdate() override { return TurnTowards(*entity, rotation, rotationSpeed, rotationEpsilon); }

    Quat rotation;
};

class TurnToExceptionPoint : public Turn {
    void OnStart() override {
        BehaviorController& mind = *AiCtrl->BehavCtrl;
        mind.LastAiStay = entity->Position();
        mind.LastAiRotation = entity->Rotation();
        AiCtrl->MoveCtrl->PauseMove();
        rotation = FacingOf(*entity, mind.BTGlobalData.TargetPosition);
    }
};
REGISTER_CLASS(TurnToExceptionPoint);

/// Back to the facing that the actor had at its post.
class TurnAround : public Turn {
    void OnStart() override { rotation = AiCtrl->BehavCtrl->LastAiRotation; }
};
REGISTER_CLASS(TurnAround);

/// A timed reaction that shows as the actor's state.
class Reaction : public TimeActionBase {
protected:
    void Begin(AIState state, float seconds) {
        TimeActionBase::OnStart();
        CastTime = seconds;
        AiCtrl->BehavCtrl->CurrentState = state;
        ActionOwner->ChangeStation(state);
    }
};

class Check : public Reaction {
    void OnStart() override {
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->AnimCtrl->OnCheck();
        Begin(AIState::Check, ActionOwner->AiInfo->checkTime);
    }
};
REGISTER_CLASS(Check);

class CancleCheck : public Reaction {
    void OnStart() override { Begin(AIState::CancleCheck, AiCtrl->AnimCtrl->OnCancelCheck()); }

    TaskStatus OnUpdate() override {
        if (!IsTimeUp()) return TaskStatus::Running;
        AiCtrl->BehavCtrl->BTGlobalData.TargetPosition = AiCtrl->BehavCtrl->LastAiStay;
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(CancleCheck);

class Scare : public Reaction {
    void OnStart() override {
        AiCtrl->MoveCtrl->PauseMove();
        const float lenth = AiCtrl->AnimCtrl->PlayIn("Scare", "Default", true, 0);
        Begin(AIState::Scare, lenth > 0 ? lenth : 1);
    }
};
REGISTER_CLASS(Scare);

class Alert : public TimeActionBase {
public:
    /// Lasts the spawn record's time, not `CastTime`.
    bool UseData = true;

    void Describe(Fields& fields) override {
        TimeActionBase::Describe(fields);
        FIELDS(UseData);
    }

private:
    void OnStart() override {
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Alert,
                                   info.alertAnim.Anim() == "0" ? "Alert_Man" : info.alertAnim.Anim());
        time = UseData ? info.vigilanceTime : CastTime;
    }

    TaskStatus OnUpdate() override { return (time -= Time::Delta()) <= 0 ? TaskStatus::Success : TaskStatus::Running; }

    float time = 0;
};
REGISTER_CLASS(Alert);

class Hide : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        AiCtrl->AnimCtrl->OnHide();
        CastTime = ActionOwner->AiInfo->crouchTime;
    }
};
REGISTER_CLASS(Hide);

/// Replaces the running tree. Some kinds of actor have their own versions of the common trees.
class SwitchBT : public MAction {
public:
    BehaviorName behaviorName = BehaviorName::None;

    void Describe(Fields& fields) override { FIELDS(behaviorName); }

private:
    void OnStart() override {
        if (ActionOwner->hp <= 0) return;
        AiCtrl->BehavCtrl->BTGlobalData.lastBTName = AiCtrl->BehavCtrl->BtName();
        if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->ResetExceptionCondition();
        AiCtrl->BehavCtrl->SwitchBT(VersionFor(*ActionOwner));
    }

    BehaviorName VersionFor(const AIBase& actor) const {
        using enum BehaviorName;
        if (actor.IsKind(AISubType::Mercenary)) {
            if (behaviorName == Model_Attacker_FoundException) return Model_Attacker_Mercenary_FoundException;
            if (behaviorName == Model_AttackerSeverely_FoundException)
                return Model_AttackerSeverely_Mercenary_FoundException;
        }
        if (behaviorName != Model_Attacker_Attack) return behaviorName;
        if (actor.IsKind(AISubType::Dog)) return Model_Dog_Attack;
        if (actor.IsKind(AISubType::LangTouRen)) return Model_LangTou_Attack;
        if (actor.GetAttackBehaviorName() != None) return actor.GetAttackBehaviorName();
        return actor.AiInfo->isMeleeAttacker ? Model_Special_Melee_Attack : behaviorName;
    }
};
REGISTER_CLASS(SwitchBT);

/// Returns to the tree that the last `SwitchBT` left.
class BackBT : public MAction {
    void OnStart() override {
        if (ActionOwner->hp <= 0) return;
        AiCtrl->BehavCtrl->SwitchBT(AiCtrl->BehavCtrl->BTGlobalData.lastBTName);
        Events::Event_Ai_BackNormal_Station.Dispatch(ActionOwner);
    }
};
REGISTER_CLASS(BackBT);

class SwitchAIState : public MAction {
public:
    AIState aiState = AIState::Relax;

    void Describe(Fields& fields) override { FIELDS(aiState); }

private:
    void OnStart() override { ActionOwner->ChangeStation(aiState); }
};
REGISTER_CLASS(SwitchAIState);

/// Stands still in the spawn record's idle pose.
class StandEasy : public MAction {
    void OnStart() override {
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, ActionOwner->AiInfo->idleAnim.Anim());
        ActionOwner->ChangeStation(AIState::Idle);
    }
};
REGISTER_CLASS(StandEasy);

/// The actor has lost hit points since it was made.
class IfWounded : public MConditional {
    TaskStatus OnUpdate() override { return StatusOf(ConditionalOwner->hp < ConditionalOwner->MaxHp); }
};
REGISTER_CLASS(IfWounded);

}  // namespace game::tasks
