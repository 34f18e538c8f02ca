#pragma once

#include "game/Prelude.h"

namespace game {

ENUM(RunTimeName, CloseLoading, OpenStageTaskPageUI, OpenHUDUI, CreateAI, CreatePlayer, SetPlayer, CreateProps,
     PlayCGAnimator, CreateAllAiInfo, ResumeAIBT, PlayPlayerEnterAnim, PlayPlayerNodeAnim, CreateTimeColck);

/// A step of a `RunTimeSequence`. Once begun it runs until somebody completes it.
class RunTimeAction : public Object {
public:
    const RunTimeName runTimeName;
    Chain<Ref<RunTimeAction>> onStart;
    Chain<Ref<RunTimeAction>> onComplete;
    int sort = -1;

    explicit RunTimeAction(Completion<> action, RunTimeName name = {}) : runTimeName(name), action(std::move(action)) {}

    bool IsComplete() const { return m_isComplete; }
    void BeginAction();
    void Complete();
    void ClearAction();

private:
    Completion<> action;
    bool m_isComplete = false;
};

/// Steps that each end at a moment of their own choosing: the next begins when the sequence is told to move on.
class RunTimeSequence : public Object {
public:
    /// The actions not yet begun.
    List<Ref<RunTimeAction>> actionList;

    /// The sequence of that name, made at the first request.
    static Ref<RunTimeSequence> GetRunTime(const std::string& id);
    static Ref<RunTimeSequence> GetRunTime() { return New<RunTimeSequence>(); }

    /// These two ignore an action that is already waiting.
    void Add(const Ref<RunTimeAction>& runtime) { Insert(actionList.Count(), runtime); }
    void Insert(int index, const Ref<RunTimeAction>& runtime);
    void AddRange(const Ref<RunTimeSequence>& sequence) { actionList.AddAll(sequence->actionList.Snapshot()); }
    void Sort();
    void Clear() { actionList.Clear(); }
    void OnStart(Callback<> callback) { m_onStart = std::move(callback); }
    void OnComplete(Callback<> callback) { m_onComplete = std::move(callback); }

    void BeginAction();
    /// Completes the current action and begins the next.
    void NextAction();
    bool IsDone() const { return m_isDone; }

private:
    void BeginNext();

    Ref<RunTimeAction> m_run;
    bool m_isDone = false;
    Callback<> m_onStart;
    Callback<> m_onComplete;
};

}  // namespace game
