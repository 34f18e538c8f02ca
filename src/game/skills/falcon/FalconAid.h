#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/throwing/Throwing.h"

namespace game {

class AIBase;
class FalconAidRuntimeState;

/// The falcon companion's combat values, copied whole wherever they go.
struct FalconAidRuntimeStats {
    float duration = 0;
    float normalDamage = 0;
    /// Also the reach that the throw's preview shows.
    float detectRadius = 0;
    float normalAttackInterval = 0;
    /// The companion turns at this times 100 degrees a second.
    float aimSpeed = 0;
    /// Never below half a second.
    float skillInterval = 0;
    float eagleChargeDistance = 0;
    /// The length of the eagle's hit capsule, across its flight.
    float eagleChargeRadius = 0;
    float eagleDamage = 0;
    int scatterArrowCount = 0;
    float scatterArrowDamage = 0;
    /// How much faster than its own length the normal attack plays, never below 1.
    float normalAttackSpeedMultiplier = 0;
    float grenadeDamageRadius = 0;
    float grenadeDamage = 0;

    bool operator==(const FalconAidRuntimeStats&) const = default;
};

/// The card skill of the falcon companion: the player throws a marker, and where it lands a friendly archer enters,
/// fights the enemies on a tree of its own for a while and leaves. The skill only aims and throws, and keeps its one
/// companion's creation in step with restarts and exits.
class FalconAid : public SkillBehavior, public IThrowingSkill {
public:
    /// The bot-property row of the companion, from the role's throwing controller. Nothing is created below 1.
    static inline RunStatic<int> FalconBotPropertyID{0};

    Weak<AIBase> currentFalconAI;
    Weak<FalconAidRuntimeState> currentRuntimeState;
    bool hasReleasedAid = false;
    float pendingAidDuration = 0;
    Vec3 pendingDropPosition{0};
    FalconAidRuntimeStats cachedRuntimeStats;
    FalconAidRuntimeStats pendingRuntimeStats;
    bool isRuntimeCreatePending = false;
    int runtimeCreateVersion = 0;
    bool enterRejected = false;
    bool isRuntimeStatsDirty = true;

    float baseNormalDamage = 0, baseDetectRadius = 0, baseNormalAttackInterval = 0, baseAidDuration = 0,
          baseAimSpeed = 0, baseSkillInterval = 0, baseEagleChargeDistance = 0, baseEagleChargeRadius = 0,
          baseEagleDamage = 0;
    int baseScatterArrowCount = 0;
    float baseScatterArrowDamage = 0, baseGrenadeDamageRadius = 0, baseGrenadeDamage = 0;

    // The throw's preview
    ThrowableItemType ThrownType() const override { return ThrowableItemType::FalconAid; }
    float PreviewRadius() const override { return const_cast<FalconAid*>(this)->FinalDetectRadius(); }
    bool PlacesOnGround() const override { return true; }
    void TakeFalconProperty(int id) override;
    bool IsThrown() const override { return true; }

    float FinalDetectRadius();
    void EnsureRuntimeStatsCached();
    FalconAidRuntimeStats BuildRuntimeStats() const;
    /// The first value of the step at that level; 0 when there is none.
    float GetLevelBonusValue(int level) const;

    /// A falcon of the level's own, not a companion, has a view in the battle.
    static bool HasFalconInScene() { return HasOriginalFalconInScene(); }
    static bool HasOriginalFalconInScene();
    bool CanUseFalconAid() const;

    // The creation of the companion, which its drop item asks for
    int BeginRuntimeCreate(const Ref<AIBase>& ai);
    void CancelRuntimeCreate(const Ref<AIBase>& ai, int createVersion);
    bool BindRuntimeState(const Ref<AIBase>& ai, const Ref<FalconAidRuntimeState>& runtimeState, int createVersion);
    int RuntimeCreateVersion() const { return runtimeCreateVersion; }
    /// Called by a runtime state as it ends.
    void ClearRuntimeState(const Ref<FalconAidRuntimeState>& state);
    /// Ends the companion at once, and refuses any creation still on its way.
    void ForceCleanupAid();

    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnRunning(float dt) override;
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& other) override;
    void OnDispose() override;

private:
    void OnEventGet();
    void ClearPending();
    void ClearActivation();
};

}  // namespace game
