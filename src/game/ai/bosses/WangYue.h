#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class WangYueCloneItem;

/// The shadow-clone boss: no guard, but he vanishes in smoke and comes back among clones of himself at the points of
/// his record, all walking sideways. Each waits to be hurt, or a clone to be struck, and then all throw needles, of
/// which only his hurts. An arrow bursts a clone; his death bursts them all.
class WangYue : public RosterBoss {
public:
    /// The live clones.
    static inline AttemptStatic<List<Weak<WangYueCloneItem>>> cloneItemlist;
    /// His sideways walk of the current cast, which an attack and his death stop.
    static inline AttemptStatic<Tween> walkTweener;

    using RosterBoss::RosterBoss;

    /// Bursts every clone, the last first.
    void OnDead();
    void Destroy() override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

protected:
    void Construct() override;
    /// "Event_WangYueHurt" goes out before the hit's damage.
    void GuardAgainst(Hit& hit) override;
    /// The arrow that hurt him is gone.
    void OnHurtEvents(Hit& hit) override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
};

}  // namespace game
