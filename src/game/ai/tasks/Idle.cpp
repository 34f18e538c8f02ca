// The actions that keep a person standing: for ever, for a while, or until the level gives the word.

#include "game/ai/tasks/TaskBases.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"

namespace game::tasks {
namespace {

void StandInIdlePose(const Ref<AIBase>& actor, float blendTime = AnimController::kBlend) {
    actor->AiCtrl->MoveCtrl->StopMove();
    actor->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, actor->AiInfo->idleAnim.Anim(), false, blendTime);
}

/// The station that goes with a tree into which a person is sent.
AIState StationFor(BehaviorName tree) {
    using enum BehaviorName;
    switch (tree) {
        case Model_Attacker_FoundException:
        case Model_Light_FoundException: return AIState::Alert;
        case Model_Attacker_FoundDanger:
        case Model_Severely_FoundException:
        case Model_Threatened:
        case Model_FoundDanger:
        case Model_Flee: return AIState::Warning;
        case Model_Attacker_Attack:
        case Model_Attacker_Melee_Attack:
        case Model_Attacker_Attack1: return AIState::Attack;
        default: return AIState::Idle;
    }
}

}  // namespace

/// Stands for ever.
class Idle : public MAction {
    void OnStart() override { StandInIdlePose(ActionOwner); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
REGISTER_CLASS(Idle);

/// Stands for the number of seconds that one of the idle slot's texts gives.
class IdleNSecend : public MAction {
public:
    /// 1 reads `param2`, 2 reads `param3`, anything else `param1`.
    int param = 0;

    void Describe(Fields& fields) override { FIELDS(param); }

private:
    void OnStart() override {
        StandInIdlePose(ActionOwner);
        const AnimItem& idle = ActionOwner->AiInfo->idleAnim;
        stayTime = Util::ToFloat(param == 1 ? idle.param2 : param == 2 ? idle.param3 : idle.param1);
        currentStayTime = 0;
    }

    TaskStatus OnUpdate() override {
        currentStayTime += Time::Delta();
        return stayTime < currentStayTime ? TaskStatus::Success : TaskStatus::Running;
    }

    float stayTime = 0;
    float currentStayTime = 0;
};
REGISTER_CLASS(IdleNSecend);

/// Stands for `idleTime` seconds of a timer.
class IdleNSeconds : public MAction {
public:
    float idleTime = 2;
    /// The blend into the pose, for the two models whose idle needs a slower one.
    float progress = 0.1f;

    void Describe(Fields& fields) override { FIELDS(idleTime, progress); }

private:
    static constexpr int kSlowBlendModels[] = {282, 258};

    void OnStart() override {
        const int model = static_cast<int>(ActionOwner->AiInfo->modelID);
        const bool slow = std::ranges::find(kSlowBlendModels, model) != std::end(kSlowBlendModels);
        StandInIdlePose(ActionOwner, slow ? progress : AnimController::kBlend);
        idleTimer = New<Timer>(idleTime);
        idleTimer->OnComplete += {this, &IdleNSeconds::OnTimeEnd};
        idleTimer->Start();
    }

    void OnTimeEnd() {
        if (ActionOwner && ActionOwner->isDead) {
            idleTimer->Stop();
            return;
        }
        isTimeEnd = true;
    }

    TaskStatus OnUpdate() override {
        if (!std::exchange(isTimeEnd, false)) return TaskStatus::Running;
        return TaskStatus::Success;
    }

    // A run that was cut short must not leave its countdown to end the next one.
    void OnEnd() override {
        if (idleTimer) idleTimer->Dispose();
        idleTimer = nullptr;
        isTimeEnd = false;
    }

    Ref<Timer> idleTimer;
    bool isTimeEnd = false;
};
REGISTER_CLASS(IdleNSeconds);

/// Waits for the seconds in the idle slot's `param1`, doing nothing else.
class WaitForTime : public MAction {
    void OnStart() override {
        waitTime = Util::ToFloat(ActionOwner->AiInfo->idleAnim.param1);
        sTime = Time::Now();
    }

    TaskStatus OnUpdate() override {
        return waitTime <= Time::Now() - sTime ? TaskStatus::Success : TaskStatus::Running;
    }

    float waitTime = 0;
    double sTime = 0;
};
REGISTER_CLASS(WaitForTime);

/// Stands until the level starts its task, then for the seconds of `defaultBTParams` ("3|Model_Attacker_Attack"),
/// and then goes over to the tree named there.
class IdleNSecendSwitchBT : public MAction {
    void OnStart() override {
        const List<std::string> parts = Split(ActionOwner->AiInfo->defaultBTParams, '|');
        stayTime = parts.IsEmpty() ? 0 : Util::ToFloat(parts[0]);
        behaviorName = parts.Count() > 1 ? Util::ToEnum<BehaviorName>(parts[1]) : BehaviorName::None;
        StandInIdlePose(ActionOwner);
        currentStayTime = 0;
        Events::StartTask.Register({this, &IdleNSecendSwitchBT::OnStartTask});
        Events::StartTaskEnterNode.Register({this, &IdleNSecendSwitchBT::OnStartTask});
    }

    void OnStartTask() {
        Events::StartTask.Unregister({this, &IdleNSecendSwitchBT::OnStartTask});
        Events::StartTaskEnterNode.Unregister({this, &IdleNSecendSwitchBT::OnStartTask});
        startTask = true;
    }

    TaskStatus OnUpdate() override {
        if (!startTask) return TaskStatus::Running;
        currentStayTime += Time::Delta();
        if (currentStayTime < stayTime) return TaskStatus::Running;
        ActionOwner->ChangeStation(StationFor(behaviorName));
        AiCtrl->BehavCtrl->SwitchBT(behaviorName);
        return TaskStatus::Success;
    }

    float stayTime = 0;
    BehaviorName behaviorName = BehaviorName::None;
    bool startTask = false;
    float currentStayTime = 0;
};
REGISTER_CLASS(IdleNSecendSwitchBT);

/// Walks to the route point at which it stands, waits there for the seconds of `defaultBTParams`, and leaves.
class MoveToOnePointIdleNSecondSwitchBT : public MoveByRouteBase {
    void OnStart() override {
        MoveByRouteBase::OnStart();
        stayTime = Util::ToFloat(ActionOwner->AiInfo->defaultBTParams);
        GameDebug::Log("停留时间 = {}", stayTime);
        sTime = 0;
    }

    TaskStatus OnUpdate() override {
        // A route without such a point leaves it where it is.
        const bool arrived = moveIndex() > LastIndex() || AiCtrl->MoveCtrl->IsMoveEnd();
        if (!arrived) return TaskStatus::Running;
        AiCtrl->MoveCtrl->PauseMove();
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, ActionOwner->AiInfo->pointStayIdleAnim.Anim());
        sTime += Time::Delta();
        if (sTime <= stayTime) return TaskStatus::Running;
        GameDebug::Log("停留时间到了{}", stayTime);
        AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Evacuate);
        return TaskStatus::Success;
    }

    float sTime = 0;
};
REGISTER_CLASS(MoveToOnePointIdleNSecondSwitchBT);

}  // namespace game::tasks
