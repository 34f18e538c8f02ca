#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"

namespace game {

class AIModelPool;
class BattleGVEAIController;

/// A minion's own clips and the size of the blood on its hits; every minion plays its death clip rather than falling
/// limp.
class GVEMinion : public GVEAIBase {
public:
    using GVEAIBase::GVEAIBase;

    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;

protected:
    virtual float BloodSize() const { return 1; }
    virtual std::string AttackClip() const = 0;
    /// Plays the strike and answers its length.
    float PlayAttack();
    float PlayDeath(const std::string& clip, AudioName sound);
    Ref<IBiology> FightTarget() const;
};

/// Bites the target half-way through its clip.
class Felhunter : public GVEMinion {
public:
    using GVEMinion::GVEMinion;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    std::string GetMoveAnim() const override { return "DYLQ_Run"; }
    std::string GetParalysisAnima() const override { return "DYLQ_mb"; }
    float PlayDieAnim(HitMaterial) override { return PlayDeath("DYLQ_SiWang", AudioName::DYLQDie); }

protected:
    std::string AttackClip() const override { return "DYLQ_Attack"; }
};

/// Charges at its target beyond the reach of paralysis, then bursts on it and is gone, scoring for nobody.
class SelfDestructFelhunter : public GVEMinion {
public:
    float chargeTime = 2.7f;

    using GVEMinion::GVEMinion;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    std::string GetMoveAnim() const override { return "DYLQ_Run"; }
    std::string GetParalysisAnima() const override { return "DYLQ_mb"; }
    float PlayDieAnim(HitMaterial) override { return PlayDeath("DYLQ_SiWang", AudioName::DYLQExp); }
    void OnBeforeDie() override;
    void BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    using GVEAIBase::BeDead;
    void Dispose() override;

protected:
    std::string AttackClip() const override { return "DYLQ_XL_1"; }
    void AfterInitData() override;
    void OnLoadView() override;

private:
    Routine SelfDestruct(Weak<IRole> role);

    RoutineHandle selfDestruct;
    Weak<Material> material;
    Tween tween;
};

/// Throws a bullet at its target half a second into its clip, unless the strike is called off first.
class Youmo : public GVEMinion {
public:
    static constexpr float kThrowDelay = 0.5f;
    static constexpr float kAimAbove = 3;

    using GVEMinion::GVEMinion;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    void StopAttack() override { throwing.Stop(); }
    std::string GetMoveAnim() const override { return "youmo_zou"; }
    std::string GetParalysisAnima() const override { return "youmo_mabi"; }
    float PlayDieAnim(HitMaterial) override { return PlayDeath("youmo_siwang", AudioName::YoumoDie); }
    void Dispose() override;

protected:
    std::string AttackClip() const override { return "youmo_gongjiyou"; }
    virtual void Throw(const Ref<IRole>& role);
    Vec3 Muzzle() const;

    RoutineHandle throwing;
};

/// Throws a poisoned bullet that lands as a pool, and bursts into a healing cloud when it dies.
class PoisonYoumo : public Youmo {
public:
    using Youmo::Youmo;
    float PlayDieAnim(HitMaterial) override;
    void BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    using GVEAIBase::BeDead;

protected:
    void Throw(const Ref<IRole>& role) override;
};

/// Strikes the target, with a spark on a shielded one; the views of its model go round a pool.
class Zombie_01 : public GVEMinion {
public:
    using GVEMinion::GVEMinion;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    std::string GetMoveAnim() const override { return "zombie_01_zou"; }
    std::string GetParalysisAnima() const override { return "zombie_01_mabi"; }
    float PlayDieAnim(HitMaterial) override { return PlayDeath("zombie_01_siwang", AudioName::ZombieDie); }
    void UnloadView() override;

protected:
    float BloodSize() const override { return 1.5f; }
    std::string AttackClip() const override { return "zombie_01_gongji"; }
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;

private:
    Ref<AIModelPool> Pool() const;

    Weak<BattleGVEAIController> aiController;
};

/// Carries a banner that raises the damage of the monsters near it, and turns away hits on its armour.
class Zombie_02 : public GVEMinion {
public:
    static constexpr float kAuraSeconds = 0.5f;
    static constexpr float kBannerFallDelay = 0.35f;

    float buffRadius = 1;
    float buffAddPercent = 0.2f;

    using GVEMinion::GVEMinion;
    void Attack(const Ref<IRole>& role) override;
    using GVEAIBase::Attack;
    void Hurt(Hit& hit) override;
    using GVEAIBase::Hurt;
    std::string GetMoveAnim() const override;
    std::string GetParalysisAnima() const override;
    float PlayDieAnim(HitMaterial) override;
    void OnBeforeDie() override;
    void Dispose() override;

protected:
    float BloodSize() const override { return 1.5f; }
    std::string AttackClip() const override { return "zombie_02_gongji"; }
    void AfterInitData() override;

private:
    void PlayBanner(const std::string& clip) const;
    void RaiseAura();
    void DropBanner();

    Weak<BattleGVEAIController> aiController;
    RoutineHandle aura;
};

}  // namespace game
