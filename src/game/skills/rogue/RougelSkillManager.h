#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game {

class AIBase;
class IHitObject;
class KillWayInfo;
class SkillFactory;

/// Runs the beach landing's roguelike run: kills earn upgrade points, each threshold offers three skills, and the
/// player's choice activates or levels one and unlocks its children. Made from its template on first use, it lives
/// across scene loads; what belongs to the run (points, level, pool and chosen skills) ends with the battle, and a
/// restart begins it afresh.
class RougelSkillManager : public Component {
public:
    static constexpr std::string_view kTemplatePath = "RougellikeSkill/RougelSkillManager";

    List<LevelConfig> upgradePointThreshold;
    /// Points for a kill of each zombie model and of the revived boss.
    int p1 = 20, p2 = 10, p3 = 20, p4 = 30, p5 = 15, p6 = 15, p7 = 50, p8 = 50;
    int roleMaxLevel = 20;
    int maxActiveMainSkills = 5;
    List<Ref<SkillConfigData>> skillConfigAssets;

    /// The manager, made from its template when there is none. A battle's first use builds the run's pool.
    static Ref<RougelSkillManager> Instance();
    /// Without making one.
    static Ref<RougelSkillManager> Existing();

    int CurrentUpgradePoints() const { return _currentUpgradePoints; }
    const List<LevelConfig>& UpgradePointThreshold() const { return upgradePointThreshold; }
    /// Chosen in this run, in the order of their choice.
    const OrderedMap<int, Ref<BaseSkill>>& ActiveSkills() const { return _activeSkills; }
    const List<Ref<BaseSkill>>& SkillPool() const { return _skillPool; }
    int Level() const { return level; }
    int curThresholdMax() const { return _curThresholdMax; }
    void SetCurThresholdMax(int value) { _curThresholdMax = value; }
    const OrderedMap<int, Ref<SkillConfigData>>& SkillConfigs() const { return _skillConfigs; }

    void RegisterSkillConfig(const Ref<SkillConfigData>& configData);
    /// Fills the pool with a skill for every record that is offered from the start.
    void InitializeSkillPool();
    void AddUpgradePoints(int pointsToAdd);
    void ConsumeUpgradePoints(int points);
    void ShowSkillSelection();
    /// Up to three different skills that may be offered; empty when none may.
    List<Ref<BaseSkill>> RandomSkill();
    void SelectAndActivateSkill(const Ref<BaseSkill>& skill);
    void SelectAndActivateSkills(const List<Ref<BaseSkill>>& skills);
    void CancelSkillSelection();
    void RemoveSkillFromPool(int skillId);
    void UnlockSubSkills(const Ref<BaseSkill>& parentSkill);
    void HandleGamePause();
    void HandleGameResume();
    void HandleBattleRestart();
    void HandleBattleExit();
    /// Disposes the chosen skills and empties the run.
    void ClearAllSkills();
    Ref<BaseSkill> GetSkill(int skillId) const;
    bool IsSkillActive(int skillId) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& hitObject, const List<Ref<KillWayInfo>>& killWays);
    void Listen(bool on);
    int ThresholdOf(int runLevel) const;
    /// Called by `Instance`: the first use in a battle builds its pool.
    void BeginRunIfNeeded();

    static inline BattleStatic<int> _currentUpgradePoints{0};
    static inline BattleStatic<OrderedMap<int, Ref<BaseSkill>>> _activeSkills;
    static inline BattleStatic<List<Ref<BaseSkill>>> _skillPool;
    static inline BattleStatic<int> level{1};
    static inline BattleStatic<int> _curThresholdMax{0};
    static inline BattleStatic<bool> runBegun{false};

    OrderedMap<int, Ref<SkillConfigData>> _skillConfigs;
    Ref<SkillFactory> _skillFactory;
    bool listening = false;
};

}  // namespace game
