#pragma once

#include "game/Prelude.h"
#include "game/events/RewardLine.h"

namespace game {

struct NewbieTaskData;
struct PlayerNewbieTaskData;

ENUM(NewbieTaskState, Locked, Unlocked, Completed, Collected);

/// One task of the first week. It counts even while it is locked, and stores every change at once.
class NewbieTask : public Object {
public:
    /// What advances a task, and where its "go" button leads. NewbieTaskKinds.cpp has them all.
    struct Kind {
        std::function<void(NewbieTask&)> listen;
        std::function<void(const NewbieTask&)> go;
    };

    const Ref<NewbieTaskData> taskData;

    /// Throws when the row names no kind.
    explicit NewbieTask(const Ref<NewbieTaskData>& data);

    NewbieTaskState State() const;
    bool IsDone() const { return State() >= NewbieTaskState::Completed; }
    int Progress() const;
    /// Empty when the row names no known reward.
    std::optional<RewardLine> Reward() const;
    /// Negative once its day has begun.
    TimeSpan GetRemainUnlockTime() const;

    void Listen() { kind.listen(*this); }
    void GoToTask() const;
    void UnlockTask();
    /// One step of progress.
    void UpdateParam();
    /// Completes and collects it.
    void AdCompleTask();
    /// Pays, if it is completed.
    void CollectTask();

private:
    static const Kind& KindNamed(const std::string& name);
    Ref<PlayerNewbieTaskData> Row() const;
    void Save() const;

    const Kind& kind;
};

}  // namespace game
