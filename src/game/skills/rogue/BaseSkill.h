#pragma once

#include "game/core/GameDebug.h"
#include "game/skills/rogue/SkillConfigData.h"

namespace game {

/// What a run tells each of its skills, in the order of their lives.
class ISkillLifecycle {
public:
    virtual ~ISkillLifecycle() = default;
    virtual void Init(const Ref<Object>& configData) = 0;
    virtual void Active() = 0;
    virtual void LevelUp() = 0;
    virtual void OnGamePause() = 0;
    virtual void OnGameResume() = 0;
    virtual void OnBattleEnd() = 0;
    virtual void OnBattleRestart() = 0;
    virtual void OnBattleExit() = 0;
    virtual void Dispose() = 0;
};

/// A skill of the beach landing's roguelike run, bound to its record. It is chosen once, which makes it active at
/// level 1, and each later choice raises its level; the run's manager owns it and disposes it when the run ends.
/// A child skill strengthens its parent, and a family shares a combined level cap.
class BaseSkill : public Object, public ISkillLifecycle {
public:
    int SkillId = 0;
    std::string SkillName;
    std::string SkillDescription;
    game::SkillType SkillType = game::SkillType::AttributeEnhancement;
    int CurrentLevel = 0;
    int MaxLevel = 1;
    bool IsActive = false;
    Ref<Sprite> IconPath;
    Ref<SkillConfigData> ConfigData;
    Weak<BaseSkill> ParentSkill;
    /// Those unlocked so far; the manager's pool owns them.
    List<Weak<BaseSkill>> ChildSkills;

    bool IsMaxLevel() const { return CurrentLevel >= MaxLevel; }
    const Ref<SkillConfigData>& GetConfigData() const { return ConfigData; }

    /// Fails on a missing record or one that is no skill record.
    void Init(const Ref<Object>& configData) override;
    void Active() override;
    /// Fails on a skill that is not active or is at its highest level.
    void LevelUp() override;
    void OnGamePause() override;
    void OnGameResume() override;
    void OnBattleEnd() override;
    void OnBattleRestart() override;
    void OnBattleExit() override;
    void Dispose() override;

    /// The family, this skill with its children, has reached its combined cap.
    bool IsRemoveAll() const;
    void NotifyParentSkillActivated(const Ref<BaseSkill>& child);
    void NotifyParentSkillLevelUp(const Ref<BaseSkill>& child, int newLevel);

    virtual void OnChildSkillActivated(const Ref<BaseSkill>& child) {}
    virtual void OnChildSkillLevelUp(const Ref<BaseSkill>& child, int newLevel) {}
    virtual float GetCurrentEffectValue() const { return 0; }
    /// What the skill does to the rest of the battle, and its end; nothing for most. A skill that reaches outside
    /// itself gives its own.
    void ApplyEffect() {}
    void RemoveEffect() {}
    /// Back to the values of a skill not yet bound.
    virtual void Reset();

protected:
    virtual void OnInit(const Ref<Object>& configData) {}
    virtual void OnActive() = 0;
    virtual void OnLevelUp() = 0;
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnEnd() {}
    virtual void OnRestart() {}
    virtual void OnExit() {}
    virtual void OnDispose() {}

    /// The record as its own class; empty when it is another.
    template <class T>
    Ref<T> ConfigAs() const {
        return ConfigData ? ConfigData.As<T>() : nullptr;
    }
    /// A developer log line under the skill's name.
    void Log(std::string_view what) const;
    /// Sets a value that a level or a child skill changes, with a developer log line of before and after.
    template <class T>
    void Change(std::string_view what, T& value, std::type_identity_t<T> to) const {
        const T before = value;
        value = to;
        GameDebug::Log("[{}] {} {} -> {}", SkillName, what, before, value);
    }
};

}  // namespace game
