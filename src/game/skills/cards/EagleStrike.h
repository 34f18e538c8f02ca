#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class EagleUnit;

/// The card skill that sends a hunting eagle out beside the player: each use adds one, which picks the nearest enemy,
/// flies to it and strikes it until its lifetime runs out.
class EagleStrike : public SkillBehavior {
public:
    float baseDamage = 0, baseMoveSpeed = 0, baseAttackSpeed = 0, baseDropRate = 0, baseDurationVal = 0;
    float finalDamage = 0, finalMoveSpeed = 0, finalAttackSpeed = 0, finalDropRate = 0, finalDuration = 0;
    /// Lifetime that a kill adds to an eagle, from level 15.
    float killAddDuration = 0;
    Ref<Entity> eagleTemplate;
    List<Ref<EagleUnit>> currentEagles;

    void DestroyEagles();
    void Remove(const Ref<EagleUnit>& eagle) { currentEagles.Remove(eagle); }
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnExit() override { EnterCD(); }
    void OnDispose() override { DestroyEagles(); }
};

/// Steers its entity towards a goal, flying where it faces and turning away from what lies ahead.
class FlyAgent : public Component {
public:
    float speed = 5;
    float turnSpeed = 5;
    LayerMask obstacleMask;
    float avoidanceRadius = 2;
    Vec3 currentVelocity{};
    Weak<Entity> target;
    Vec3 targetPos{};
    bool hasTargetTransform = false;

    void SetTarget(const Ref<Entity>& goal);
    void SetTargetPos(Vec3 point);
    void Stop();
    Vec3 AvoidObstacles(Vec3 desiredDir) const;
    void Describe(Fields& fields) override { FIELDS(speed, turnSpeed, avoidanceRadius); }

protected:
    void Update() override;
};

/// One hunting eagle.
class EagleUnit : public Component, public IAttackObject {
public:
    float damage = 0, moveSpeed = 0, attackSpeed = 0, dropRateMultiplier = 1, duration = 0;
    Weak<FlyAgent> flyAgent;
    Weak<Animator> animator;
    Weak<Entity> FBX, EagleEffect, Eagle_End;
    /// Played with `EagleEffect` when a kill drops gold.
    List<Weak<ParticleSystem>> EagleEffecPS;
    Weak<AIBase> target;
    float attackTimer = 0;
    float lifeTimer = 0;
    bool isRecycling = false;
    bool isAttacking = false;
    /// Kills lengthen its life: set for any card above level 0.
    bool isLevel15 = false;
    float addD = 0;
    Chain<> OnDespawn;
    Weak<EagleStrike> eagleStrike;
    Tween timer;

    void Init(float dmg, float mvSpd, float atkSpd, float dur, float dropRate, float animSpeed, bool isGetGold,
              float addDuration);
    void FindTarget();
    void Attack();
    void Despawn();
    Vec3 velocity() const override;
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDestroy() override { timer.Kill(); }

private:
    void Strike(Weak<AIBase> prey);
};

}  // namespace game
