#pragma once

#include "game/core/GameSystemManager.h"

/// The framework's own small timers, driven by `GM`. Game code uses `game::Timer`.
namespace game::systems {

/// Runs `repeatCount` cycles of `delay` seconds, or without end for a count of 0 or less.
class Timer : public Object {
public:
    Timer(float delay, int repeatCount, bool ignoreTimeScale)
        : delay(delay), recordDelay(delay), ignoreTimeScale(ignoreTimeScale), repeatCount(repeatCount) {}

    Completion<> OnStart;
    /// Between two cycles.
    Completion<> OnRestart;
    /// At the end of every cycle.
    Completion<> OnComplete;
    /// Every frame, with the seconds left in the cycle.
    Completion<float> OnTickking;

    void Start();
    void Dispose();

private:
    void Tick();

    float delay;
    float recordDelay;
    bool ignoreTimeScale;
    int repeatCount;
    int curRepeatCount = 0;
};

/// Owns those timers. Whoever wants them registers it with `GM` first.
class TimerMgr : public GameSystemManager {
public:
    void Init(const Ref<AsyncProcess>& process) override { process->SetCompelete(); }
    void Dispose() override;

    /// The timer is not yet started.
    Ref<Timer> CreateTimer(float delay, int repeatCount, bool ignoreTimeScale);
    void AddTimer(const Ref<Timer>& timer);
    void RemoveTimer(const Ref<Timer>& timer) { timers.Remove(timer); }

private:
    List<Ref<Timer>> timers;
};

}  // namespace game::systems
