#pragma once

#include "game/core/GameSystemManager.h"

namespace game {

ENUM(CoroutinePriority, High, Queue);
/// A paused task is `Running` and `Paused` at once.
ENUM(CoroutineState, Waiting = 0, Paused = 1, Running = 2, RunningPaused = 3, Complete = 4, Break = 8);

/// One routine in the queue of `CoroutineMgr`.
class CoroutineModel : public Object {
public:
    using Finished = Completion<Ref<CoroutineModel>, Args>;

    explicit CoroutineModel(Routine coroutine, Args inParams = {})
        : coroutine(std::move(coroutine)), inParams(std::move(inParams)) {}

    CoroutineState State() const { return state; }
    Ref<CoroutineModel> SetOnStartCallBack(Completion<> callBack);
    /// Gets the task and the parameters given at its creation. Not called for a task that is broken off or throws.
    Ref<CoroutineModel> SetOnCompleteCallBack(Finished callBack);

    /// The routine takes its first step on the next frame.
    void Start();
    /// A paused task keeps its slot.
    void Pause();
    void UnPause();
    void Break();
    void Dispose();
    /// Started, and neither finished, broken off nor failed.
    bool HoldsSlot() const { return steps.IsRunning(); }

private:
    Routine Run();

    CoroutineState state = CoroutineState::Waiting;
    Routine coroutine;
    Args inParams;
    Completion<> OnStartCallBack;
    Finished OnCompelteCallBack;
    RoutineHandle steps;
};

/// Runs long jobs, above all downloads, no more than twenty at a time.
class CoroutineMgr : public GameSystemManager {
public:
    void Init(const Ref<AsyncProcess>& process) override;
    void Dispose() override;

    /// The task starts on a later frame, so the caller can still set its callbacks.
    Ref<CoroutineModel> CreatCoroutine(Routine coroutine, CoroutinePriority priority, Args args = {});

private:
    static constexpr int maxCount = 20;

    void RunCoroutines();

    List<Ref<CoroutineModel>> runningList;
    List<Ref<CoroutineModel>> waitList;
    bool IsRuningUpdate = false;
};

}  // namespace game
