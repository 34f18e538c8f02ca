#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A guard in armour that turns every arrow away. A hit on his head or his core breaks it open for a short weak
/// time, in which arrows hurt him.
class ExoskeletonGuard : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

    bool IsArmoured() const { return IsGuarded(); }
    /// The armour takes no flinch.
    bool ignoreHitAnim() const override { return true; }
    void Dispose() override;

protected:
    void Construct() override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;

private:
    void OnExoskeletonGuardCoreBreak();
};

}  // namespace game
