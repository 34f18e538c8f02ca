#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Timer;

/// The second brawler: every fourth head shot makes him weak, and a head shot while he holds his rock over his head
/// drops it on him. In the beach landing his body goes after his fall.
class Boss_Revival_2 : public RosterBoss {
public:
    bool isWeak = false;
    int curHeadHurtCount = 0;
    /// Holding the rock over his head.
    bool isCasting = false;
    bool isAttacking = false;
    int maxHeadHurt = 4;
    Ref<Timer> deathTimer;

    using RosterBoss::RosterBoss;

    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    void PlayHurtSound(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
