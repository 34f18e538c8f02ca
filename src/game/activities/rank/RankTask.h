#pragma once

#include "game/Prelude.h"
#include "game/data/enums/PVPEnums.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/tables/TaskTables.h"

namespace game {

class PVPBattleInfoConfig;
class SealInfo;

/// One objective of the daily or the weekly rank list, chosen by the server for the list's period. It hears the
/// events of its kind, counts while its window is open, stores its progress at once and is worth `power` points a
/// completion. What each kind hears and how it counts is one row of the table in RankTaskKinds.cpp.
class TaskBase : public Object, public RankTaskProgress {
public:
    struct Kind;

    RankListEnum rankListEnum{};
    /// The caption of the progress of open-ended and streak tasks, a text key.
    std::string describe;
    /// Text keys joined by "_", which fill the placeholders of `taskDes`.
    std::string taskDes_property;
    std::string taskDes;
    /// The task's name, a text key; "0" hides the panel in a match.
    std::string tips;
    PVPRankListTaskEnum selfEnum{};
    List<std::string> args;
    int power = 0;
    /// -1 for no limit.
    int canCompleteNum = 0;
    /// What the current match has reached, for the panel in the match; never stored.
    int lastScore = 0;

    /// Throws when no kind has that name.
    explicit TaskBase(std::string_view kindName);
    ~TaskBase() override;
    static bool IsKind(std::string_view name);
    /// The row of its kind (RankTaskKinds.h).
    const Kind& KindOf() const { return kind; }

    int64_t CompleteArg() const { return completeArg; }
    /// Changes only inside the window.
    void SetCompleteArg(int64_t value);
    int CanCompleteNum() const { return canCompleteNum == -1 ? std::numeric_limits<int>::max() : canCompleteNum; }
    /// Capped by `CanCompleteNum`.
    int CompleteNum() const { return std::min(completeNum, CanCompleteNum()); }
    /// Changes only inside the window.
    void SetCompleteNum(int value);
    bool IsComplete() const { return CompleteNum() >= CanCompleteNum(); }

    void Setdata(List<std::string> taskArgs, int points, int most, RankListEnum list, DateTime start, DateTime end,
                 std::string property, std::string des);
    /// Both ends belong to the window.
    bool CheckTime() const;
    std::string GetArgString() const { return Join(args, "_"); }
    /// Argument `index` as a number; 0 when missing or not a number.
    int Arg(int index) const;
    std::string GetTaskName() const;
    /// Points: power times the capped count, saturated rather than wrapped.
    int GetScore() const;
    /// Never true: the screens judge a task done by `IsComplete`, and this is kept only for kinds that may want their
    /// own rule.
    bool IsCompleteTask() const { return false; }

    /// Takes the stored progress and window, if the task has a row.
    void GetSqlData();
    /// Stores the progress and asks the list to post its total soon; nothing outside the window.
    void SetSqlData();

    void StartTask();
    void CloseTask();

    // What the events deliver.
    void CheckTask(const Ref<PVPBattleInfoConfig>& config, bool save);
    void CheckTask(int value);
    void CheckTask(int value, int64_t time);
    void CheckTask();
    void CheckTask(const Ref<SealInfo>& info, int num);

private:
    Ref<PVPRankListTaskData> Row() const;
    void Listen(bool on);
    void OnBattleEnd(Ref<PVPBattleInfoConfig> config, bool save) { CheckTask(config, save); }
    void OnValue(int value) { CheckTask(value); }
    void OnHourEnd(int place, int64_t time) { CheckTask(place, time); }
    void OnPlain() { CheckTask(); }
    void OnSeal(Ref<SealInfo> info, int num) { CheckTask(info, num); }
    void OnSpend(int64_t diamonds) { CheckTask(static_cast<int>(diamonds)); }

    const Kind& kind;
    bool listening = false;
};

}  // namespace game
