#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

/// Shortens the weapon's reload by `valuePerLevel` for each level.
class ReloadSpeedReductionSkill : public BaseSkill {
public:
    float _totalReduction = 0;

    float GetConfigValuePerLevel() const;
    float GetCurrentEffectValue() const override { return _totalReduction; }
    void ApplyEffect() {}
    void RemoveEffect() {}

protected:
    void OnActive() override { Apply(); }
    void OnLevelUp() override { Apply(); }
    void OnRestart() override;
    void OnDispose() override;

private:
    void Apply();
};

/// Shortens the time between shots by `valuePerLevel` for each level.
class LoadingSpeedReductionSkill : public BaseSkill {
public:
    float _totalReduction = 0;

    float GetConfigValuePerLevel() const;
    float GetCurrentEffectValue() const override { return _totalReduction; }
    void ApplyEffect() {}
    void RemoveEffect() {}

protected:
    void OnActive() override { Apply(); }
    void OnLevelUp() override { Apply(); }
    void OnRestart() override;
    void OnDispose() override;

private:
    void Apply();
};

/// Shortens the beach-landing cool-down of every equipped card skill by `valuePerLevel` for each level.
class SkillCDReductionConfigSkill : public BaseSkill {
public:
    float percent = 0;

    void ApplyEffect();
    void RemoveEffect() {}

protected:
    void OnActive() override;
    void OnLevelUp() override;
    void OnRestart() override { Undo(); }
    void OnExit() override { Undo(); }
    void OnDispose() override;

private:
    void Undo();
};

}  // namespace game
