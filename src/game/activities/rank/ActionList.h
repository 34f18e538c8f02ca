#pragma once

#include "game/Prelude.h"

namespace game {

/// Where a system reports the outcome of one kind of request, whoever asked: the two slots of that request.
struct RequestReports {
    Chain<>* success = nullptr;
    Chain<>* failed = nullptr;
};

/// A chain of requests, each started when the one before has succeeded. A step is not tied to its own request: it ends
/// with the next report of its kind.
class ActionList : public Object {
public:
    /// The slots of `reports` must outlive the list. A failure runs `onFailure` and ends the chain.
    void AddAction(Completion<> execute, RequestReports reports, Callback<> onFailure);
    /// A last step, which waits for nothing.
    void AddAction(Completion<> execute);
    /// Starts the next step.
    void StartAction();
    /// Drops the steps that have not started.
    void Dispose() { lists.Clear(); }

private:
    struct ActionInfo {
        Completion<> executeAction;
        RequestReports reports;
        Callback<> fail;
    };

    void OnSuccess();
    void OnFailed();
    void Detach();

    List<ActionInfo> lists;
    ActionInfo running;
};

}  // namespace game
