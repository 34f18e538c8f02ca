#include "engine/behavior/BehaviorTask.h"

namespace engine {

// Answering Running unwinds every task above without moving any of them on.
TaskStatus BehaviorTask::Tick() {
    // The tree may be destroyed by any of the hooks, but its memory outlasts the frame.
    BehaviorTree* owner = tree.Get();
    if (!owner || !owner->MayProceed()) return TaskStatus::Running;
    if (!std::exchange(running_, true)) {
        if (hasLateHook_) owner->NoteStarted(*this);
        OnStart();
        if (!owner->MayProceed()) return TaskStatus::Running;
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) Abort();
    return owner->interrupted_ ? TaskStatus::Running : status;
}

// An idle branch is visited too, since a condition that is being watched may be running inside it.
void BehaviorTask::Abort() {
    for (const Ref<BehaviorTask>& child : Children()) child->Abort();
    if (!std::exchange(running_, false)) return;
    if (hasLateHook_) {
        if (BehaviorTree* owner = tree.Get()) owner->NoteEnded(*this);
    }
    Guard("the end of a task", [this] { OnEnd(); });
}

}  // namespace engine
