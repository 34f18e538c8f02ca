#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class Buff;
class NormalArrow;
class PrecisionPierceItem;

/// The composite bow's timing skill. Each draw starts a test: a circle shrinks, and letting go while it lies in the
/// ring between the inner and the outer radius is a precise shot. Every shot of the skill becomes a piercing arrow
/// that flies straight through several enemies; a precise one pierces more, hurts more and keeps the skill going with
/// a narrower ring, and a miss ends it. The nocked arrow shows the piercing arrow as a preview.
class PrecisionPierce : public SkillBehavior {
public:
    NESTED_ENUM(QteState, Idle, Shrinking, Ended, Completed);

    static constexpr std::string_view PrecisionPierceItemResourcePath = "RoleSkill/PrecisionPierceItem";

    Tween qteFailExitTimer;
    Ref<Entity> pierceItemTemplate;
    float basePierceDamage = 0;
    int normalPierceCount = 0, enhancedPierceCount = 0;
    float enhancedDamageBonus = 0;
    float innerRadius = 0, outerRadius = 0;
    /// The circle's radius at the start of a test, and what it loses per second.
    float judgeRadius = 0, shrinkSpeed = 0;
    /// A precise shot narrows the ring by this much, down to `minOuterRadius`.
    float qteShrinkAmount = 0, minOuterRadius = 0;
    float arrowHitRadius = 0;
    float baseOuterRadius = 0, baseJudgeRadius = 0, baseArrowHitRadius = 0;
    bool isSkillActive = false;
    /// The last shot was precise.
    bool isQteSuccess = false;
    float pierceSpeed = 50;
    Weak<NormalArrow> previewArrow;
    Weak<PrecisionPierceItem> previewPierceArrow;
    bool hasFiredSinceLastDraw = false;
    bool hasFlashedOnEnterJudgeZone = false;
    QteState qteState = QteState::Idle;
    float currentJudgeRadius = 0;
    bool isInJudgeZone = false;
    Chain<QteState, bool> OnQteStateChanged;
    RoutineHandle waitForArrowRoutine;

    /// The circle's share of its starting size, for the HUD.
    float judgeProgress() const { return baseJudgeRadius > 0 ? currentJudgeRadius / baseJudgeRadius : 0; }

    // The test of each draw
    void StartQte();
    void TickQte(float dt);
    /// Ends the test with the shot, and says whether it was precise.
    bool StopQte();
    void OnQteSuccess();
    void CancelQte();
    void ResetQte();
    void NotifyQteStateChanged();

    // The shots
    void FirePierceArrow();
    void ScheduleFailExit();
    int GetCurrentPierceCount() const;
    float GetCurrentFinalDamage() const;
    float GetCurrentDamageBonus() const { return GetCurrentFinalDamage(); }
    float GetCurrentHitRadius() const { return isQteSuccess ? arrowHitRadius * 2 : arrowHitRadius; }

    // The preview on the nocked arrow
    void LoadPierceItemTemplate();
    Ref<PrecisionPierceItem> CreatePierceItemInstance();
    void PreparePierceArrowPreview();
    void CleanupPierceArrowPreview();
    void WaitForNewArrowAndPreview();
    void StopWaitForArrowRoutine();
    void UnregisterEvents();
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnRunning(float dt) override { TickQte(dt); }
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override;

private:
    void OnEvnentGet(const Ref<Buff>& buff);
    void OnReload();
    void Event_HDWC();
    void Event_FirePrecisionPierce();
    void SetQteState(QteState state, bool inZone);
    void StopFailTimer();
    /// What every way out of the skill clears.
    void EndTesting();
    void ReturnFiredArrow();
    void PlayRipple(Vec3 at, const Ref<PrecisionPierceItem>& arrow, float radius);
    Routine WaitForArrow();
    /// Whether the buff matters: the skill is on and the player holds its weapon.
    bool Hears(const Ref<Buff>& buff) const;
    static Ref<NormalArrow> NockedArrow();
};

/// The piercing arrow: it flies straight without gravity, hurts each hostile enemy it passes once until its count is
/// spent, and stops at the first wall or ground.
class PrecisionPierceItem : public Component, public IAttackObject, public ITriggerListener {
public:
    Weak<Entity> effect, Jian_Trail02, Qte_Ready_Effect;
    Weak<CapsuleCollider> capsuleCollider;
    Weak<Entity> pierceArrow02;
    bool enableArrowSpin = true;
    float rotationSpeed = 180;
    Vec3 rotationAxis{0, 0, 1};
    int pierceCount = 0;
    float damage = 0, speed = 0;
    Vec3 dir{0, 0, 1};
    float hitRadius = 0;
    bool isStopped = true;
    List<Weak<AIBase>> hitAIs;
    Weak<AIBase> aiFrom;
    bool isEnhanced = false;
    Weak<SkillBehavior> skill;
    int groundLayer = 15, buildingLayer = 14, ragDollLayer = 11;
    Weak<CapsuleCollider> sphereCollider;
    Tween lifeTimer;
    bool hasTriedFindPierceArrow02 = false;
    Weak<ParticleSystem> qteReadyParticles;
    bool hasTriedCacheQteReadyParticles = false;

    void Init(Vec3 direction, float flySpeed, float hurt, int count, float radius, const Ref<AIBase>& from,
              bool enhanced, const Ref<SkillBehavior>& owner);
    /// It came of a precise shot.
    bool IsEnhanced() const { return isEnhanced; }
    void EnsurePierceArrowTarget();
    void PlayQteReadyFlash();
    /// Takes the arrow out of play and destroys it.
    void Recover();
    void OnDispose();
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDestroy() override { lifeTimer.Kill(); }

private:
    void SetCollidersEnabled(bool enabled);
};

}  // namespace game
