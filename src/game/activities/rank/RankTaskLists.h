#pragma once

#include "game/activities/rank/RankTask.h"
#include "game/core/Singleton.h"

namespace game {

/// The day's rank tasks, as the daily list's server chose them. A new day closes the old ones and forgets their
/// progress.
class DayRankListTaskSystem : public Singleton<DayRankListTaskSystem> {
public:
    /// In the server's order, which the screen shows.
    OrderedMap<Ref<TaskBase>, PVPRankListTaskEnum> taskDir;
    /// The day the tasks are for, in Unix seconds; 0 before any.
    int64_t createdTime = 0;

    /// `tasks` is the "task" array of the list's reply. An entry that cannot be built is left out.
    void Init(int64_t periodStart, const Json& tasks);
    /// Closes the tasks and deletes the stored progress of the daily list.
    void Clear();
    int GetAllScore() const;
};

/// A group of the week's tasks, which opens a number of days into the week.
class WeekRankTaskGroup : public Object {
public:
    int group = 0;
    int unlock = 0;
    /// Its name, a text key.
    std::string text;
    DateTime unlockTime;
    OrderedMap<Ref<TaskBase>, PVPRankListTaskEnum> taskDir;

    bool Unlock() const;
    /// The time to the opening, as the screens show it.
    std::string leftTime() const;

    void SetGroupData(const Json& entry);
    /// Builds the tasks of `tasks` that belong to this group.
    void Init(int64_t weekStart, const Json& tasks);
    void Clear();
    int GetAllScore() const;
};

/// The week's rank tasks, in groups.
class WeekRankListTaskSystem : public Singleton<WeekRankListTaskSystem> {
public:
    List<Ref<WeekRankTaskGroup>> lists;
    int64_t createdTime = 0;

    /// `data` is the week's configuration, with its arrays "group" and "task".
    void Init(int64_t weekStart, const Json& data);
    void Clear();
    int GetAllScore() const;
};

namespace RankTaskLists {

inline constexpr int kWeekDays = 7;

/// Makes one task of a reply's entry and starts it; empty when the entry is not a task that this game knows.
Ref<TaskBase> Build(const Json& entry, RankListEnum list, DateTime start, DateTime end);

}  // namespace RankTaskLists

}  // namespace game
