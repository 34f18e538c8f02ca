#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/rogue/IntervalSkill.h"

namespace game {

class AIBase;
class SelfDestructRobotUnit;

/// At an interval sends a robot from the player to the densest visible group of enemies, where it explodes and
/// paralyses every hostile enemy in its range. One robot is out at a time.
class SelfDestructRobotSkill : public IntervalSkill {
public:
    static constexpr float kLeastInterval = 1;

    Ref<SelfDestructRobotConfig> _config;
    float _currentTriggerInterval = 0;
    float _currentImprisonDuration = 0;
    float _currentExplosionRange = 0;
    float _currentDensitySearchRadius = 0;
    Weak<SelfDestructRobotUnit> _currentRobot;

    void OnBattleEnd() override;
    void OnBattleRestart() override;
    void OnBattleExit() override;
    bool TriggerSkill() override;
    Ref<AIBase> FindDensityTarget() const;
    static bool CheckVisibility(const Ref<AIBase>& ai);
    void SpawnRobot(const Ref<AIBase>& target);
    void DespawnRobot();
    void OnRobotDestroyed();
    /// All from the record's base.
    void ReduceTriggerInterval(float reduction);
    void IncreaseExplosionRange(float increase);
    void IncreaseImprisonDuration(float increase);

protected:
    void OnActive() override;
    void OnLevelUp() override;
    float IntervalSeconds() const override { return _currentTriggerInterval; }
    void OnDispose() override;
};

/// Chooses the enemy with the most neighbours.
namespace SelfDestructRobotTargetSelector {

using Filter = std::function<bool(const Ref<AIBase>&)>;

/// Among the hostile enemies within `candidateRadius` of `origin` (any distance when it is not positive and finite)
/// that pass the filter, the one with most hostile enemies within `densityRadius`; of equals, the nearest.
bool TryFindDensestTarget(Vec3 origin, float candidateRadius, float densityRadius, const Filter& extraFilter,
                          Ref<AIBase>& bestTarget, int& bestNeighborCount);
bool TryGetEnemyPosition(const Ref<AIBase>& ai, Vec3& position);
int CountNeighborsInRadius(const List<Ref<AIBase>>& units, Vec3 center, float radiusSqr);

}  // namespace SelfDestructRobotTargetSelector

/// The robot: it walks to its target on the navigation mesh, or straight when it cannot, and explodes on arrival.
class SelfDestructRobotUnit : public Component, public IAttackObject {
public:
    static constexpr float ReachDistance = 1.5f;
    static constexpr float NavMeshSnapDistance = 5;

    Weak<AIBase> target;
    float moveSpeed = 0;
    float imprisonDuration = 0;
    float explosionRange = 0;
    float densitySearchRadius = 0;
    bool isMoving = false;
    bool hasExploded = false;
    int groundLayer = -1, buildingLayer = -1;
    Weak<NavMeshAgent> moveCtrl;
    Weak<Entity> _effectInstance;
    bool usingFallbackMovement = false;
    /// Once, however the robot ends.
    Chain<> OnDestroyed;

    void Init(const Ref<AIBase>& goal, float speed, float imprison, float range, float density,
              const std::string& effectPrefab);
    /// Removes it without a blast.
    void ForceDestroy();
    void Explode();
    /// The same test as its skill's choice of target.
    static bool IsVisibleFromPlayerCamera(const Ref<AIBase>& ai);
    Vec3 velocity() const override { return entity->Forward() * moveSpeed; }

protected:
    void Update() override;

private:
    bool TrySnapToNavMesh();
    void FindNewTarget();
    void MoveToTarget();
    bool OnMesh() const;
    void PlayExplosionEffect();
    void ApplyImprisonBuff();
};

}  // namespace game
