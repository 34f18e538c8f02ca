#pragma once

#include "game/Prelude.h"

namespace game {

class TimerMgr;

/// A countdown that `TimerMgr` advances every frame. It is registered from `New<Timer>(seconds)` until `Stop` or
/// `Dispose`, and counts from `Start`. To repeat, call `Restart` from `OnComplete`.
///
/// While it counts, a timer keeps itself and the owners of its callbacks alive; otherwise whoever holds it does.
class Timer : public Object {
public:
    /// A `remainTime` that never counts down.
    static constexpr float kEndless = -1;

    /// One of the timer's callback lists.
    class Signal {
    public:
        explicit Signal(Timer& timer) : timer(timer) {}
        void operator+=(const Callback<>& callback);
        void operator-=(const Callback<>& callback) { chain -= callback; }

    private:
        friend class Timer;
        Timer& timer;
        Chain<> chain;
    };

    // What the manager's pass reads of a counting timer every frame comes first, from here to `OnUpdate`, so that it
    // shares the object's first line of memory with its header: many timers count at once, each a line apart.
    float defaultTime;
    float remainTime;
    /// At zero the timer stops and disposes itself, firing `OnStop` and not `OnComplete`.
    bool AutoKill = false;
    /// Only a label: `SetUpdate` chooses the clock.
    bool isRealtime = false;

private:
    bool isActive = false;
    bool isTimeScale = true;
    bool isRegistered = true;
    /// On its manager's list of those that may count, which holds every active one.
    bool isListed = false;

public:
    /// Every tick, after the time has been taken off.
    Signal OnUpdate{*this};

    /// For `TimerMgr::GetTimer`; may be empty.
    const std::string key;
    Signal OnComplete{*this};
    Signal OnStart{*this};
    Signal OnPause{*this};
    Signal OnStop{*this};

    explicit Timer(float remainTime) : Timer("", remainTime) {}
    Timer(std::string key, float remainTime) : defaultTime(remainTime), remainTime(remainTime), key(std::move(key)) {}
    ~Timer() override;

    /// Seconds left; `kEndless` for a timer that never counts down.
    float RemainTime() const { return remainTime; }
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// Counts on from `remainTime`, without reloading it.
    void Start();
    void Pause();
    void Resume() { SetActive(true); }
    void Restart();
    /// Ends the timer for good, without completing it.
    void Stop();
    /// Ends the timer for good, silently.
    void Dispose();

    /// True, the default, counts scaled time; false counts on while the game is paused.
    void SetUpdate(bool timeScale) { isTimeScale = timeScale; }
    /// Also sets `remainTime` if the timer has not counted since its last reload.
    void SetDefaultTime(float time);
    void SetRemainTimeToDefault() { remainTime = defaultTime; }
    void SetRealtime(bool real) { isRealtime = real; }
    void ClearStartEvent() { OnStart.chain.Clear(); }
    void ClearCompleteEvent() { OnComplete.chain.Clear(); }

private:
    friend class TimerMgr;

    void Construct() override;
    void Tick();
    void Halt(const Signal& signal);
    void Unregister();
    void RefreshPins();

    /// When it was made: timers count in this order.
    uint64_t order = 0;
    /// The manager that it registered with, which alone advances it.
    Weak<TimerMgr> manager;
    List<Weak<Object>> callbackOwners;
    List<Ref<Object>> pins;
};

}  // namespace game
