#include "game/activities/rank/ActionList.h"

namespace game {

void ActionList::AddAction(Completion<> execute, RequestReports reports, Callback<> onFailure) {
    lists.Add({std::move(execute), reports, std::move(onFailure)});
}

void ActionList::AddAction(Completion<> execute) { lists.Add({std::move(execute)}); }

void ActionList::StartAction() {
    if (lists.IsEmpty()) return;
    running = lists.TakeAt(0);
    if (running.reports.success) {
        // These keep the list alive until its report comes, even if its owner has moved on to another.
        *running.reports.success += Completion<>(this, &ActionList::OnSuccess);
        *running.reports.failed += Completion<>(this, &ActionList::OnFailed);
    }
    std::exchange(running.executeAction, {})();
}

void ActionList::OnSuccess() {
    Detach();
    StartAction();
}

void ActionList::OnFailed() {
    Detach();
    running.fail();
}

void ActionList::Detach() {
    *running.reports.success -= {this, &ActionList::OnSuccess};
    *running.reports.failed -= {this, &ActionList::OnFailed};
}

}  // namespace game
