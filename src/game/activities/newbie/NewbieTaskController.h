#pragma once

#include "game/activities/newbie/NewbieTask.h"
#include "game/core/Singleton.h"

namespace game {

class Timer;

/// The tasks of a player's first week: three more every 24 hours from the first look at them, and a weapon for all.
class NewbieTaskController : public Singleton<NewbieTaskController> {
public:
    static constexpr int kDays = 7;

    /// In table order; the first is the final task.
    List<Ref<NewbieTask>> newbieTasks;
    /// The time left of the run; empty before it starts, and when it was over at start-up.
    Ref<Timer> remainTimer;

    void Init();
    /// Does nothing the second time.
    void StartNewbieTask();
    /// Unlocks the days that have begun.
    void RefreshAllDayTask();

    /// Days count from 0.
    List<Ref<NewbieTask>> TasksOf(int day) const;
    bool IsDayUnlocked(int day) const { return TasksOf(day).First()->State() != NewbieTaskState::Locked; }
    bool HaveStartTask() const { return IsDayUnlocked(0); }
    static bool CanEnterNewbieTask();
    bool CanReceiveReward() const { return HaveCompleteTask(newbieTasks); }
    bool IsFinalTaskCompleted() const { return newbieTasks.First()->State() == NewbieTaskState::Completed; }
    static bool HaveCompleteTask(const List<Ref<NewbieTask>>& tasks);

    /// A day was unlocked since the window was last shown.
    static bool HaveNewUnlockTask();
    static void SetHaveNewUnlockTask(bool isNew);

private:
    void StartDay(int day);
    void SetTimer();
    void OnTick();

    int lastRemainDay = -1;
};

}  // namespace game
