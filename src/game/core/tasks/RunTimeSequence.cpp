/*
 * Runs queued actions one after another: `BeginAction` starts the first, and each `NextAction`
 * completes the current one and takes the next from the front. An empty list marks the sequence
 * done and fires its completion callback.
 */
#include "game/core/tasks/RunTimeSequence.h"

namespace game {

void RunTimeAction::BeginAction() {
    onStart(this);
    action();
}

void RunTimeAction::Complete() {
    m_isComplete = true;
    onComplete(this);
}

void RunTimeAction::ClearAction() {
    onStart.Clear();
    onComplete.Clear();
}

Ref<RunTimeSequence> RunTimeSequence::GetRunTime(const std::string& id) {
    static OrderedMap<std::string, Ref<RunTimeSequence>> allRunTime;
    if (!allRunTime.Contains(id)) allRunTime.Set(id, GetRunTime());
    return allRunTime[id];
}

void RunTimeSequence::Insert(int index, const Ref<RunTimeAction>& runtime) {
    if (!actionList.Contains(runtime)) actionList.Insert(index, runtime);
}

void RunTimeSequence::Sort() {
    actionList.SortBy([](const Ref<RunTimeAction>& runtime) { return runtime->sort; });
}

void RunTimeSequence::BeginAction() {
    m_isDone = false;
    m_onStart();
    BeginNext();
}

void RunTimeSequence::NextAction() {
    m_isDone = false;
    if (m_run) m_run->Complete();
    BeginNext();
}

void RunTimeSequence::BeginNext() {
    if (actionList.IsEmpty()) {
        m_isDone = true;
        m_onComplete();
        return;
    }
    // The action leaves the list before it begins, so one that calls `NextAction` from its own
    // body moves on to the following action.
    m_run = actionList.TakeAt(0);
    m_run->BeginAction();
}

}  // namespace game
