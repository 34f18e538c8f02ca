// Two townspeople pass a box: each walks his route, waits until the other has reached the end of his, and the sender
// hands it over.

#include "game/ai/actor/kinds/Humans.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"

namespace game::tasks {

/// The first of that kind in the node; empty while it has none.
template <class Partner>
Ref<Partner> FirstOfKind(AISubType kind) {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!actors) return nullptr;
    const List<Ref<AIBase>> found =
        actors->GetNowNodeAIList([kind](const Ref<AIBase>& ai) { return ai->IsKind(kind); });
    return found.IsEmpty() ? nullptr : found.First().As<Partner>();
}

/// Run by the sender.
class WaitPropReciverReady : public MAction {
    TaskStatus OnUpdate() override {
        if (!propReciver) {
            propReciver = FirstOfKind<PropReciver>(AISubType::PropReciver);
            if (!propReciver) return TaskStatus::Running;
            if (const Ref<PropSender> sender = ActionOwner.Lock().As<PropSender>()) sender->reciver = propReciver;
        }
        return propReciver->IsReady ? TaskStatus::Success : TaskStatus::Running;
    }

    Weak<PropReciver> propReciver;
};
REGISTER_CLASS(WaitPropReciverReady);

/// Run by the receiver.
class WaitPropSenderReady : public MAction {
    TaskStatus OnUpdate() override {
        if (!propSender) {
            propSender = FirstOfKind<PropSender>(AISubType::PropSender);
            if (!propSender) return TaskStatus::Running;
            if (const Ref<PropReciver> receiver = ActionOwner.Lock().As<PropReciver>()) receiver->sender = propSender;
        }
        return propSender->IsReady ? TaskStatus::Success : TaskStatus::Running;
    }

    Weak<PropSender> propSender;
};
REGISTER_CLASS(WaitPropSenderReady);

/// The sender's hand-over: the box changes hands as the clip ends. Anybody else only plays the clip.
class SendBox : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        endTime = AiCtrl->AnimCtrl->PlayAnim(
            AnimController::GetAnimName({"Base", ToString(AIAnimType::Special), "TakeBox_Man"}));
    }

    TaskStatus OnUpdate() override {
        if (Elapsed() <= endTime) return TaskStatus::Running;
        if (const Ref<PropSender> sender = ActionOwner.Lock().As<PropSender>()) sender->SendBox();
        return TaskStatus::Success;
    }

    float endTime = 0;
};
REGISTER_CLASS(SendBox);

}  // namespace game::tasks
