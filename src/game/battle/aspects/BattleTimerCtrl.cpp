/*
 * Sets the time scale together with the physics step, and runs the countdown of timed nodes. A
 * slow motion takes hold only if its order is at least the one in force, and RestoreNormalSpeed
 * drops that order to 0. OnRestart must come before a timed node, as it creates the clock.
 */
#include "game/battle/aspects/BattleTimerCtrl.h"

#include "game/battle/layout/LevelInfo.h"
#include "game/core/time/Timer.h"

namespace game {

namespace {

constexpr float kPhysicsStep = 0.02f;

/// Physics keeps its steps per real second, so that slow motion stays smooth.
void SetWorldSpeed(float speed) {
    // At a speed of 0.25 the step is 0.005 game seconds, which still lasts 0.02 real seconds.
    Time::SetPhysicsStep(kPhysicsStep * speed);
    Time::SetScale(speed);
}

int Normalize(int order) { return order == BattleTimerCtrl::kForced ? order : Max(order, 0); }

}  // namespace

// While order 10 holds, 5 is refused but 10 and 11 pass, so an equal order replaces its
// predecessor.
bool BattleTimerCtrl::Outranks(int order) const {
    return order == kForced || (timeScaleOrder != kForced && order >= timeScaleOrder);
}

bool BattleTimerCtrl::FreezeEnvironment(float target, int order) {
    if (!Outranks(Normalize(order))) return false;
    m_timeScaleAnimator.Kill();
    timeScaleOrder = Normalize(order);
    SetWorldSpeed(target);
    return true;
}

Tween BattleTimerCtrl::FreezeEnvironment(float target, int order, const Curve& curve, float duationTime,
                                         Completion<> completeCallBack) {
    const bool isInstant = duationTime <= 0;
    // An eased change first claims the order at the current speed, which also kills the older
    // tween. A refused or instant change returns an empty tween and does not run the callback.
    if (!FreezeEnvironment(isInstant ? target : Time::Scale(), order) || isInstant) return {};
    const auto finish = [this, completeCallBack] {
        // Speed is released before the callback, so a slow motion started there is not undone.
        RestoreNormalSpeed();
        completeCallBack();
    };
    return m_timeScaleAnimator = Tween::Between(this, Time::Scale(), target, duationTime, &SetWorldSpeed)
                                     .SetEase(curve)
                                     .SetUnscaled()
                                     .OnComplete({this, finish});
}

void BattleTimerCtrl::UnFreezeEnvironment(int order) {
    if (!isPause && Outranks(order)) RestoreNormalSpeed();
}

void BattleTimerCtrl::RestoreNormalSpeed() {
    m_timeScaleAnimator.Kill();
    timeScaleOrder = 0;
    SetWorldSpeed(1);
}

void BattleTimerCtrl::OnRestart(const Level&) {
    OnRestartCallback();
    isPause = false;
    if (!timeClock) timeClock = New<Timer>(0.0f);
    timeClock->Restart();
    timeClock->Pause();
    RestoreNormalSpeed();
}

void BattleTimerCtrl::OnNextEvent(const Node&, const Node& nodeInfo) {
    if (!nodeInfo || !nodeInfo->isTimeTick) return;
    timeClock->SetDefaultTime(nodeInfo->timeTick);
    timeClock->Start();
}

/// The clock counts game time, so it stops by itself.
void BattleTimerCtrl::OnPause() {
    isPause = true;
    m_timeScaleAnimator.Pause();
    // Only the scale is set, since SetWorldSpeed would make the physics step zero too.
    Time::SetScale(0);
}

/// A slow motion is not taken up again, since its release may have been ignored meanwhile.
void BattleTimerCtrl::OnContinue() {
    isPause = false;
    RestoreNormalSpeed();
}

void BattleTimerCtrl::OnExit(OutGameStation) {
    RestoreNormalSpeed();
    if (timeClock) timeClock->Dispose();
}

}  // namespace game
