#pragma once

#include <unordered_set>

#include "engine/physics/Listeners.h"
#include "game/core/util/KindMemo.h"
#include "game/skills/falcon/FalconAid.h"

namespace game {

class AIBase;
class AITransform;
class FalconAidArrowItem;
class FalconAidEagleChargeItem;
class FalconAidGrenadeItem;

/// Why a companion ends. Every reason ends it the same way.
ENUM(FalconAidEndReason, Expired, TouchedEnemy, PlayerDead, Restart, Dispose, Destroyed, ForcedCleanup);

/// The life of one falcon companion, on its view: its values and clocks, the enemies that an attack is already on its
/// way to, the point it turns to, and everything it has spawned, which its end removes. It turns the companion to its
/// target, counts down its life, ends it when an enemy reaches it, and leaves in two steps: the leave effect and the
/// view hidden, then the companion removed a second later.
class FalconAidRuntimeState : public Component {
public:
    static constexpr float TurnCompleteThreshold = 5;

    FalconAidRuntimeStats Stats;
    bool IsInit = false;
    bool HasEnded = false;
    bool IsActionLocked = false;
    float CheckTimer = 0;
    float RemainingDuration = 0;

    void Init(const Ref<FalconAid>& owner, const Ref<AIBase>& falconAI, const FalconAidRuntimeStats& stats,
              float duration);
    void MarkInitialized() { IsInit = true; }
    void BeginExit(FalconAidEndReason reason);
    void HideAndScheduleForceEnd(FalconAidEndReason reason);
    void ForceEnd(FalconAidEndReason reason);
    bool IsExiting() const { return _isPlayingExitAnim; }
    Ref<AIBase> FalconAI() const { return _falconAI.Lock(); }

    // Attack bookkeeping
    /// True at most once per `checkInterval`, and only while ready.
    bool ConsumeAttackCheck(float checkInterval);
    bool CanUseSkill(float now) const { return Stats.skillInterval <= now - _lastSkillUseTime; }
    void MarkSkillUsed(float now) { _lastSkillUseTime = now; }
    bool CanNormalAttack(float now) const { return Stats.normalAttackInterval <= now - _lastNormalAttackTime; }
    void MarkNormalAttack(float now) { _lastNormalAttackTime = now; }
    void SetActionLocked(bool value) { IsActionLocked = value; }
    void MarkTargetPending(int uid);
    void MarkTargetPending(const Ref<AIBase>& ai);
    void UnmarkTargetPending(int uid) { _pendingTargetUIDs.erase(uid); }
    void UnmarkTargetPending(const Ref<AIBase>& ai);
    bool IsTargetPending(const Ref<AIBase>& ai) const;
    /// The callback is called once, when the companion faces the point.
    void SetOverrideLookTarget(std::optional<Vec3> target, std::function<void()> onTurnComplete);
    void ClearOverrideLookTarget();

    // Effects and spawned objects
    const Ref<Entity>& StartEffectTemplate() const { return _effectStartTemplate; }
    const Ref<Entity>& ShotEffectTemplate() const { return _effectShotTemplate; }
    void SetEffectTemplates(const Ref<Entity>& start, const Ref<Entity>& shot);
    void PlayWorldEffect(const Ref<Entity>& effectTemplate, std::optional<Vec3> position, std::optional<Quat> rotation,
                         float scale);
    void PlayStartEffect();
    void RegisterEagle(const Ref<FalconAidEagleChargeItem>& eagle);
    void UnregisterEagle(const Ref<FalconAidEagleChargeItem>& eagle) { _eagles.Remove(eagle); }
    void RegisterArrow(const Ref<FalconAidArrowItem>& arrow);
    void UnregisterArrow(const Ref<FalconAidArrowItem>& arrow) { _arrows.Remove(arrow); }
    void RegisterGrenade(const Ref<FalconAidGrenadeItem>& grenade);
    void UnregisterGrenade(const Ref<FalconAidGrenadeItem>& grenade) { _grenades.Remove(grenade); }
    void RegisterEffect(const Ref<Entity>& effect);
    void UnregisterEffect(const Ref<Entity>& effect) { _effects.Remove(effect); }
    int SpawnedCount() const { return _eagles.Count() + _arrows.Count() + _grenades.Count() + _effects.Count(); }

    void SetupTouchDetector(float radius);
    void OnTouchCollider(const Ref<Collider>& other);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void TurnBody(float dt);
    void ClearChildObjects();

    Weak<FalconAid> _owner;
    Weak<AIBase> _falconAI;
    float _lastSkillUseTime = 0;
    float _lastNormalAttackTime = 0;
    bool _isEnding = false;
    bool _isPlayingExitAnim = false;
    FalconAidEndReason _pendingExitReason = FalconAidEndReason::Expired;
    std::optional<Vec3> _overrideLookTarget;
    bool _waitingForTurnComplete = false;
    std::function<void()> _onTurnComplete;
    Ref<Entity> _effectStartTemplate;
    Ref<Entity> _effectShotTemplate;
    std::unordered_set<int> _pendingTargetUIDs;
    Weak<Entity> _touchDetector;
    List<Weak<FalconAidEagleChargeItem>> _eagles;
    List<Weak<FalconAidArrowItem>> _arrows;
    List<Weak<FalconAidGrenadeItem>> _grenades;
    List<Weak<Entity>> _effects;
};

/// Passes what touches the companion's sphere on to its runtime state.
class FalconAidTouchTrigger : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only a character's colliders can send the companion away.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;

protected:
    void Start() override;

private:
    Weak<FalconAidRuntimeState> _runtimeState;
    KindMemo<AITransform> characters_;
};

}  // namespace game
