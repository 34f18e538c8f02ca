#pragma once

#include "engine/physics/Listeners.h"
#include "game/battle/hit/Hit.h"

namespace game {

class AIBase;
class FalconAidRuntimeState;

/// What a ray of the companion's meets, nearest first: solid colliders and the bodies of characters, whose parts are
/// triggers; other triggers are passed.
List<RaycastHit> FalconAidSolidHits(Vec3 origin, Vec3 direction, float distance, LayerMask layers);
/// Where the companion aims at an enemy: its chest, or where it stands without one.
Vec3 FalconAidAimPoint(const AIBase& ai);

/// The companion's arrow: it flies straight, or homes on its target, and hits by one ray a frame as long as its step.
class FalconAidArrowItem : public Component, public IAttackObject {
public:
    void Launch(Vec3 origin, Vec3 direction, float speed, float damage, float maxLifetime,
                const Ref<FalconAidRuntimeState>& runtimeState, const Ref<AIBase>& target, bool recycleOnObstacleHit);
    void DestroySelf();
    /// Ends the flight in what it struck.
    void StickToTarget(const RaycastHit& hit);
    Vec3 velocity() const override { return _direction * _speed; }
    Vec3 Direction() const { return _direction; }
    float Damage() const { return _damage; }
    bool HasTarget() const { return static_cast<bool>(_targetRef); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Forget();

    float _damage = 0;
    float _speed = 0;
    float _maxLifetime = 0;
    Vec3 _direction{0};
    Weak<FalconAidRuntimeState> _runtimeState;
    float _elapsed = 0;
    bool _hasHit = false;
    Weak<AIBase> _targetRef;
    bool _recycleOnObstacleHit = false;
    int _buildingLayer = -1;
    int _groundLayer = -1;
};

/// The eagle of the eagle charge: it flies a fixed distance in a straight line and hurts, once each, every enemy that
/// its capsule across the flight touches.
class FalconAidEagleChargeItem : public Component, public IAttackObject, public ITriggerListener {
public:
    void Launch(Vec3 origin, Vec3 direction, float speed, float chargeDistance, float chargeRadius, float damage,
                const Ref<FalconAidRuntimeState>& runtimeState, const Ref<AIBase>& target);
    Vec3 GetLaunchDirection(const Ref<AIBase>& target, Vec3 origin, Vec3 fallbackDirection) const;
    void DestroySelf();
    Vec3 velocity() const override { return _direction * _speed; }
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only a character's colliders, so that the dive is not swept against the ground and the buildings that it
    /// passes over.
    bool HearsOf(const Collider& other) const override;
    /// Done with the figure of an enemy that it has hit or of a character that is not an enemy, and with every
    /// figure once it is to go.
    bool IsDoneWith(Entity& root) const override;
    int HitCount() const { return _hitSet.Count(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _damage = 0;
    float _speed = 0;
    float _chargeDistance = 0;
    float _chargeRadius = 0;
    Vec3 _direction{0};
    Weak<FalconAidRuntimeState> _runtimeState;
    float _traveled = 0;
    List<Weak<AIBase>> _hitSet;
    bool _destroyScheduled = false;
};

/// The companion's grenade: it flies a fixed-time arc to a point, or to what the arc meets first, and bursts there for
/// damage to every enemy within its radius.
class FalconAidGrenadeItem : public Component, public IAttackObject {
public:
    static constexpr float MinRecycleDelay = 0.5f;
    static constexpr float MaxRecycleDelay = 3;
    static constexpr float kArcHeight = 2;

    LayerMask collisionMask = LayerMask::All();

    void Launch(Vec3 startPos, Vec3 targetPos, float flightTime, float damage, float damageRadius,
                const Ref<FalconAidRuntimeState>& runtimeState);
    void Explode();
    float GetRecycleDelay() const;
    bool HasExploded() const { return _exploded; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Routine RemoveLater(float seconds);

    float _damage = 0;
    float _damageRadius = 0;
    Vec3 _targetPosition{0};
    Vec3 _startPosition{0};
    float _flightTime = 0;
    Weak<FalconAidRuntimeState> _runtimeState;
    float _elapsed = 0;
    bool _exploded = false;
    bool _hasArrived = false;
};

}  // namespace game
