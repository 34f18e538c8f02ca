#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/core/time/Timer.h"

namespace game {

/// Advances the timers, keeps the game clock, announces a new day at start-up and guards the time scale.
class TimerMgr : public Singleton<TimerMgr> {
public:
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Ends the timers of the run, which a counting timer's hold on itself and its listeners would otherwise keep.
    void LetGo() override;

    /// The local time at start-up plus the real time since: constant within a frame, and deaf to changes of the device
    /// clock.
    static DateTime GetNow();
    static DateTime GetNowSystemTime() { return DateTime::Now(); }
    /// How far the game clock is ahead of the device's.
    static TimeSpan OffsetTime() { return GetNow() - DateTime::Now(); }

    Ref<Timer> GetTimer(std::string_view key) const;
    /// These two unregister timers without telling them.
    void RemoveTimer(std::string_view key);
    void ClearTimer();

    /// Sets the time scale and the physics step with it, unless a change of a higher order was ever accepted.
    void SetTimeScale(float target, float order = 0);
    /// The same along a curve over `duation` real seconds, after which the speed returns to normal.
    void SetTimeScale(float target, const Curve& curve, float duation, float order = 0);

private:
    friend class Timer;

    void Update();
    void CheckNewDay() const;
    bool TakeTimeScale(float order);

    List<Weak<Timer>> timerList;
    DateTime m_startTime = DateTime::Now();
    double m_startRealtime = 0;
    double m_realTimeSinceStartUp = 0;
    Tween m_timeScaleAnimator;
    float timeScaleOrder = 0;
};

}  // namespace game
