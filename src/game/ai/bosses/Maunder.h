#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// Like the captain, runs to a retreat point after each wound and fights on from the next attack point.
class Maunder : public HumanAttacker {
public:
    int runAwayIndex = 0;

    using HumanAttacker::HumanAttacker;

    bool IsFleeing() const;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
