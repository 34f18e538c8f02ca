#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Listeners.h"
#include "game/skills/rogue/IntervalSkill.h"

namespace game {

class AIBase;

/// Throws a burning bottle at the nearest visible enemy at an interval while the player stands still; where it bursts
/// the ground burns, hurting everyone but friends inside.
class MolotovSkill : public IntervalSkill {
public:
    Ref<MolotovConfig> _config;
    float _currentTriggerInterval = 0;
    float _currentDamage = 0;
    Weak<Entity> _go;

    /// From the record's base, so that repeated calls do not add up.
    void IncreaseDamage(float increase);
    /// Not below half a second; the next restart of the throw timer uses it.
    void ReduceTriggerInterval(float reduction);
    Ref<AIBase> FindNearestEnemy() const;
    void ThrowMolotov(const Ref<AIBase>& target);

protected:
    void OnActive() override;
    void OnLevelUp() override;
    bool TriggerSkill() override;
    float IntervalSeconds() const override { return _currentTriggerInterval; }
    void OnEnd() override { StopTimer(); }
    void OnExit() override { StopTimer(); }
    void OnDispose() override;
};

/// The bottle in flight, on a ballistic arc to its target's height.
class MolotovProjectile : public Component, public ITriggerListener {
public:
    std::string _fireFieldPrefab;
    float _duration = 0, _damage = 0, _attackInterval = 0, _range = 0;
    Vec3 _targetPos{0};
    float _gravity = 9.8f;
    float _speed = 0;
    Vec3 _velocity{0};
    bool _launched = false;

    void Init(const std::string& fireFieldPrefab, Vec3 targetPos, float speed, float duration, float damage,
              float attackInterval, float range);
    /// A fixed 15 degrees where that reaches; 45 degrees at the throw speed for a target above that line.
    static Vec3 LaunchVelocity(Vec3 from, Vec3 target, float gravity, float speed);
    void Explode();
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Update() override;
};

/// A burning area: every tick it hurts each unit inside but friends, until its time runs out.
class FireField : public Component {
public:
    float _duration = 0, _damage = 0, _attackInterval = 0, _range = 0;
    float _lifeTimer = 0, _attackTimer = 0;
    Ref<AudioSource> bgmHandle;
    /// Every burning area of the battle.
    static inline List<Weak<FireField>> fireFields;

    void Init(float duration, float damage, float attackInterval, float range);
    /// Ends it at once.
    void Stop();
    void DealDamage();
    /// Ends every burning area; whether there were any.
    static bool StopAll();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void End();
};

}  // namespace game
