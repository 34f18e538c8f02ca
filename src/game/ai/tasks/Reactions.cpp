// What an actor does about something it has noticed, and the actions that steer it from tree to tree.

#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/bosses/War_Machine.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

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

/// A quicker turn, which follows the point as it moves. It has nothing to turn to unless a sense set the point.
class RotateToExceptionPoint : public Turn {
public:
    RotateToExceptionPoint() { rotationSpeed = 20; }

private:
    void OnStart() override {
        BehaviorController& mind = *AiCtrl->BehavCtrl;
        AiCtrl->MoveCtrl->StopMove();
        mind.LastAiStay = entity->Position();
        mind.LastAiRotation = entity->Rotation();
        notOwnExceptionPoint = mind.BTGlobalData.TargetPT != TargetPointType::Exception;
    }

    TaskStatus OnUpdate() override {
        if (notOwnExceptionPoint) return TaskStatus::Success;
        rotation = FacingOf(*entity, AiCtrl->BehavCtrl->BTGlobalData.TargetPosition);
        return Turn::OnUpdate();
    }

    bool notOwnExceptionPoint = false;
};
REGISTER_CLASS(RotateToExceptionPoint);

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

/// Looks round like `Check`, without showing it as the actor's state.
class SerchException : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->AnimCtrl->OnCheck();
        CastTime = ActionOwner->AiInfo->checkTime;
    }
};
REGISTER_CLASS(SerchException);

class CancleCheck : public Reaction {
    void OnStart() override { Begin(AIState::CancleCheck, AiCtrl->AnimCtrl->OnCancelCheck()); }

    TaskStatus OnUpdate() override {
        if (!IsTimeUp()) return TaskStatus::Running;
        AiCtrl->BehavCtrl->BTGlobalData.TargetPosition = AiCtrl->BehavCtrl->LastAiStay;
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(CancleCheck);

/// As long as the clip that the start leaves playing, measured once the frame has shown it; a second without one.
class Scare : public MAction {
    void OnStart() override {
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->AnimCtrl->PlayIn("Scare", "Default", true, 0);
        startTime = Time::Now();
        lenth = 0;
        AiCtrl->BehavCtrl->CurrentState = AIState::Scare;
        ActionOwner->ChangeStation(AIState::Scare);
        measuring = StartRoutine(Measure());
    }

    Routine Measure() {
        co_await EndOfFrame();
        const float clip = AiCtrl->AnimCtrl->GetCurrentAnimLength();
        lenth = clip > 0 ? clip : 1;
    }

    TaskStatus OnUpdate() override {
        return lenth > 0 && Time::Now() - startTime > lenth ? TaskStatus::Success : TaskStatus::Running;
    }

    float startTime = 0;
    float lenth = 0;
    RoutineHandle measuring;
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
        flag = true;
    }

    TaskStatus OnUpdate() override {
        if (!flag) return TaskStatus::Running;
        return (time -= Time::Delta()) <= 0 ? TaskStatus::Success : TaskStatus::Running;
    }

    /// The seconds left.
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

/// Holds while a lying actor gets up; at once for one who is not lying.
class WaitLieUp : public MConditional {
    void OnStart() override {
        if (AiCtrl->AnimCtrl->IsPlayingAnimFullName.find("Idle_Lie") == std::string::npos) return;
        isPlayLie = true;
        waitTime = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Idle_LieUp");
        sTime = Time::Now();
    }

    TaskStatus OnUpdate() override {
        return !isPlayLie || waitTime <= Time::Now() - sTime ? TaskStatus::Success : TaskStatus::Running;
    }

    float waitTime = 0;
    float sTime = 0;
    bool isPlayLie = false;
};
REGISTER_CLASS(WaitLieUp);

/// Waves to the others, if the spawn record says the actor does, and then calls every listener to arms.
class CallHelp : public MAction {
    void OnStart() override {
        const AIInfo& info = *ActionOwner->AiInfo;
        flag = !info.isCallHelp;
        if (flag) return;
        AiCtrl->MoveCtrl->PauseMove();
        callHelpTime = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, info.callHelpAnim.Anim());
        sTime = Time::Now();
    }

    TaskStatus OnUpdate() override {
        if (!flag && callHelpTime > Time::Now() - sTime) return TaskStatus::Running;
        AiCtrl->MoveCtrl->ResumeMove();
        Events::Event_AI_Fight.Dispatch(ActionOwner);
        return TaskStatus::Success;
    }

    float sTime = 0;
    float callHelpTime = 0;
};
REGISTER_CLASS(CallHelp);

/// A sound that the actors within a hundred metres may hear for a while.
class MakeSound : public MAction {
public:
    AudioName name = AudioName::None;
    /// Seconds.
    float lenth = 2;

