#pragma once

#include <deque>

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Forward.h"
#include "game/core/Layer.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/throwing/Throwing.h"

namespace game {

class AIBase;
class TurretUnit;

/// The card skill of the crossbow turret: placed where the player aims, it shoots pooled bolts at the nearest hostile
/// enemy in its radius for its life.
class TurretSkill : public SkillBehavior, public IThrowingSkill {
public:
    int baseDamage = 0;
    float baseAttackSpeed = 0;
    float baseDurationVal = 0;
    float aimSpeed = 0;
    float baseDetectRadius = 0;
    float finalDamage = 0;
    float finalAttackSpeed = 0;
    float finalDuration = 0;
    float finalDetectRadius = 0;
    int penetrationCount = 0;

    /// Every standing turret.
    static inline BattleStatic<List<Weak<TurretUnit>>> turretUnits;

    ThrowableItemType ThrownType() const override { return ThrowableItemType::Turret; }
    float PreviewRadius() const override { return finalDetectRadius; }
    bool PlacesOnGround() const override { return true; }
    bool IsThrown() const override { return true; }
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnRunning(float dt) override;
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override;

private:
    void OnThrow();
    void DestroyTurrets();
};

/// The carrier that places a turret where the path ends, at once.
class ThrowableItem_Turret : public ThrowableItem, public ISkillBehaviorItem {
public:
    Weak<TurretSkill> skill;
    Ref<Entity> turretUnitPrefab;
    float damage = 0, attackSpeed = 0, duration = 0, aimSpeed = 0, detectRadius = 0;
    int penetrationCount = 0;

    void Describe(Fields& fields) override;

    ThrowableItemType type() const override { return ThrowableItemType::Turret; }
    bool ShouldRotateInFlight() const override { return false; }
    Ref<SkillBehavior> Skill() const override { return skill.Lock(); }
    void Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>& args) override;
    void Throw(Vec3 initialVelocity) override;
    void OnImpact(Vec3 hitPosition, Vec3 hitNormal) override;
    void OnDispose() override {}
};

/// A placed turret: it turns its head onto the nearest hostile enemy and fires when aimed.
class TurretUnit : public Component {
public:
    float damage = 0, attackSpeed = 0, duration = 0, aimSpeed = 0, detectRadius = 0;
    int penetrationCount = 0;
    float maxUpAngle = 45;
    float maxDownAngle = 45;
    float lifeTimer = 0;
    float attackTimer = 0;
    Weak<AIBase> target;
    Weak<Entity> turretHead;
    Weak<Entity> firePoint;
    Ref<Entity> boltPrefab;
    Weak<Entity> Turret_End;
    Weak<Entity> Turret_Start;
    List<Weak<ParticleSystem>> TurretFire;
    Weak<Animator> animator;
    bool isDie = false;

    void Describe(Fields& fields) override;

    void Init(float dmg, float atkSpd, float dur, float aimSpd, float radius, int penCount);
    Ref<AIBase> FindNearestEnemy() const;
    void Fire();

protected:
    void Update() override;
};

/// A turret's bolt: it flies straight, hurts the enemies it meets and stops at buildings and the ground.
class TurretBolt : public Component, public IAttackObject, public ITriggerListener {
public:
    float speed = 20;
    float damage = 0;
    int penetrationCount = 0;
    int hitCount = 0;
    Vec3 direction{0};
    float lifeTime = 5;
    float currentLifeTime = 0;

    /// Spent bolts, oldest first.
    static inline BattleStatic<std::deque<Weak<TurretBolt>>> pool;

    void Describe(Fields& fields) override { FIELDS(speed, lifeTime); }

    static Ref<TurretBolt> Spawn(const Ref<Entity>& prefab, Vec3 position, Quat rotation);
    static void ClearPool() { pool.clear(); }
    void Init(Vec3 dir, float dmg, int penCount);
    Vec3 velocity() const override { return direction * speed; }
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Hit parts, buildings and the ground.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    void OnHitEnemy(const Ref<AIBase>& ai);
    void Recycle();
    bool IsRecycled() const { return recycled; }

protected:
    void Update() override;

private:
    /// Spent and pooled: later contacts of the same step are ignored, so a bolt is never pooled twice.
    bool recycled = false;
    /// The buildings and the ground ahead, which stand still.
    StraightFlight scenery{Layer::kScenery};
};

}  // namespace game
