#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// Flees to its next retreat point after each wound, turning arrows away on the way; a head shot costs double.
class Captain : public HumanAttacker {
public:
    /// The wounds taken so far.
    int runAwayIndex = 0;

    using HumanAttacker::HumanAttacker;

    /// Running away, and so not to be hurt.
    bool IsFleeing() const;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
};

}  // namespace game
