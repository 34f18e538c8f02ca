#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game {

/// Shortens one of the weapon's times by `valuePerLevel` for each level, through the factor that the weapon reads.
class WeaponTimeReductionSkill : public BaseSkill {
public:
    float _totalReduction = 0;

    float GetConfigValuePerLevel() const;
    float GetCurrentEffectValue() const override { return _totalReduction; }

protected:
    /// `time` and `change` say in the log line which time it is and how it changes, as in "reload" and "shorter".
    WeaponTimeReductionSkill(AttemptStatic<float>& factor, std::string_view time, std::string_view change)
        : factor(factor), time(time), change(change) {}

    void OnActive() override { Apply(); }
    void OnLevelUp() override { Apply(); }
    void OnRestart() override;
    void OnDispose() override;

private:
    void Apply();

    AttemptStatic<float>& factor;
    std::string_view time, change;
};

/// Shortens the weapon's reload.
class ReloadSpeedReductionSkill : public WeaponTimeReductionSkill {
public:
    ReloadSpeedReductionSkill();
};

/// Shortens the time between shots.
class LoadingSpeedReductionSkill : public WeaponTimeReductionSkill {
public:
    LoadingSpeedReductionSkill();
};

/// Shortens the beach-landing cool-down of every equipped card skill by `valuePerLevel` for each level.
class SkillCDReductionConfigSkill : public BaseSkill {
public:
    float percent = 0;

    void ApplyEffect();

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
