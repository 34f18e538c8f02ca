#pragma once

#include "game/player/elements/PropertyElements.h"

namespace game {

class PlayerMagicka;

/// What the defence screen's indicators call each magicka effect; the catalogue kind of an effect has the same number.
enum class MagickaEnum : int {
    Magicka_SoulHarvest = 1,
    Magicka_IgnoreReload,
    Magicka_FastFire,
    Magicka_Light,
    Magicka_LightGroup,
    Magicka_Shock,
    Magicka_Charge,
    Magicka_SoulCharge,
    Magicka_DeclarationOfDeath,
    Magicka_CrystalRisk,
    Magicka_CrystalDef,
    Magicka_FightToWinOrDie,
    Magicka_ShockGroup,
    Magicka_Focus,
    Magicka_Proficient,
    Magicka_Cause,
    Magicka_Serious,
    Magicka_HeadShot,
    Magicka_Bomb,
    Magicka_Lucky,
    Magicka_BaseDamage,
    Magicka_Weakness,
};

/// One worn magicka's effect in a defence battle. It reads its numbers from its record once, when the battle begins,
/// and answers the queries or hears the events by which it changes its wearer's fight.
class MagickaBase : public PropertyModifier {
public:
    bool TriggerEffect = false;
    int TriggerCount = 0;
    float TriggerRemianTimer = 0;

    Ref<PlayerMagicka> magickaInfo() const { return source.As<PlayerMagicka>(); }
    void Init() override;

protected:
    /// The record's stat 1 to 4 at its level.
    float Stat(int number) const;
    Ref<IRole> Me() const { return owner.Lock(); }
    bool IsMe(const Ref<IRole>& role) const { return role && role == owner.Lock(); }
    bool WornByPlayer() const;
    /// Chance `chance` in one.
    static bool Roll(float chance);
    /// Damage grows for a composite bow.
    float WithBowFactor(float damage) const;
    /// The screen's indicator of this effect, for the player's own.
    void Tell(MagickaEnum kind, const std::string& text, bool shown) const;
    /// Reads the numbers; hooks come here too.
    virtual void Begin() {}
};

}  // namespace game
