#pragma once

#include "game/skills/status/IBuffReceiver.h"

namespace game {

ENUM(BuffEffectType, None, DamageOverTime, HealOverTime, Slow, Stun, Freeze, Burn, Poison, Paralysis);
ENUM(BuffEventType, Added, Removed, Updated, Stacked, Expired, Refreshed);

// TODO(skills): these three classes.
namespace BuffSystem {

/// A timed status effect on a unit.
class Buff : public Object {
public:
    BuffEffectType effectType = BuffEffectType::None;
};

/// The status effects of one unit.
class BuffManager : public Object {
public:
    explicit BuffManager(const Ref<IBuffReceiver>& owner) {}

    void UpdateBuffs(float deltaTime) {}
    void ClearAllBuffs() {}
};

/// Tells of every change to every unit's status effects.
class BuffEventSystem {
public:
    static inline Chain<Ref<IBuffReceiver>, Ref<Buff>, BuffEventType> OnBuffEvent;
};

}  // namespace BuffSystem
}  // namespace game
