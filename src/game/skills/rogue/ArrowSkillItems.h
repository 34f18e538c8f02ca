#pragma once

#include "game/battle/hit/Hit.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game {

class AIBase;

/// The pierce skill's bolt: it flies straight, hurts each enemy it passes through once, and stops after its pierces
/// or at the first wall or ground.
class PierceItem : public Component, public IAttackObject {
public:
    int count = 0;
    float damage = 0;
    float speed = 0;
    Vec3 dir{0};
    bool isStopped = false;
    List<Weak<AIBase>> hitObjects;
    int groundLayer = -1, buildingLayer = -1, ragDollLayer = -1;
    Vec3 velocity_{0};
    /// The enemy that the player's arrow struck, which its own bolt spares.
    Weak<AIBase> aiFrom;

    void Init(Vec3 direction, float flySpeed, float hurt, int pierces, const Ref<AIBase>& ai);
    Vec3 velocity() const override { return velocity_; }

protected:
    void Update() override;

private:
    void CheckCollision(float step);
    void End();
};

/// The ricochet skill's disc: it flies to the nearest visible enemy, hurts it, and flies on to the next, for its
/// number of hits. Each hit that kills makes the later ones stronger.
class RicochetSkillItem : public Component, public IAttackObject {
public:
    static constexpr float HitDistance = 0.35f;

    float speed = 0;
    int currentCount = 1;
    int addDamage = 0;
    float damage = 1;
    float searchRadius = 5;
    Weak<AIBase> currentTarget;
    List<Weak<AIBase>> hitTargets;
    int groundLayer = -1, buildingLayer = -1;
    bool isInit = false;
    Vec3 velocity_{0};
    Vec3 up{0};
    Weak<AIBase> fromAI;

    void Init(float flySpeed, int baseCount, int killBonus, float hurt, float radius, const Ref<AIBase>& ai);
    void FindNextTarget();
    void MoveToTarget();
    void HitTarget();
    bool CheckVisibility(const Ref<AIBase>& ai) const;
    Vec3 velocity() const override { return velocity_; }

protected:
    void Update() override;

private:
    void Vanish();
    bool vanishing = false;
};

/// One homing arrow of a volley: it flies straight for a while, then steers toward its own enemy, harder the closer
/// it gets. No two living homing arrows chase the same enemy.
class TrackingArrowItem : public Component, public IAttackObject {
public:
    NESTED_ENUM(TrackingState, Straight, Homing);

    static constexpr float MaxTurnSpeedMultiplier = 10;
    static constexpr float TurnBoostDistance = 5;
    static constexpr float HitDistance = 1;

    float speed = 0;
    float damage = 0;
    float searchRange = 0;
    float straightFlyDistance = 0;
    float baseTurnSpeed = 5;
    float traveledDistance = 0;
    Weak<AIBase> currentTarget;
    Weak<AIBase> fromAI;
    List<Weak<AIBase>> hitTargets;
    int groundLayer = -1, buildingLayer = -1;
    bool isInit = false;
    bool isDestroying = false;
    TrackingState trackingState = TrackingState::Straight;
    Vec3 currentDirection{0};
    /// What every living homing arrow chases.
    static inline List<Weak<AIBase>> s_claimedTargets;

    void Init(Vec3 initialDir, float flySpeed, float hurt, float range, float straightDistance,
              const Ref<AIBase>& preferred);
    static bool IsTargetClaimed(const Ref<AIBase>& target);
    void FindTarget();
    bool CheckVisibility(const Ref<AIBase>& ai) const;
    Vec3 velocity() const override { return currentDirection * speed; }

protected:
    void Update() override;
    void OnDestroy() override { ReleaseTarget(); }

private:
    void MoveStraight();
    void TrackTarget();
    void CheckCollision(Vec3 previous, Vec3 current);
    void HitTarget(const Ref<AIBase>& target);
    void DestroyArrow();
    void ClaimTarget(const Ref<AIBase>& target);
    void ReleaseTarget();
};

}  // namespace game
