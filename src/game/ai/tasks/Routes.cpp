// The actions that walk an actor on foot.

#include "game/ai/actor/kinds/Humans.h"
#include "game/ai/tasks/TaskBases.h"

namespace game::tasks {

/// Walks the route once.
class RouteMove : public MoveByRouteBase {
    TaskStatus OnAfterPointerMove() override {
        if (!HasStayed()) return TaskStatus::Running;
        if (moveIndex() < LastIndex()) {
            ++moveIndex();
            StartMove();
            return TaskStatus::Running;
        }
        AiCtrl->MoveCtrl->StopMove();
        if (const auto sender = ActionOwner.Lock().As<PropSender>()) sender->IsReady = true;
        if (const auto receiver = ActionOwner.Lock().As<PropReciver>()) receiver->IsReady = true;
        return TaskStatus::Success;
    }
};
REGISTER_CLASS(RouteMove);

/// Walks the route there and back, for ever.
class Patrol : public MoveByRouteBase {
    void OnStart() override {
        ActionOwner->ChangeStation(AIState::Patrol);
        MoveByRouteBase::OnStart();
        stayTime = Util::ToFloat(ActionOwner->AiInfo->patrolAnim.param1);
    }

    TaskStatus OnUpdate() override { return LastIndex() < 0 ? TaskStatus::Failure : MoveByRouteBase::OnUpdate(); }

    TaskStatus OnAfterPointerMove() override {
        if (!HasStayed() || LastIndex() == 0) return TaskStatus::Running;
        int& index = moveIndex();
        index = std::min(index, LastIndex());
        if (index == 0 || index == LastIndex()) isOutbound = index == 0;
        index += isOutbound ? 1 : -1;
        StartMove();
        return TaskStatus::Running;
    }

    bool isOutbound = false;
};
REGISTER_CLASS(Patrol);

/// Returns to the post that the actor left to look into something.
class MoveBack : public MoveActionBase {
    void OnStart() override {
        AiCtrl->BehavCtrl->BTGlobalData.TargetPT = TargetPointType::Route;
        MoveTo(AiCtrl->BehavCtrl->LastAiStay);
    }

    TaskStatus OnUpdate() override { return Arrive(); }
};
REGISTER_CLASS(MoveBack);

}  // namespace game::tasks
