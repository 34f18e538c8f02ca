#pragma once

#include "game/ai/bosses/RevivalBrawler.h"

namespace game {

/// The second brawler: every fourth head shot makes him weak, and a head shot while he holds his rock over his head
/// drops it on him. In the beach landing his body goes after his fall.
class Boss_Revival_2 : public RevivalBrawler {
public:
    int curHeadHurtCount = 0;
    /// Holding the rock over his head.
    bool isCasting = false;
    bool isAttacking = false;
    int maxHeadHurt = 4;

    using RevivalBrawler::RevivalBrawler;

    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    int& HeadHits() override { return curHeadHurtCount; }
    int HeadHitsToWeaken() const override { return maxHeadHurt; }
    void PlayHurtSound(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
