#pragma once

#include <array>

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class AIBase;
class Buff;
class SwordAuraItem;
class SwordMeleeTrigger;

namespace Skill {
class KatanaSwordAuraEffectController;
}

/// The card skill that puts the weapon away for a sword: holding the HUD's sword button charges it through three
/// stages, and letting go throws a blade wave that grows with the charge and, from the second stage, also cuts around
/// the sword. The release ends the skill.
class SwordAura : public SkillBehavior {
public:
    /// The handle of the charge loop now playing, or none.
    static inline int _sfxHandle = -1;

    Weak<SwordAuraItem> _spawnedSwordAuras;
    Weak<Skill::KatanaSwordAuraEffectController> _effectCtrl;
    float baseDamage = 0, baseSize = 1;
    float flyDistance = 0, baseFlyDistance = 0;
    float flySpeed = 0, baseFlySpeed = 0;
    float chargeSpeed = 0, baseChargeSpeed = 0;
    float chargeNode1 = 0, chargeNode2 = 0, chargeNode3 = 0;
    /// Size added per stage, damage of the cut around the sword, damage added to the wave at the third stage.
    float enhanceParam1 = 0, enhanceParam2 = 0, enhanceParam3 = 0;
    float currentCharge = 0;
    bool isCharging = false;
    /// The sword is out, waiting for a charge or a release.
    bool isStandby = false;
    /// From level 30 a charge starts at the first stage.
    bool hasPreCharge = false;
    /// What a cancelled charge loses per second until it is back at its floor.
    float chargeDecaySpeed = 0;
    /// The charge, its maximum and its stage.
    Chain<float, float, int> OnChargeChanged;
    /// The new stage and the old.
    Chain<int, int> OnChargeLevelChanged;
    int lastChargeLevel = 0;
    bool _isFullChargeSoundPlaying = false;
    bool _hasPlayedCharge2 = false;
    Weak<SwordMeleeTrigger> meleeTriggerCache;

    /// Driven by the HUD's sword button.
    void StartCharge();
    void Release();
    /// The finger was lifted over the cancel area: the charge drains back to its floor.
    void CancelCharge();
    /// The player was hurt, or a pop-up covers the HUD: the charge stops where it is.
    void CancelChargeByHit();

    void NotifyChargeChanged();
    int GetChargeLevel() const { return ChargeLevelOf(currentCharge); }
    int ChargeLevelOf(float charge) const;
    float GetChargeProgress() const;
    float GetFinalDamage(int level) const;
    float GetSizeMultiplier(int level) const;
    void SpawnSwordAura(float damage, float size, int level);
    void DoMeleeHit(float meleeDamage);
    Ref<SwordMeleeTrigger> GetOrCreateMeleeTrigger();
    void DestroyAllSwordAuras();
    void StopChargeSfx();
    void UnregisterEvents();
    void showSwordAura(bool isShow);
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
    void OnEvnentGet(const Ref<Buff>& buff);
    /// The charge that a cancel drains to and that a standby starts from.
    float ChargeFloor() const { return hasPreCharge ? chargeNode1 : 0; }
    /// Plays a clip of the sword, and then the other while the skill is still on standby.
    void PlaySwordClip(const std::string& clip, const std::string& then);
    void StopEffects();
    void TakeOutWeapon();
};

/// The flying blade wave: it cuts through every hostile enemy on its straight path once, passes through walls and
/// vanishes after its distance.
class SwordAuraItem : public Component, public IAttackObject, public ITriggerListener {
public:
    float damage = 0, speed = 0;
    Vec3 dir{0};
    float maxDistance = 0, traveledDistance = 0;
    float sizeMultiplier = 1;
    bool isStopped = false;
    List<Weak<AIBase>> hitAIs;
    int groundLayer = -1, buildingLayer = -1, ragDollLayer = -1;
    /// Speed added per charge stage.
    float speedIncreasePerCharge = 0;
    Weak<Entity> effect1, effect3, effectWave, effectDisappear;
    Weak<SkillBehavior> skill;

    void Init(Vec3 direction, float flySpeed, float hurt, float distance, float size, int chargeLevel);
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only enemies' hit parts.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    /// Done with the figure of an enemy that it has hit or of a character that it may never hurt, and with every
    /// figure once it has stopped.
    bool IsDoneWith(Entity& root) const override;
    void Describe(Fields& fields) override;

protected:
    void Update() override;
    void OnDestroy() override { hitAIs.Clear(); }

private:
    Routine Vanish();
    bool HasHit(const Ref<AIBase>& ai) const;
};

/// The short cut around the sword at a release from the second stage on: for its duration it hurts each hostile enemy
/// that it touches once.
class SwordMeleeTrigger : public Component, public ITriggerListener {
public:
    float damage = 0;
    bool isActive = false;
    List<Weak<AIBase>> hitAIs;
    float duration = 0, timer = 0;
    int ragDollLayer = -1;
    Weak<CapsuleCollider> capsuleCollider;

    void Activate(float hurt, float seconds);
    void Deactivate();
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only the hit parts of characters that it may hurt, so that the cut is swept neither against the ground that it
    /// lies on nor against the companions that stand beside the player.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    /// Done with the figures of the characters that it may never hurt.
    bool IsDoneWith(Entity& root) const override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// The last hit parts asked about and whether they were heard, the oldest replaced first: the cut meets the same
    /// few at every step, and finding a part's character walks up its figure.
    struct HeardPart {
        Weak<Collider> part;
        bool isHeard = false;
    };
    static constexpr size_t kHeardKept = 16;
    mutable std::array<HeardPart, kHeardKept> heard_{};
    mutable size_t nextHeard_ = 0;
};

namespace Skill {

/// The sword's charge and release effects: a burst as each stage is reached, the loop of the stage while charging,
/// and the cut's sweep ahead of the player at a strong release.
class KatanaSwordAuraEffectController : public Component {
public:
    Weak<ParticleSystem> charge01, charge02, charge03;
    Weak<ParticleSystem> charging01, charging02, charging03;
    /// The sweep shown ahead of the player at a release from the second stage.
    Weak<ParticleSystem> scope;
    float forwardOffest = 1;
    float upOffest = 0.7f;
    Weak<SwordAura> _skill;
    int _currentChargingLevel = 0;
    RoutineHandle _waitForChargeRoutine, _scopeRoutine;
    Weak<Entity> _scopeInstance;

    void Init(const Ref<SwordAura>& skill);
    void OnStartCharge(int level);
    void OnChargeLevelChanged(int newLevel, int oldLevel);
    void OnRelease(int chargeLevel);
    void StopAll();
    void PlayChargeEffect(int level);
    void PlayChargingEffect(int level);
    void StopCurrentCharging();
    void StopWaitRoutine();
    void StopScopeRoutine();
    void DestroyScopeInstance();
    Ref<ParticleSystem> GetChargeEffect(int level) const;
    Ref<ParticleSystem> GetChargingEffect(int level) const;
    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override { StopAll(); }

private:
    Routine HideWhenSpent(Ref<ParticleSystem> burst);
    Routine DestroyWhenSpent(Ref<Entity> sweep);
};

}  // namespace Skill
}  // namespace game
