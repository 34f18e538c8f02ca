#pragma once

#include "game/core/BattleStatic.h"
#include "game/skills/rogue/BaseSkill.h"

namespace game {

class Buff;
struct Hit;

/// Each draw and each shot of the player's rolls a chance; while the last roll succeeded, every arrow's hit on an
/// enemy costs it 1000 more.
class CriticalStrikeSkill : public BaseSkill {
public:
    Ref<CriticalStrikeConfig> _config;
    float _currentCritRateIncrease = 0;
    /// Carried and logged; no damage rule reads it.
    float _currentCritDamageIncrease = 0;
    /// The last roll succeeded.
    static inline BattleStatic<bool> isSuccess{false};

    /// Records a roll. A success joins every hit of the battle until a roll fails.
    static void SetSuccess(bool success);
    /// Always at 1, never at 0, else by chance.
    static bool RandomSuccess(float value);
    void OnEvnentGet(const Ref<Buff>& buff);
    /// Both from the record's base; the rate stops at 1.
    void AddCritRate(float value);
    void AddCritDamage(float value);
    float GetCurrentEffectValue() const override { return _currentCritRateIncrease; }

protected:
    void OnActive() override;
    void OnLevelUp() override;
    void OnDispose() override;

private:
    static void Strike(Hit& hit);
};

}  // namespace game
