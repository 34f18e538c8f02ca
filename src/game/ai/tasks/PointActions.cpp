// The point functions of the older level format: pause the tree, switch it, or stand and wait.

#include "game/ai/tasks/PointActions.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Timer.h"

namespace game {

GameTaskAiPointInfo::GameTaskAiPointInfo(const Util::PointMatrix& pos,
                                         const List<std::array<std::string, 3>>& nameAndTexts)
    : pos(pos) {
    for (const auto& [name, first, second] : nameAndTexts) {
        functions.Add({Classes::Create<GamePointFuncition>(name), first, second});
    }
}

GameTaskAiPointInfo::GameTaskAiPointInfo(Vec3 position) { pos[0] = Vec4(position, 0); }

namespace tasks::PointAction {
namespace {

/// Counts the seconds of the first text, then calls back.
Ref<Timer> StartCountdown(const std::string& seconds, const Callback<>& onComplete) {
    const Ref<Timer> timer = New<Timer>(Util::ToFloat(seconds));
    timer->OnComplete += onComplete;
    timer->Start();
    return timer;
}

}  // namespace

/// Holds the tree for some seconds in the idle pose.
class PointAction_PuaseMove : public GamePointFuncition {
public:
    void Invoke(const std::string& first, const std::string& second) override {
        if (!AI || !AI->HasCtrls()) return;
        AI->AiCtrl->BehavCtrl->PauseBehavior();
        AI->AiCtrl->AnimCtrl->OnIdle("1");
        timer = StartCountdown(first, {this, &PointAction_PuaseMove::Carry});
    }

private:
    void Carry() {
        if (AI && AI->HasCtrls()) AI->AiCtrl->BehavCtrl->ContinueBehavior();
        IsComplete = true;
    }

    Ref<Timer> timer;
};
REGISTER_CLASS(PointAction_PuaseMove);

/// Goes over to the tree of that name, written exactly.
class PointAction_SwitchBehavior : public GamePointFuncition {
public:
    void Invoke(const std::string& first, const std::string& second) override {
        if (!AI || !AI->HasCtrls()) return;
        const std::optional<BehaviorName> name = TryParseEnum<BehaviorName>(first);
        if (!name || ToString(*name) != first) {
            GameDebug::Log("行为树字符错误：{} is no tree", first);
            return;
        }
        AI->AiCtrl->BehavCtrl->SwitchBT(*name);
        IsComplete = true;
    }
};
REGISTER_CLASS(PointAction_SwitchBehavior);

/// Stands in the idle pose for some seconds, then walks on. The second text is a code that changes nothing.
class PointAction_WaitSecond : public GamePointFuncition {
public:
    void Invoke(const std::string& first, const std::string& second) override {
        if (!AI || !AI->HasCtrls()) return;
        AI->AiCtrl->MoveCtrl->StopMove();
        AI->AiCtrl->AnimCtrl->OnIdle("1");
        timer = StartCountdown(first, {this, &PointAction_WaitSecond::WalkOn});
    }

private:
    void WalkOn() {
        if (AI && AI->HasCtrls()) AI->AiCtrl->MoveCtrl->ResumeMove();
        IsComplete = true;
    }

    Ref<Timer> timer;
};
REGISTER_CLASS(PointAction_WaitSecond);

}  // namespace tasks::PointAction
}  // namespace game
