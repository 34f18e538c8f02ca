#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class BrokenTipObject;

/// The chained boss: on guard he parries every arrow. His long swing of the chain hurts the player as it ends, unless
/// an arrow on its marked weight jams it: then he is thrown back and stands open a while, and one arrow kills him.
/// The slow-motion last arrow aimed at him passes his guard.
class XiuLuo : public RosterBoss {
public:
    /// A swing is under way: a parried arrow then holds up nothing.
    static inline AttemptStatic<bool> isAttacking{false};
    Weak<BrokenTipObject> brokenTipObject;

    using RosterBoss::RosterBoss;

    void OnXiuLuoWeaponStuck(bool isStuck);
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewReady() override;
    void GuardAgainst(Hit& hit) override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;
    bool PlaysBlockClip() const override { return !isAttacking; }
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

private:
    bool IsLastArrowAtHim(const Ref<IAttackObject>& attacker) const;
};

}  // namespace game
