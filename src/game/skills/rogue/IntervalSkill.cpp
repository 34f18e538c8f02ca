/*
 * Keeps an interval skill going as a chain of waits: each finished timer calls TryTrigger, which
 * acts and starts the next one, so stopping the timer halts the skill until a new wait begins.
 */
#include "game/skills/rogue/IntervalSkill.h"

#include "game/core/time/Timer.h"
#include "game/skills/rogue/RogueWorld.h"

namespace game {

void IntervalSkill::TryTrigger() {
    if (!_isActive) return;
    const bool acted = TriggerSkill();
    // Acting may have ended the battle, and the run with it.
    if (_isActive) StartTimer(acted ? IntervalSeconds() : RetrySeconds());
}

void IntervalSkill::StartTimer(float duration) {
    StopTimer();
    _timer = New<Timer>(duration);
    _timer->OnComplete += {this, &IntervalSkill::TryTrigger};
    _timer->Start();
    RogueWorld::ShowCooldown(duration, this);
}

void IntervalSkill::StopTimer() {
    // Emptying the field first means nothing finds the old timer here while it stops.
    if (const Ref<Timer> timer = std::exchange(_timer, nullptr)) timer->Stop();
}

void IntervalSkill::OnPause() {
    if (_timer) _timer->Pause();
}

void IntervalSkill::OnResume() {
    if (_timer) _timer->Resume();
}

}  // namespace game
