#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

class EffectPlay;
class ShieldEffect;

/// The summoner's three effects on his model: his charge, his slash and its end.
class BoreEffectCtrl : public Component {
public:
    Weak<Entity> castEffect, attackEffect, endEffect;

    void Describe(Fields& fields) override;
    void SetCastEffect(bool on);
    void SetAttackEffect(bool on);
    void SetEndEffect(bool on);
};

/// The summoner. Guarded at first, he calls copies of himself and raises a shield, which breaks when the last copy
/// dies and leaves him open for a while. At 60 % of his life he raises ghost flames and charges a slash instead:
/// breaking every flame in time leaves him open and sends him to close combat, else the slash lands as a blast.
class Bore : public RosterBoss {
public:
    /// Copies to kill per shield: the summon ids of his record.
    int maxAvatarCount = 2;
    int curkillCount = 0;
    /// Latched once his life falls to `hpLimit` of the record's.
    bool isSwitchState = false;
    float hpLimit = 0.6f;
    /// Set for good once every flame of a cast has broken.
    bool isMelee = false;
    /// While the weak task plays his weak clips.
    bool ignoreHitAnimInWeak = false;
    Ref<EffectPlay> effectPlay;
    Weak<ShieldEffect> effect;
    Weak<BoreEffectCtrl> effectCtrl;

    using RosterBoss::RosterBoss;

    bool ignoreHitAnim() const override { return ignoreHitAnimInWeak; }
    void SetIgnoreHitAnimInWeak(bool value) { ignoreHitAnimInWeak = value; }
    /// The shield's look, around his view.
    void ProduceShieldEffect();
    void OnBoreAvatarDead();
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewReady() override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;
    void OnHurtEvents(Hit& hit) override;
    void OnPrepareDeathEarly() override;
    float GetDelayDispatchEventAiDeadSeconds(float dieAnimTime) const override;
};

/// A copy of the summoner, which goes up in smoke when it dies.
class BoreAvatar : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

protected:
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
};

}  // namespace game
