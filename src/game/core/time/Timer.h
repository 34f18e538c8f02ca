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

    // What the manager's pass reads of a counting timer comes first, from here to `OnUpdate`, so that it shares the
    // object's first line of memory with its header.
    float defaultTime;

private:
    /// What is left, as of the last frame that it counted; `RemainTime` brings a resting timer up to date first.
    float remainTime;

public:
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
    /// Left out of the manager's frames until it may end (see `TimerMgr`): what it has not yet counted lies in the
    /// manager's record of the frames.
    bool isResting = false;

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
    float RemainTime() {
        CatchUp();
        return remainTime;
    }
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
    void SetUpdate(bool timeScale) {
        CatchUp();
        isTimeScale = timeScale;
    }
    /// Also sets the time left if the timer has not counted since its last reload.
    void SetDefaultTime(float time);
    void SetRemainTimeToDefault() {
        CatchUp();
        remainTime = defaultTime;
    }
    void SetRealtime(bool real) { isRealtime = real; }
    void ClearStartEvent() { OnStart.chain.Clear(); }
    void ClearCompleteEvent() { OnComplete.chain.Clear(); }

private:
    friend class TimerMgr;

    void Construct() override;
    /// Counts the frames that a resting timer let pass, and has it count each frame again until its next rest.
    void CatchUp() {
        if (isResting) WakeUp();
    }
    void WakeUp();
    /// Whether anybody listens to its updates, which then come every frame.
    bool IsHeard() const { return !OnUpdate.chain.IsEmpty(); }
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
