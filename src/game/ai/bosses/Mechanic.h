#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class EffectPlay;

/// The mechanic's energy shield: standing, flashing under a hit, and collapsing.
class MechanicEffect : public Component {
public:
    Weak<Entity> effect2, effect3, effect4;

    void Describe(Fields& fields) override { FIELDS(effect2, effect3, effect4); }
    void startEffect();
    void HitEffect();
    void HideEffect();
};

/// An elite behind an energy shield that falls once eight of his drones are down; then his core can be hurt.
class Mechanic : public RosterBoss {
public:
    /// Drones to bring down.
    static inline AttemptStatic<int> maxCount{8};
    /// Drones down so far.
    static inline AttemptStatic<int> curCount{0};

    Ref<EffectPlay> effectPlay;
    Weak<MechanicEffect> effect;

    using RosterBoss::RosterBoss;

    /// Raises the shield's effect; his idle task calls it as it starts.
    void ProduceShieldEffect();
    bool IsShielded() const { return IsGuarded(); }
    void Dispose() override;

protected:
    void Construct() override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;

private:
    void OnMechanicBeHited();
};

}  // namespace game