    void Describe(Fields& fields) override { FIELDS(name, lenth); }

private:
    void OnStart() override {
        constexpr float kHeardWithin = 100;
        New<SoundInfo>(name, AudioType::AI, entity->Position(), kHeardWithin, lenth);
        Log::Info("Actor {} makes the sound {}", ActionOwner->AiInfo->ID, ToString(name));
    }
};
REGISTER_CLASS(MakeSound);

class SetHideState : public MAction {
public:
    bool isHide = false;

    void Describe(Fields& fields) override { FIELDS(isHide); }

private:
    void OnStart() override {
        if (const Ref<War_Machine> machine = ActionOwner.Lock().As<War_Machine>()) machine->hide = isHide;
    }
};
REGISTER_CLASS(SetHideState);

/// Leaves the level a second later; a key actor who gets away counts as escaped.
class Dispear : public MAction {
    void OnStart() override {
        if (ActionOwner->AiInfo->isKey) ActionOwner->ChangeStation(AIState::EvacuateSuccess);
        ActionOwner->DisappearDelay(1);
    }
};
REGISTER_CLASS(Dispear);

class InactiveSelf : public MAction {
    void OnStart() override { ActionOwner->DisappearDelay(0); }
};
REGISTER_CLASS(InactiveSelf);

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
        behaviorName = VersionFor(*ActionOwner);
        AiCtrl->BehavCtrl->SwitchBT(behaviorName);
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

/// To the attack tree that the spawn record names, without a way back.
class SwitchSpecialAttackBT : public MAction {
    void OnStart() override {
        const List<std::string> params = Split(ActionOwner->AiInfo->defaultBTParams, '|');
        behaviorName = Util::ToEnum<BehaviorName>(params.IsEmpty() ? "" : params.First());
        AiCtrl->MoveCtrl->StopMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, ActionOwner->AiInfo->idleAnim.Anim());
        ActionOwner->ChangeStation(AIState::Attack);
        AiCtrl->BehavCtrl->SwitchBT(behaviorName);
    }

    BehaviorName behaviorName = BehaviorName::None;
};
REGISTER_CLASS(SwitchSpecialAttackBT);

class StartRunTimer : public MAction {
    void OnStart() override { AiCtrl->FightingCtrl->StartRunTimer(); }
};
REGISTER_CLASS(StartRunTimer);

class StopMove : public MAction {
    void OnStart() override { AiCtrl->MoveCtrl->StopMove(); }
};
REGISTER_CLASS(StopMove);

/// The summoner's ritual: a raised hand, the call, and a wait. The first comes at once, each later one after reloading.
class Summon : public MAction {
    void OnStart() override {
        if (ActionOwner->AiInfo->isSummoner) {
            summoner = ActionOwner.Lock().As<AISummonerBase>();
            ActionOwner->ChangeStation(AIState::Attack);
        } else {
            Log::Warning("This tree's actor calls nobody: {}", ActionOwner->Name());
        }
        summoned = false;
        ritual = StartRoutine(SummonNPC());
    }

    Routine SummonNPC() {
        const Ref<AISummonerBase> caller = summoner.Lock();
        if (!caller) co_return;
        co_await Seconds(caller->isFirstSummon ? 0 : ActionOwner->AiInfo->reloadTime);
        co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "YaoLingRen_TaiShou", true));
        caller->Summon();
        AudioController::Instance().PlayOneShot(AudioName::YaoLing);
        co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "YaoLingRen_YaoLing", true));
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "YaoLingRen_DaiJi", true);
        summoned = true;
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target || (!target->isDead && !summoned)) return TaskStatus::Running;
        AiCtrl->FightingCtrl->UpDateChestRotation(false);
        if (summoner) summoner->ChangeStation(AIState::CancleShot);
        return TaskStatus::Success;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(false); }
    void OnEnd() override { ritual.Stop(); }

    Weak<AISummonerBase> summoner;
    bool summoned = false;
    RoutineHandle ritual;
};
REGISTER_CLASS(Summon);

class SwitchAIState : public MAction {
public:
    AIState aiState = AIState::Relax;

    void Describe(Fields& fields) override { FIELDS(aiState); }

private:
    void OnStart() override { ActionOwner->ChangeStation(aiState); }
};
REGISTER_CLASS(SwitchAIState);

}  // namespace game::tasks
