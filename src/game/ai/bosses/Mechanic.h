#pragma once

#include "game/ai/actor/kinds/Branches.h"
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

/// A shield effect in four parts: it rises, stands, flashes under a hit and falls.
class ShieldEffect : public Component {
public:
    Weak<ParticleSystem> startEffect, loopEffect, hitEffect, endEffect;

    void Describe(Fields& fields) override { FIELDS(startEffect, loopEffect, hitEffect, endEffect); }
    void ShowEffect();
    void HitEffect();
    void HideEffect();
};

/// An elite behind an energy shield that falls once eight of his drones are down; then his core can be hurt.
class Mechanic : public HumanAttacker {
public:
    /// Drones to bring down.
    static inline AttemptStatic<int> maxCount{8};
    /// Drones down so far.
    static inline AttemptStatic<int> curCount{0};

    Ref<EffectPlay> effectPlay;
    Weak<MechanicEffect> effect;

    using HumanAttacker::HumanAttacker;

    /// Raises the shield's effect; his idle task calls it as it starts.
    void ProduceShieldEffect();
    bool IsShielded() const;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void Dispose() override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void OnMechanicBeHited();
};

}  // namespace game
