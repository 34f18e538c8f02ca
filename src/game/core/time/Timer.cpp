/*
 * Holds a timer's own state and callbacks, while `TimerMgr` decides when `Tick` runs. A resting
 * timer's `remainTime` is out of date, so methods that change its state or time call `CatchUp`
 * first. `RefreshPins` then matches what the timer keeps alive to its new state.
 */
#include "game/core/time/Timer.h"

#include "game/core/time/TimerMgr.h"

namespace game {

void Timer::Signal::operator+=(const Callback<>& callback) {
    // A timer with listeners to its updates counts every frame.
    if (this == &timer.OnUpdate) timer.CatchUp();
    chain += callback;
    const Ref<Object> owner = callback.Owner();
    if (!owner || timer.callbackOwners.Contains(owner)) return;
    timer.callbackOwners.Add(owner);
    timer.RefreshPins();
}

Timer::~Timer() {
    // The manager's lists hold plain pointers, so a listed timer must take itself off before it
    // goes.
    if (TimerMgr* const owner = isListed ? manager.Get() : nullptr) owner->Unlist(*this);
}

void Timer::Construct() {
    TimerMgr::Instance().Register(*this);
    RefreshPins();
}

void Timer::SetActive(bool active) {
    CatchUp();
    isActive = active;
    if (TimerMgr* const owner = active ? manager.Get() : nullptr) owner->Enlist(*this);
    RefreshPins();
}

void Timer::Start() {
    SetActive(true);
    OnStart.chain();
}

void Timer::Pause() { Halt(OnPause); }

void Timer::Restart() {
    SetActive(true);
    // Set after `SetActive`, whose `CatchUp` would otherwise take the rested frames off the new
    // time.
    remainTime = defaultTime;
}

void Timer::Stop() {
    CatchUp();
    remainTime = 0;
    Halt(OnStop);
    ClearCompleteEvent();
    Unregister();
}

void Timer::Halt(const Signal& signal) {
    // The pins go only after the call: they may be all that keeps a listener alive.
    CatchUp();
    isActive = false;
    signal.chain();
    RefreshPins();
}

void Timer::Dispose() {
    for (Signal* signal : {&OnComplete, &OnStart, &OnPause, &OnStop}) signal->chain.Clear();
    Unregister();
}

void Timer::SetDefaultTime(float time) {
    CatchUp();
    // With a default of 10 changed to 5, an untouched timer now has 5 left, while one at 7 keeps
    // its 7 and gets 5 at the next `Restart`.
    if (remainTime == defaultTime) remainTime = time;
    defaultTime = time;
}

void Timer::Tick() {
    if (!isActive || remainTime == kEndless) return;
    remainTime -= isTimeScale ? Time::Delta() : Time::UnscaledDelta();
    Guard("a timer's update", OnUpdate.chain);
    if (remainTime > 0) return;

    if (AutoKill) Stop();
    Guard("a timer's completion", OnComplete.chain);
    // A listener may have called `Restart`, and then the timer must stay active.
    if (remainTime > 0) return;
    if (AutoKill) Dispose();
    SetActive(false);
}

void Timer::WakeUp() {
    // Only the manager knows the lengths of the frames that were missed; without it there is
    // nothing to count.
    if (TimerMgr* const owner = manager.Get()) return owner->WakeUp(*this);
    isResting = false;
}

void Timer::Unregister() {
    CatchUp();
    isRegistered = false;
    RefreshPins();
}

void Timer::RefreshPins() {
    const bool isCounting = isRegistered && isActive && remainTime != kEndless;
    List<Ref<Object>> held;
    // A timer with a key can be found again through the manager, so it stays even when idle.
    if (isCounting || (isRegistered && !key.empty())) held.Add(this);
    if (isCounting) held.insert(held.end(), callbackOwners.begin(), callbackOwners.end());
    // The new list is complete before the old one is released, so an object in both is held
    // throughout.
    pins = std::move(held);
}

}  // namespace game
