/*
 * Keeps one clock per name and ticks them all from a single hook on the game's update. A clock
 * leaves the map through `StopTimer`, or when its `Tick` returns false.
 */
#include "game/core/time/SecondClock.h"

#include "game/app/GameHooks.h"

namespace game {
namespace {

OrderedMap<std::string, Ref<SecondClock>> timerClockDic;

}  // namespace

void SecondClock::AddClock(const std::string& index, float updateTimer, bool ignoreTimerScale, const Ref<Object>& owner,
                           std::function<bool()> onUpdateCallBack) {
    const Ref<SecondClock> clock = New<SecondClock>();
    clock->updateTimer = updateTimer;
    clock->ignoreTimerScale = ignoreTimerScale;
    clock->owner = owner;
    clock->onUpdateCallBack = std::move(onUpdateCallBack);
    timerClockDic.Set(index, clock);
    GameHooks::OnGameUpdate -= &SecondClock::OnUpdate;
    GameHooks::OnGameUpdate += &SecondClock::OnUpdate;
}

void SecondClock::StopTimer(const std::string& index) { timerClockDic.Remove(index); }

void SecondClock::OnUpdate() {
    for (const std::string& index : timerClockDic.Keys()) {
        // The reference keeps the clock alive through its own callback, even if that stops it; a
        // clock stopped by an earlier callback is found empty and skipped.
        const Ref<SecondClock> clock = timerClockDic.GetOr(index);
        // The callback may have put a new clock under its own name, which must stay.
        if (clock && !clock->Tick() && timerClockDic.GetOr(index) == clock) StopTimer(index);
    }
}

bool SecondClock::Tick() {
    if (!owner) return false;
    timer -= ignoreTimerScale ? Time::UnscaledDelta() : Time::Delta();
    if (timer > 0) return true;
    // The overshoot is dropped: with an interval of 1, a timer at -0.02 starts again from 1, not
    // 0.98.
    timer = updateTimer;
    return !onUpdateCallBack || onUpdateCallBack();
}

}  // namespace game
