#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Timer;

/// A swordsman on guard against every arrow, who counts his blocks. A struck lamp or wind bell draws his sword wave,
/// and leaves him open until he sheathes his blade; once he has blocked enough he vanishes in smoke.
class ShaShengWan : public RosterBoss {
public:
    int blockCount = 0;
    Ref<Timer> gedangTimer;

    using RosterBoss::RosterBoss;

    bool IsOnGuard() const { return IsGuarded(); }
    void Dispose() override;

protected:
    void Construct() override;
    void AnswerBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;

private:
    void OnGuardEnd();
    void OnStruck(const Ref<Entity>& struck);
    void Strike();
    void Sheathe();
    void BackOnGuard();
    bool StillFighting() const;

    Ref<Timer> strikeTimer;
    Vec3 lastDir{0}, dir{0};
};

}  // namespace game
