#pragma once

#include "game/Prelude.h"

namespace game {

namespace BuffSystem {
class Buff;
class BuffManager;
}  // namespace BuffSystem

ENUM(DamageType, Physical, Magical, True, Fire, Ice, Lightning, Poison, Holy, Shadow, Other);

/// Flags; combine them with `|`.
ENUM(UnitState, None = 0, Normal = 1, Stunned = 2, Frozen = 4, Rooted = 8, Silenced = 16, Invisible = 32,
     Invincible = 64, KnockedBack = 128, KnockedUp = 256, Slowed = 512, Paralysis = 1024);

constexpr UnitState operator|(UnitState a, UnitState b) {
    return static_cast<UnitState>(static_cast<int>(a) | static_cast<int>(b));
}

/// A unit that can carry status effects.
class IBuffReceiver {
public:
    Ref<BuffSystem::BuffManager> BuffManager;
    UnitState CurrentState = UnitState::None;

    virtual ~IBuffReceiver() = default;

    virtual int ID() const = 0;
    virtual std::string Name() const = 0;
    virtual void ModifyProperty(const std::string& propertyName, float value, bool isPercentage) = 0;
    virtual void RestoreProperty(const std::string& propertyName, float value, bool isPercentage) = 0;
    virtual void TakeDamage(float damage, DamageType damageType) {}
    /// Right after a buff has joined the active ones.
    virtual void OnBuffAdded() {}

    virtual void SetState(UnitState state, bool isActive) {
        const int others = static_cast<int>(CurrentState) & ~static_cast<int>(state);
        CurrentState = isActive ? CurrentState | state : static_cast<UnitState>(others);
    }
    /// Whether every one of the flags is set.
    bool HasState(UnitState state) const { return (CurrentState | state) == CurrentState; }
    /// Told by the unit's `BuffManager` whenever an effect has joined or left it.
    virtual void OnBuffsChanged(bool carriesAny) {}
};

}  // namespace game
