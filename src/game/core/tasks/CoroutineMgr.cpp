/*
 * Queues routines and runs a limited number side by side. `CreatCoroutine` puts a task on the wait
 * list, and `RunCoroutines` clears out ended tasks each update and starts waiting ones in the free
 * slots. The update hook is there only while tasks are left.
 */
#include "game/core/tasks/CoroutineMgr.h"

#include "game/app/GM.h"

namespace game {

Ref<CoroutineModel> CoroutineModel::SetOnStartCallBack(Completion<> callBack) {
    OnStartCallBack = std::move(callBack);
    return this;
}

Ref<CoroutineModel> CoroutineModel::SetOnCompleteCallBack(Finished callBack) {
    OnCompelteCallBack = std::move(callBack);
    return this;
}

void CoroutineModel::Start() {
    // A task broken off while it waited still reaches this point when its turn comes, and must not
    // run.
    if (state == CoroutineState::Break) return;
    state = CoroutineState::Running;
    // `steps` is set before the start callback, so the callback can already pause or break off the
    // task.
    steps = StartRoutine(Run());
    // Emptied before the call, so it runs once and what it captured is let go.
    std::exchange(OnStartCallBack, {})();
}

Routine CoroutineModel::Run() {
    // Held by this frame, so that a failure lets go of the routine's owner too.
    const Routine work = std::move(coroutine);
    // Lets the start callback run before the routine's first step.
    co_await NextFrame();
    co_await work;
    state = CoroutineState::Complete;
    std::exchange(OnCompelteCallBack, {})(this, inParams);
}

void CoroutineModel::Pause() {
    if (state != CoroutineState::Running) return;
    state = CoroutineState::RunningPaused;
    steps.SetPaused(true);
}

void CoroutineModel::UnPause() {
    if (state != CoroutineState::RunningPaused) return;
    state = CoroutineState::Running;
    steps.SetPaused(false);
}

void CoroutineModel::Break() {
    state = CoroutineState::Break;
    Dispose();
}

void CoroutineModel::Dispose() {
    steps.Stop();
    coroutine = {};
    OnStartCallBack = {};
    OnCompelteCallBack = {};
}

void CoroutineMgr::Init(const Ref<AsyncProcess>& process) { process->SetCompelete(); }

void CoroutineMgr::Dispose() {
    GM::OnGameUpdate -= {this, &CoroutineMgr::RunCoroutines};
    IsRuningUpdate = false;
    for (const Ref<CoroutineModel>& task : std::exchange(waitList, {})) task->Dispose();
    for (const Ref<CoroutineModel>& task : std::exchange(runningList, {})) task->Dispose();
}

Ref<CoroutineModel> CoroutineMgr::CreatCoroutine(Routine coroutine, CoroutinePriority priority, Args args) {
    const Ref<CoroutineModel> task = New<CoroutineModel>(std::move(coroutine), std::move(args));
    // Each high priority task goes to the very front, so of two the later one starts first.
    waitList.Insert(priority == CoroutinePriority::High ? 0 : waitList.Count(), task);
    if (!std::exchange(IsRuningUpdate, true)) GM::OnGameUpdate += {this, &CoroutineMgr::RunCoroutines};
    return task;
}

void CoroutineMgr::RunCoroutines() {
    for (const Ref<CoroutineModel>& task : runningList.Snapshot()) {
        if (task->HoldsSlot()) continue;
        // Also drops the callbacks of a task that failed, which never got to use its completion
        // callback.
        task->Dispose();
        runningList.Remove(task);
    }
    // With nothing left, `Dispose` unhooks the update, and the next `CreatCoroutine` hooks it
    // again.
    if (runningList.IsEmpty() && waitList.IsEmpty()) return Dispose();

    // The batch leaves the wait list first, because a start callback may queue more.
    List<Ref<CoroutineModel>> batch;
    while (!waitList.IsEmpty() && runningList.Count() + batch.Count() < maxCount) batch.Insert(0, waitList.TakeAt(0));
    // Tasks were put in at the front of the batch, so they start in reverse: with 18 running and
    // A, B, C waiting, B starts, then A, and C waits.
    runningList.AddAll(batch);
    for (const Ref<CoroutineModel>& task : batch) Guard("a task's start callback", [&] { task->Start(); });
}

}  // namespace game
