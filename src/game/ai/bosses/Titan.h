#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Listeners.h"
#include "engine/render/Light.h"
#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

class Timer;
class TitanArmBase;

/// Which of the four arms: the shield arm, the arm that shakes the player's aim, and the two guns.
ENUM(TitanArmType, Arm1, Arm2, Arm3, Arm4);

/// A body with an armoured core and four arms that act on their own. The core opens only while it charges its laser;
/// a raised shield swallows the next hit anywhere on it; the fewer arms still work, the sooner it opens again.
class Titan : public RosterBoss {
public:
    /// The living Titan, which the arms find.
    static inline BattleStatic<Weak<Titan>> Current{};
    /// Every arm that has started; an arm joins when it starts and leaves when it is destroyed.
    static inline List<Weak<TitanArmBase>> titanArms;

    /// The arm whose shield protects it now.
    Weak<TitanArmBase> activeShieldArm;
    /// The body's animator, whose clips run on triggers.
    Weak<Animator> animator;

    using RosterBoss::RosterBoss;

    static Ref<Titan> Living();
    int GetAliveArmCount() const;
    Ref<TitanArmBase> GetArm(TitanArmType type) const;
    bool ActivateSharedShield(const Ref<TitanArmBase>& arm);
    /// Drops the shield; with an arm given, only when it is that arm's.
    void ClearSharedShield(const Ref<TitanArmBase>& arm = nullptr);
    /// Whether the next shield would swallow a hit now.
    bool HasSharedShield() const;
    /// Swallows one hit with the shield, if one is raised: an arrow goes back to the quiver.
    bool TryAbsorbSharedShield(const Ref<IAttackObject>& attacker);
    void SetCoreVulnerable(bool vulnerable);
    bool IsCoreOpen() const;
    /// A hit on the open core broke the charge off.
    void OnChargeInterrupted();
    void PlayeAnim(std::string_view trigger);

    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewReady() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void OnTitanArmBroken(const Ref<TitanArmBase>& arm);
};

/// One of the Titan's arms, a part on its own object. It acts when its task says, flinches at an arrow and breaks at
/// the last one it can take; a restart mends it.
class TitanArmBase : public Component, public ITriggerListener {
public:
    TitanArmType armType = TitanArmType::Arm1;
    int maxHurtCount = 3;
    Weak<Animator> animator;
    std::string idleAnim, actionAnim, actionLoopAnim, hurtAnim, brokenAnim, destroyedIdleAnim;
    float actionDuration = 1;
    float actionLoopDuration = 1;
    float hurtDuration = 1;
    float brokenAnimDuration = 0.5f;
    float actionCooldown = 3;
    Weak<Entity> brokenEffectTrans;
    Weak<Light> selfLight;

    void Describe(Fields& fields) override {
        FIELDS(armType, maxHurtCount, animator, idleAnim, actionAnim, actionLoopAnim, hurtAnim, brokenAnim,
               destroyedIdleAnim, actionDuration, actionLoopDuration, hurtDuration, brokenAnimDuration, actionCooldown,
               brokenEffectTrans, selfLight);
    }

    bool isBroken() const { return broken; }
    int curHurtCount() const { return hurtCount; }
    bool CanWork() const;
    void PlayAnim(const std::string& state);
    void PlayIdleAnim();
    /// The flinch, then idle again.
    void Hurt();
    float GetActionCooldown() const { return Max(actionCooldown, 0.0f); }
    float GetActionDuration() const { return Max(actionDuration, 0.0f); }
    float GetActionLoopDuration() const { return Max(actionLoopDuration, 0.0f); }

    virtual void DoAction(const Ref<Titan>& titan);
    virtual void DoLoopAction(const Ref<Titan>& titan);
    virtual void DoHurt();
    virtual void DoBroken();
    virtual void StopAction() {}
    virtual void SetShieldVisual(bool show) {}
    virtual void ResetState();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    bool HearsOf(const Collider& other) const override;

    void StopTimers();
    Ref<Timer> actionTimer, actionLoopTimer, hurtTimer, brokenTimer;

private:
    void OnRestart();
    void OnArrow(const Ref<ArrowBase>& arrow);

    bool broken = false;
    int hurtCount = 0;
};

/// A gun arm: it fires a stream for its loop and kills the player at its end, unless an arrow stops it first.
class TitanAttackArm : public TitanArmBase {
public:
    /// The first is the muzzle.
    List<Weak<Entity>> firingEffects;
    float FixedFireInterval = 0.2f;

    void Describe(Fields& fields) override {
        TitanArmBase::Describe(fields);
        FIELDS(firingEffects, FixedFireInterval);
    }

    bool IsFiring() const { return isFire; }
    void DoLoopAction(const Ref<Titan>& titan) override;
    void StopAction() override;
    void ResetState() override;

protected:
    void Update() override;

private:
    void ShowFiring(bool show);
    void KillPlayer(const Ref<Titan>& titan);

    Ref<Timer> fireTimer;
    float LastFixedFireTime = 0;
    bool isFire = false;
};

/// The arm whose sonic wave shakes the player's aim for its loop.
class TitanInterferenceArm : public TitanArmBase {
public:
    float aimInterfereShakeNum = 10;
    float aimInterfereShakeSpeed = 3;
    float aimInterfereShakeInterval = 0.3f;
    Weak<Entity> effect;

    void Describe(Fields& fields) override {
        TitanArmBase::Describe(fields);
        FIELDS(aimInterfereShakeNum, aimInterfereShakeSpeed, aimInterfereShakeInterval, effect);
    }

    bool IsInterfering() const { return isInterfering; }
    void DoLoopAction(const Ref<Titan>& titan) override;
    void DoBroken() override;
    void StopAction() override;
    void ResetState() override;

protected:
    void Update() override;

private:
    Ref<Timer> interfereTimer;
    bool isInterfering = false;
    float interfereTempTime = 0;
    Quat targetRotation;
};

/// The arm that raises the shield which swallows the Titan's next hit.
class TitanShieldArm : public TitanArmBase {
public:
    Weak<ParticleSystem> startPS, loopPS, endPS;

    void Describe(Fields& fields) override {
        TitanArmBase::Describe(fields);
        FIELDS(startPS, loopPS, endPS);
    }

    void DoLoopAction(const Ref<Titan>& titan) override;
    void DoBroken() override;
    void SetShieldVisual(bool show) override;
    void ResetState() override;
};

}  // namespace game
