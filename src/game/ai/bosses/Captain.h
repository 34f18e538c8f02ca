#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// Flees to its next retreat point after each wound, turning arrows away on the way; a head shot costs double.
class Captain : public RosterBoss {
public:
    /// The wounds taken so far.
    int runAwayIndex = 0;

    using RosterBoss::RosterBoss;

    /// Running away, and so not to be hurt.
    bool IsFleeing() const { return IsGuarded(); }
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

protected:
    void PriceByPart(Hit& hit) override;
};

}  // namespace game
