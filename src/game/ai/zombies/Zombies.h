#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/zombies/ZombieBase.h"

namespace game {

/// The plain landing zombie, hand to hand or throwing acid. Its first wound sets its limp and its flinch, a hit in
/// its stiff window may make it dodge, and its acid kills once it has landed often enough.
class Zombie_BeachLanding : public ZombieBase {
public:
    bool isFirstBeHited = false;
    HitMaterial firstHitMaterial = HitMaterial::None;
    HitMaterial dodgeHitMaterial = HitMaterial::None;
    /// The acid that has landed, counted by its thrown items; the warning comes at the limit and death at the most.
    int maxAttackTimes = 7;
    int attackTimes = 0;
    int limitAttackTimes = 5;
    /// The move clip that its approach plays, resumed after a flinch.
    std::string moevAni;
    /// The skin it wears, one of its model's.
    Ref<Material> mat;

    using ZombieBase::ZombieBase;

    void Dispose() override;
    void OnPlayHurtAnimComplete() override;

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void OnLandPlayerRevive() { attackTimes = 0; }
};

/// The armoured zombie with a hammer: the player's skills do it no harm, and its wounds move a boss bar.
class Zombie_Armor : public ZombieBase {
public:
    List<std::string> deathAnimList = {"Zombie_Armor_die1", "Zombie_Armor_die2"};

    using ZombieBase::ZombieBase;

    void OnPlayHurtAnimComplete() override;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
    /// It keeps its hammer.
    void ThrowHandObj(Vec3 dir) override {}
};

/// Throws acid from afar, and may dodge a hit in its stiff window.
class Zombie_Thrower : public ZombieBase {
public:
    HitMaterial dodgeHitMaterial = HitMaterial::None;

    using ZombieBase::ZombieBase;

    void OnPlayHurtAnimComplete() override;

protected:
    void Construct() override;
    void AnnounceHurt(Hit& hit) override;
};

/// Walks to its attack point and kills from there.
class Zombie_Crusher : public ZombieBase {
public:
    using ZombieBase::ZombieBase;

    void OnPlayHurtAnimComplete() override;

protected:
    void Construct() override;
    void ShowHit(Hit& hit) override;
    void MournDeath() override;
};

/// What the two exploding zombies share: they blow up beside the player or when shot, hurting all around.
class ExplodingZombie : public ZombieBase {
public:
    float damageRadius = 3;
    float attackDamage = 1;
    /// It set itself off.
    bool isSelfHurt = false;

    using ZombieBase::ZombieBase;

    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    /// Sets itself off beside the player.
    void DoHurt();
    /// The blast on the player and on every enemy near.
    void DoAttack();

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// After the blast, before the body goes.
    virtual void AfterBlast() {}

private:
    bool hasBlown = false;
};

class Zombie_Raider : public ExplodingZombie {
public:
    using ExplodingZombie::ExplodingZombie;

protected:
    void Construct() override;
};

/// Its blast also smears the player's view when he stands close.
class Zombie_Bomber : public ExplodingZombie {
public:
    float maskDis = 5;

    using ExplodingZombie::ExplodingZombie;

protected:
    void Construct() override;
    void AfterBlast() override;
};

/// Hurries the other zombies near it; the approach of each reads these.
class Zombie_Buffer : public ZombieBase {
public:
    static constexpr float effectDis = 10;
    static constexpr float addSpeedFac = 0.3f;
    static constexpr float reduceSpeedFac = -0.7f;
    std::string moevAni;

    using ZombieBase::ZombieBase;

    void OnPlayHurtAnimComplete() override;

protected:
    void Construct() override;
};

/// Screams, shaking the player's view.
class Zombie_Screecher : public ZombieBase {
public:
    using ZombieBase::ZombieBase;

protected:
    void Construct() override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
