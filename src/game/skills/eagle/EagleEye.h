#pragma once

#include "game/skills/PlayerSkill.h"

namespace game {

class AnimPlay;
class Clock;
class Role;

/// Sends the eagle up, which marks the enemies and props for the rest of the battle. Its cool-down runs on while the
/// game is closed; stored uses are simply the cool-downs that fit into the time since the clock's start.
class EagleEye : public SkillBase {
public:
    const Ref<Clock> clock;

    EagleEye();
    /// The uses that are ready: more than one only with the talent `MasterOfHawk`.
    int GetEagleEyeNum() const;
    /// The cool-down after its reductions, which also becomes the clock's length.
    float CheckCDTime() const;
    static float CheckVip(float totalSeconds);
    /// Spends one use.
    void SetUsedEagleTime() const;

    bool UseSkill() override;
    void Stop() override;
    /// On restart and exit: nothing more of a running use happens.
    void Dispose();

private:
    void ReleaseEagle();
    void OnEagleBack();
    void Reveal();

    Weak<Role> role;
    List<Ref<AnimPlay>> aps;
    RoutineHandle timer;
};

}  // namespace game
