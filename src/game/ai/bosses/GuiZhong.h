#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class GuiZhongUAVItem;

/// The drone-healed boss: he launches a drone that links to him with beams and heals him a point a second until an
/// arrow brings it down. The third drone down leaves him weak, and then every hit counts a hundredfold. Between
/// drones he aims a marked line at the player and lobs blasts at the target point; a wound breaks his aim a while.
class GuiZhong : public RosterBoss {
public:
    static inline AttemptStatic<int> bombCount{0};
    static inline AttemptStatic<bool> isWeak{false};
    /// The drone in the air, if any.
    static inline AttemptStatic<Weak<GuiZhongUAVItem>> uavItem;
    static constexpr float kWeakFactor = 100;

    /// The last hit's part and attack object, which a heal reports with.
    Ref<IHitObject> hitP;
    Ref<IAttackObject> attObj;

    using RosterBoss::RosterBoss;

    /// Up to the record's hit points, told to the boss bar.
    void AddHp(int value) override;
    void Dispose() override;

protected:
    void Construct() override;
    /// A hundredfold while weak, in the prediction as when it lands.
    void PriceByPart(Hit& hit) override;
    /// "Event_GuiZhongHurt" goes out before the hit's damage.
    void GuardAgainst(Hit& hit) override;
    void OnHurtEvents(Hit& hit) override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
};

}  // namespace game
