#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Listeners.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game {

class AIBase;
class DroneUnit;
class Timer;

/// Places a combat drone beside the player when first chosen; it shoots the nearest visible enemy in range.
class DroneSupportSkill : public BaseSkill {
public:
    Weak<DroneUnit> _droneInstance;
    float _currentAttackInterval = 0;
    float _currentCritRate = 0;
    Ref<DroneSupportConfig> _config;

    /// Both from the record's base, and at once on the drone.
    void ReduceAttackInterval(float reductionSeconds);
    void IncreaseCritRate(float increaseAmount);
    void ApplyEffect();
    void DespawnDrone();

protected:
    void OnActive() override;
    void OnLevelUp() override;
    void OnEnd() override { DespawnDrone(); }
    void OnRestart() override { DespawnDrone(); }
    void OnDispose() override;

private:
    void Summon();
    void OnDroneGone();
};

/// The drone: it turns to its target and, while the target is in range, fires at an interval, now and then
/// critically. It stands still and ages only while the player stands still.
class DroneUnit : public Component, public IAttackObject {
public:
    static inline Weak<DroneUnit> droneUnit;

    float baseDamage = 0;
    float critDamageMultiplier = 1;
    float critChance = 0;
    float moveSpeed = 0;
    float attackInterval = 1;
    float attackRange = 0;
    float duration = 0;
    float bulletSpeed = 40;
    Weak<Entity> muzzleFlashObj;
    std::string bulletPrefab;
    Weak<Entity> firePoint;
    Weak<Animator> animator;
    Weak<AudioSource> audioSource;
    Weak<AIBase> target;
    float attackTimer = 0, lifeTimer = 0;
    bool isRecycling = false, isAttacking = false;
    Chain<> OnDespawn;
    Weak<BaseSkill> baseSkill;
    Ref<Timer> timer;

    void Init(float dmg, float critDmg, float critRate, float atkInterval, float range, float mvSpd, float dur,
              const Ref<BaseSkill>& skill);
    void UpdateStats(float newAttackInterval, float newCritRate);
    void Despawn();
    void FindTarget();
    bool CheckVisibility(const Ref<AIBase>& ai) const;
    void Attack();
    Vec3 velocity() const override { return entity->Forward() * moveSpeed; }
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Shoot(Weak<AIBase> aimed);
    Vec3 Muzzle() const;
};

/// A pooled bullet of the drone's.
class DroneBullet : public Component, public IAttackObject, public ITriggerListener {
public:
    float speed = 0, damage = 0;
    Vec3 direction{0};
    float lifeTime = 3, currentLifeTime = 0;
    Weak<DroneUnit> owner;
    static inline List<Weak<DroneBullet>> pool;

    static Ref<DroneBullet> Spawn(const std::string& prefab, Vec3 position, Quat rotation);
    void Init(const Ref<DroneUnit>& from, Vec3 dir, float spd, float dmg);
    void Recycle();
    static void ClearPool() { pool.Clear(); }
    void OnTriggerEnter(const Ref<Collider>& other) override;
    Vec3 velocity() const override { return direction * speed; }

protected:
    void Update() override;

private:
    void Contact(const Ref<Entity>& struck);
};

}  // namespace game
