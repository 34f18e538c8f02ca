#pragma once

#include "game/player/elements/ElementBase.h"

namespace game {

/// Where a raise of a shield's maximum comes from; each raises it once a life.
ENUM(ShieldMaxType, Skill = 0, PassiveSkill_Shield, Seal_ShieldSkill, Seal_BirthShield);

/// The whole points of shield that a PVP combatant holds in front of its hit points, which its change of hit points
/// spends first. Its sources each raise the maximum once a life, and the value each time; a death forgets them.
class PVPShieldElement : public ElementBase {
public:
    List<ShieldMaxType> ownMax;
    /// Called with the old value and the new.
    Callback<float, float> onValueChanged;

    explicit PVPShieldElement(const Ref<IRole>& role = {});

    int ShieldMax() const { return shieldMax; }
    int ShieldValue() const { return shieldValue; }
    float MaxValue() const { return static_cast<float>(shieldMax); }

    /// Adds the whole part of `change`, within 0 and the maximum.
    void ChangeValue(float change);
    /// Raises the maximum the first time in a life that the source raises it, and the value each time.
    void ChangeMaxValue(float value, ShieldMaxType type);
    /// Forgets the sources and the maximum; the value stays until the next change clamps it.
    void Clear();
    /// What of `damage` the shield leaves for the hit points, having spent itself on the rest.
    float Absorb(float damage);
    void Dispose() override;

private:
    void Construct() override;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&);

    int shieldMax = 0;
    int shieldValue = 0;
};

}  // namespace game
