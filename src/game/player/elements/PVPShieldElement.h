#pragma once

#include "game/player/elements/ElementBase.h"

namespace game {

/// Where a part of a combatant's shield comes from.
ENUM(ShieldMaxType, None, Skill, Seal, Seal_BirthShield);

/// A combatant's shield in PVP, which takes damage before the hit points. Its capacity is the sum of what each source
/// grants; setting a source's part fills the shield by the change.
class PVPShieldElement : public ElementBase {
public:
    using ElementBase::ElementBase;

    float ShieldValue() const { return value; }
    float MaxValue() const;
    /// Adds `change` (taken off when negative), within nothing and the capacity.
    void ChangeValue(float change);
    /// Sets what one source grants, and fills or drains the shield by the difference.
    void ChangeMaxValue(float amount, ShieldMaxType type);
    /// Called with the old value and the new.
    Callback<float, float> onValueChanged;

private:
    float value = 0;
    OrderedMap<ShieldMaxType, float> maxValues;
};

}  // namespace game
