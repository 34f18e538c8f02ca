#pragma once

#include "game/battle/objectives/GameTaskItem.h"

namespace game::GameTask {

// The kinds of objective that other code asks about. The rest are known only to Objectives.cpp.

/// The row of the star that every win earns.
Ref<TaskItem> LevelCompleteTask();

class LevelComplete : public GameTaskItem {
public:
    LevelComplete() : GameTaskItem(LevelCompleteTask()) {}
};

/// To win, all the listed characters must die; to lose, any one of them.
class KillSpecialNpc : public GameTaskItem {
public:
    /// The UIDs of those still alive.
    List<int> ids;

    explicit KillSpecialNpc(const Ref<TaskItem>& item);
    bool IsSuccess() override { return ids.IsEmpty(); }
    bool IsFail() override { return isFail; }
    Ref<LastArrow> GetLastArrow() override;

private:
    void OnAiDead(const Death& death) override;

    bool isFail = false;
};

/// Met by a number of deaths of the characters that qualify.
class KillCount : public GameTaskItem {
public:
    int nowCount = 0;
    const int setCount;

    explicit KillCount(const Ref<TaskItem>& item);
    bool IsSuccess() override { return nowCount >= setCount; }
    Ref<LastArrow> GetLastArrow() override;

protected:
    virtual bool Qualifies(const AIBase& ai) const = 0;
    virtual void OnCounted() {}

private:
    void OnAiDead(const Death& death) override;
};

class KillSomeKeyAI : public KillCount {
public:
    using KillCount::KillCount;

private:
    bool Qualifies(const AIBase& ai) const override;
    void OnCounted() override;
};

/// Counts game time against a limit.
class TimedTask : public GameTaskItem {
public:
    explicit TimedTask(const Ref<TaskItem>& item);

    float GetTotalTime() const { return setTime; }
    /// Negative once the limit has passed.
    float GetRemainTime() const { return setTime - timer; }
    /// Uses up that much of the time.
    void AddTime(float seconds) { timer += seconds; }
    void OnBattleRunning() override { AddTime(Time::Delta()); }

private:
    const float setTime;
    float timer = 0;
};

/// Win before the time is up.
class NTimeVictory : public TimedTask {
public:
    using TimedTask::TimedTask;
    bool IsSuccess() override;
    bool IsFail() override { return GetRemainTime() < 0; }
    bool IsResultRun() const override { return true; }
    bool ShowsNumber() const override { return false; }
};

/// Hold out until the time is up.
class NTimeSkip : public TimedTask {
public:
    using TimedTask::TimedTask;
    bool IsSuccess() override { return GetRemainTime() < 0; }
};

}  // namespace game::GameTask
