#pragma once

#include <array>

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

/// What the wearer's element and the screens may ask of any worn magicka's effect in a defence battle.
class IMagicka {
public:
    virtual ~IMagicka() = default;

    /// The worn record that made the effect.
    virtual Ref<PlayerMagicka> magickaInfo() const = 0;
    virtual bool TriggerEffect() const = 0;
    virtual int TriggerCount() const = 0;
    virtual float TriggerRemianTimer() const = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

/// One worn magicka's effect in a defence battle. It reads its numbers from its record once, when the battle begins,
/// and answers the queries or hears the events by which it changes its wearer's fight.
class MagickaBase : public PropertyModifier, public IMagicka {
public:
    /// The effect classes are registered under this prefix and the kind's `battleSeal`.
    static constexpr std::string_view kNamespace = "GVEMagicka.";
    static std::string ClassOf(std::string_view battleSeal) {
        return std::string(kNamespace) + std::string(battleSeal);
    }

    Ref<PlayerMagicka> magickaInfo() const override { return source.As<PlayerMagicka>(); }
    /// No effect sets these: a magicka's indicator on the screen is driven by its own events.
    bool TriggerEffect() const override { return false; }
    int TriggerCount() const override { return 0; }
    float TriggerRemianTimer() const override { return 0; }
    void Init() override;
    void Dispose() override {}

protected:
    /// The record's stat 1 to 4 at the level it had when the battle began.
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
    /// Hooks and states; the numbers have been read.
    virtual void Begin() {}

private:
    std::array<float, 4> stats{};
};

}  // namespace game
