#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// A swordsman on guard against every arrow, who counts his blocks. A struck lamp or wind bell draws his sword wave,
/// and leaves him open until he sheathes his blade; once he has blocked enough he vanishes in smoke.
class ShaShengWan : public HumanAttacker {
public:
    int blockCount = 0;
    Ref<Timer> gedangTimer;

    using HumanAttacker::HumanAttacker;

    bool IsOnGuard() const;
    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;

private:
    void Guard(const Ref<IAttackObject>& attacker);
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
