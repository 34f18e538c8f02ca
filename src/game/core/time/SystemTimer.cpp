/*
 * Counts each started timer down from its own hook on `GM`'s update, while the manager's list
 * keeps the timers alive until they are disposed.
 */
#include "game/core/time/SystemTimer.h"

#include "game/app/GM.h"

namespace game::systems {

void Timer::Start() {
    OnStart();
    GM::OnGameUpdate += {this, &Timer::Tick};
}

void Timer::Tick() {
    delay -= ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    OnTickking(delay);
    if (delay > 0) return;
    ++curRepeatCount;
    OnComplete();
    // The count has already been raised, so 3 gives three completions and two restarts, and 0 is
    // never matched.
    if (curRepeatCount == repeatCount) return Dispose();
    delay = recordDelay;
    OnRestart();
}

void Timer::Dispose() {
    GM::OnGameUpdate -= {this, &Timer::Tick};
    OnStart = {};
    OnComplete = {};
    OnTickking = {};
    if (const Ref<TimerMgr> manager = GM::GetMgr<TimerMgr>()) manager->RemoveTimer(this);
}

void TimerMgr::Dispose() {
    // Each `Dispose` calls `RemoveTimer`, which must not change the list being walked.
    for (const Ref<Timer>& timer : std::exchange(timers, {})) timer->Dispose();
}

Ref<Timer> TimerMgr::CreateTimer(float delay, int repeatCount, bool ignoreTimeScale) {
    return timers.emplace_back(New<Timer>(delay, repeatCount, ignoreTimeScale));
}

void TimerMgr::AddTimer(const Ref<Timer>& timer) {
    if (!timers.Contains(timer)) timers.Add(timer);
}

}  // namespace game::systems
