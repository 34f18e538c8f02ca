#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

class Timer;

/// A run skill that acts again and again while it is active: after each try it waits its interval when it acted and
/// a shorter retry when it found nothing to act on. The wait holds still while the game is paused, and the cool-down
/// display hears of each.
class IntervalSkill : public BaseSkill {
public:
    Ref<Timer> _timer;
    bool _isActive = false;

    /// Acts if it can, then waits for the next try; an inactive skill does nothing.
    void TryTrigger();
    void StartTimer(float duration);
    void StopTimer();

protected:
    /// Acts once; false when there was nothing to act on.
    virtual bool TriggerSkill() = 0;
    /// The wait after a try that acted.
    virtual float IntervalSeconds() const = 0;
    /// The wait after a try that found nothing; a fifth of a second unless the skill says otherwise.
    virtual float RetrySeconds() const { return 0.2f; }

    void OnPause() override;
    void OnResume() override;
};

}  // namespace game
