#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class BattleGVEAIController;
class GVETarget;
class IRole;

/// Makes a piece of the defence's effects under the battle's units, so that it goes with the battle; empty when the
/// prefab is missing.
Ref<Entity> SpawnGVEPrefab(const std::string& prefab, Vec3 position, float scale = 1);

/// A monster's shot: it flies to its aim and hurts its target once, when the flight ends or when it touches a
/// defended target first, whichever comes first; its burst shows for a second.
class GVEAIBullet : public Component, public ITriggerListener {
public:
    static constexpr float kLingerSeconds = 1;

    Weak<Entity> ExploreEffectObj;
    Weak<Entity> BulletObj;
    float flyTime = 1;
    Weak<IRole> target;
    Weak<IRole> owner;
    float damage = 0;
    Tween tweener;
    RoutineHandle disposable;

    void Describe(Fields& fields) override { FIELDS(ExploreEffectObj, BulletObj, flyTime); }
    void Init(const Ref<IRole>& owner, const Ref<IRole>& target, float damage);
    /// Along a curve through the points.
    void MoveTo(const List<Vec3>& pos);
    void MoveTo(Vec3 pos);
    virtual void Explosion();
    bool exploded() const { return hasExploded; }

protected:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnDestroy() override;
    /// Whether the impact has already run; an impact runs once.
    bool hasExploded = false;

private:
    void OnFlightEnd();
};

/// The shield boss's shot.
class RouDunBullet : public GVEAIBullet {};

/// What a poison pool does for the monsters: while it lasts, counted from when it began, it heals those within its
/// range at every interval.
struct PoisonPool {
    float range = 0;
    float addHpPercent = 0;
    float duration = 0;
    float interval = 0;
    float currentAttackTimer = 0;
    float currentDurationTimer = 0;
    Weak<BattleGVEAIController> aiController;

protected:
    void BeginPool(float range, float addHpPercent, float duration, float interval);
    /// Counts a frame of the pool; true when an interval has just ended.
    bool IntervalEnds();
    bool IsOver() const { return currentDurationTimer >= duration; }
    void HealMonstersAround(Vec3 centre) const;
};

/// A poisoned shot that lands as a pool, which also hurts its target at every interval.
class PoisonYoumoBullet : public GVEAIBullet, public PoisonPool {
public:
    static constexpr float kGroundRay = 10;
    static constexpr float kAboveGround = 0.2f;

    Weak<GVETarget> poisonTarget;
    float poisonDamage = 0;
    Weak<IRole> poisonOwner;

    void Init(const Ref<IRole>& owner, const Ref<GVETarget>& target, float range, float damage, float addHpPercent,
              float duration, float interval);
    /// It lands, and stays where it is when there is no ground below it.
    void Explosion() override;

private:
    void Update() override;
    void Attack();
};

/// The cloud that a poison monster leaves where it burst.
class PoisonExplosion : public Component, public PoisonPool {
public:
    void Init(float interval, float duration, float range, float addHpPercent);

private:
    void Update() override;
};

/// Heals by a share of their hit points the living monsters closer than `range` to `centre`.
void HealMonstersNear(const Ref<BattleGVEAIController>& units, Vec3 centre, float range, float share);

/// What a defence monster's model shows of what it does: fire, paralysis, bursts, rage, charges and beams.
class GVEEffectPlay : public Component {
public:
    static constexpr float kExpXLScale = 0.7f;
    static constexpr float kBallFlightSeconds = 1;
    static constexpr float kBallGrowSeconds = 3;
    static constexpr float kBallScale = 7;

    Weak<Entity> fire, thunder, exp, expxl, rage, rageWave;
    Weak<Entity> laser, laserSpark, laserEnd, bigLaser, bigLaserSpark, bigLaserEnd;
    Weak<Entity> laserXuli1, laserXuli2, chongfeng, whirlwind, duantou, huixie;
    Weak<Entity> laserEndPoint;
    Weak<Entity> laserBall;
    Tween ballTween, ballSizeTween, expXLTween;
    Vec3 temp{0};

    void Describe(Fields& fields) override;

    void ActiveFire(bool active) { Show(fire, active); }
    void Paralysis(bool active) { Show(thunder, active); }
    void Explode(bool active) { Show(exp, active); }
    void ActiveRage(bool active) { Show(rage, active); }
    void ActiveRageWave(bool active) { Show(rageWave, active); }
    void ActiveHuiXue(bool active) { Show(huixie, active); }
    void ActiveBlood(bool active) { Show(duantou, active); }
    void ActiveXL1(bool active) { Show(laserXuli1, active); }
    void ActiveXL2(bool active) { Show(laserXuli2, active); }
    void ActiveCF(bool active) { Show(chongfeng, active); }
    void ActiveWhirlwind(bool active) { Show(whirlwind, active); }
    /// The self-destruct's charge, which swells over `time`.
    void ActiveExpXL(bool active, float time);
    /// The small beam, aimed at `endPoint`; none puts it out.
    void ActiveLaser(const Ref<Entity>& endPoint);
    /// The big beam with the ball that flies out along it.
    void ActiveBigLaser(bool active);

protected:
    static void Show(const Weak<Entity>& object, bool active);
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void AimLaser();
    void AimBigLaser();
};

/// The shield boss's turret: its muzzle, its impact, its beam and its flash.
class GVEEffectPlay_PaoTai : public GVEEffectPlay {
public:
    Weak<Entity> point, EffectHit, EffectLine, EffectFrom;
    void Describe(Fields& fields) override;
};

/// The second zombie's banner, which moves by an animator of its own.
class GVEEffectPlay_Zoombie02 : public GVEEffectPlay {
public:
    Weak<Animator> flagAnimator;
    void Describe(Fields& fields) override;
};

/// The shield boss's muzzles and its shield.
class RouDunEffetPlay : public GVEEffectPlay {
public:
    Weak<Entity> zuoXuLi, YouXuLi, Dun, DunExp, DunZuoPoint, DunYouPoint, ZuoPaoEffect, YouPaoEffect;
    void Describe(Fields& fields) override;
};

/// Hides its object when a defence battle ends, won or lost.
class GVEGameEndHideObj : public Component {
private:
    void Start() override;
    void OnDestroy() override;
    void OnEnd(bool won);
};

/// A shield that fades in from black each time it is shown.
class OpenShieldEff : public Component {
public:
    static constexpr float kFadeSeconds = 1;

    Color showColor{1, 1, 1, 1};
    std::string colorName = "color";
    Weak<Renderer> material;

    void Describe(Fields& fields) override { FIELDS(showColor, colorName); }

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// A mark on scene objects that only an editor draws.
class GVEDrawPriority : public Component {};

}  // namespace game
