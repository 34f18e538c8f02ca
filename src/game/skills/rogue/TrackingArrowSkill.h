#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

class IArrow;

/// Each shot of the player's, not more often than the record's interval, releases a volley of homing arrows around the
/// shot arrow, each sent after an enemy of its own.
class TrackingArrowSkill : public BaseSkill {
public:
    int _currentArrowCount = 1;
    float _currentDamage = 10;
    float _lastTriggerTime = -kInfinity;
    float _triggerInterval = 0;

    void AddArrowCount(int additionalCount);
    void AddDamage(float addDamage);
    void OnAfterArrowFire(const Ref<IArrow>& arrow);
    void TryTriggerTrackingArrow(const Ref<IArrow>& sourceArrow);
    /// False when no volley could be made.
    bool DOTrackingArrow(const Ref<IArrow>& sourceArrow);
    /// Where arrow `index` of `count` starts, around the shot arrow.
    static Vec3 GetSpawnOffset(int index, int count, float offsetDistance, Vec3 right, Vec3 up);
    float GetCurrentEffectValue() const override { return static_cast<float>(_currentArrowCount); }

protected:
    void OnActive() override;
    void OnLevelUp() override;
    void OnDispose() override;
};

}  // namespace game
