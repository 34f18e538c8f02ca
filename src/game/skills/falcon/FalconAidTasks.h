#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/MTasks.h"

namespace game {
class AIBase;
class AITransform;
class FalconAidRuntimeState;
}  // namespace game

namespace game::tasks {

/// The base of the falcon companion's tasks: they act on its runtime state.
class FalconAidActionBase : public MAction {
public:
    /// Empty while the owner has no view or state, and once the state has ended.
    Ref<FalconAidRuntimeState> GetRuntimeState() const;

protected:
    /// How far above its feet the companion looks out from.
    static constexpr float kEyeHeight = 1.5f;

    /// Every actor of the battle; none outside one.
    static List<Ref<AIBase>> EveryActor();
    /// Whether something other than the target stands between `origin` and it; the owner's own body never does.
    bool IsBlockedByOther(Vec3 origin, Vec3 dirToTarget, const Ref<AITransform>& targetAIView,
                          LayerMask lineOfSightMask) const;
    /// The nearest living enemy in sight from `kEyeHeight` above `from`, within `radius` of it as measured to its
    /// chest, that `skip` does not rule out; the first of equal distances.
    Ref<AIBase> NearestVisibleEnemy(Vec3 from, float radius, LayerMask lineOfSightMask,
                                    const std::function<bool(const Ref<AIBase>&)>& skip) const;

private:
    /// The state last found on the owner's view, so that the tasks that ask each frame do not search its components.
    mutable Weak<FalconAidRuntimeState> knownState_;
};

/// Brings the companion into play: waits for its bow, plays the entrance with the start effect, then switches its
/// idle animation and marks it ready. It fails once done, so that a selector falls through to the fight.
class FalconAidEntrance : public FalconAidActionBase {
public:
    NESTED_ENUM(Phase, WaitWeapon, PlayEntrance, Done);
    static constexpr float WeaponWaitTimeout = 5;

    std::string entranceAnimName;
    Ref<Entity> effectStartTemplate;

    void Describe(Fields& fields) override;

    bool TryEnsureWeaponReady() const;
    void RestoreCombatIdleAnim() const;
    void PlayIdleIfNeeded() const;

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { _phase = Phase::WaitWeapon; }

private:
    TaskStatus PlayEntrance();
    TaskStatus Finish();

    Phase _phase = Phase::WaitWeapon;
    float _animEndTime = 0;
    float _weaponWaitStartTime = 0;
    bool _weaponReady = false;
};

/// Makes the nearest enemy in sight within the companion's reach its target.
class FalconAidFindTargetInRange : public FalconAidActionBase {
public:
    LayerMask lineOfSightMask = LayerMask::All();

    void Describe(Fields& fields) override { FIELDS(lineOfSightMask); }

protected:
    TaskStatus OnUpdate() override;
};

// Places in the tree for the attacks, which the schedule runs.
class FalconAidNormalAttack : public FalconAidActionBase {};
class FalconAidScatterArrow : public FalconAidActionBase {};
class FalconAidThrowGrenade : public FalconAidActionBase {};
class FalconAidEagleCharge : public FalconAidActionBase {};

/// Fights for the companion: at most every half second, and never while an attack runs, it stays with its target or
/// turns to one that no attack is aimed at yet, starts one of three special attacks in a random order when their
/// interval is up, or shoots a normal arrow. Each attack locks the companion, plays, releases its projectile part way
/// through and unlocks after a short recovery.
class FalconAidAttackSchedule : public FalconAidActionBase {
public:
    float arrowSpeed = 40;
    float arrowMaxLifetime = 3;
    float grenadeFlyTime = 0.8f;
    float grenadeThrowRatio = 0.35f;
    LayerMask grenadeCollisionMask = LayerMask::All();
    float FireRatio = 0.7f;
    float attackRecoveryDelay = 0.2f;
    float scatterArrowEffectScale = 0.2f;
    float scatterConeAngle = 5;
    float eagleFlyRatio = 1;
    float eagleFlySpeed = 15;
    Ref<Entity> effectShotTemplate;
    Ref<Entity> effectDashTemplate;
    LayerMask lineOfSightMask = LayerMask::All();
    bool normalAttackOnly = false;

    void Describe(Fields& fields) override;

    bool TryFindNewTarget(const Ref<FalconAidRuntimeState>& state);
    bool TryRandomSubSkill(const Ref<FalconAidRuntimeState>& state);
    bool TryNormalAttack(const Ref<FalconAidRuntimeState>& state);
    void SpawnArrow(const Ref<FalconAidRuntimeState>& state, Vec3 to, float damage, float delay,
                    const Ref<AIBase>& target, float multiplier);
    void FinishAttackRecovery(const Ref<FalconAidRuntimeState>& state, bool resetSpeedScale);

    // The special attacks
    bool TryEagleCharge(const Ref<FalconAidRuntimeState>& state);
    bool TryScatterArrow(const Ref<FalconAidRuntimeState>& state);
    bool TryThrowGrenade(const Ref<FalconAidRuntimeState>& state);
    bool TryFindDensestPosition(const Ref<FalconAidRuntimeState>& state, Vec3& bestPos);
    static void MarkEnemiesInRadius(const Ref<FalconAidRuntimeState>& state, Vec3 center, float radius);

    // What the attacks share
    float TryPlayAnim(AIAnimType animType, const std::string& animName, float fallbackDelay, bool replace);
    void SetBowArrowActive(bool active) const;
    static Ref<Entity> GetAITransform();
    Ref<Entity> CreateArrowGO(Vec3 pos) const;
    Vec3 GetArrowSpawnPosition() const;
    bool IsBlockedByOther(Vec3 origin, Vec3 dirToTarget, const Ref<AITransform>& targetAIView) const {
        return FalconAidActionBase::IsBlockedByOther(origin, dirToTarget, targetAIView, lineOfSightMask);
    }

protected:
    TaskStatus OnUpdate() override;

private:
    Ref<AIBase> LiveTarget() const;
    void LaunchEagle(const Ref<FalconAidRuntimeState>& state, Vec3 from, Vec3 dir, const Ref<AIBase>& target,
                     float length);
    void ReleaseScatter(const Ref<FalconAidRuntimeState>& state, const Ref<AIBase>& target, int count, float cone,
                        float damage, float rest);
    void ReleaseGrenade(const Ref<FalconAidRuntimeState>& state, const Ref<Entity>& grenade, Vec3 spot, float length);
    /// The end of a special attack, after `rest` seconds: the companion idles and may act again. `clearLook` also
    /// ends the look that the attack turned it to; `action` names the attack in the log.
    void FinishSpecialAfter(const Ref<FalconAidRuntimeState>& state, float rest, bool clearLook,
                            std::string_view action);
    void OnGrenadeTurned(const Ref<FalconAidRuntimeState>& state, Vec3 spot);
    void LoadAhead() const;

    bool _effectsInjected = false;
    // Shared by every companion; an asset stays loaded once it has been.
    static inline Weak<Entity> _cachedArrowTemplate, _cachedGrenadeTemplate, _cachedEagleTemplate;
};

}  // namespace game::tasks
