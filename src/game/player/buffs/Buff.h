#pragma once

#include "game/data/enums/BuffEnums.h"
#include "game/player/elements/ElementBase.h"

namespace game {

class Timer;
struct BuffData;

/// A flag that a combatant holds for a while: drawing, reloading, dead, a talent at work.
class Buff : public Object {
public:
    const BuffID buffID;
    const BuffType type;
    const int maxLayCount;
    int layCount = 1;
    /// Empty for a buff that lasts until it is removed.
    Ref<Timer> duationTime;

    Buff(BuffID id, const BuffData& row);

    // These act on the countdown, if there is one.
    void Start();
    void Restart();
    void Stop();
    void Pause();
    void SetTime(float time);
};

/// A combatant's buffs. Some refuse others, which is what keeps the phases of a weapon apart. Every change also raises
/// `Event_AddBuff` or `Event_RemoveBuff`, whose listeners may change the buffs again.
class BuffElement : public ElementBase {
public:
    Chain<Ref<Buff>> onAddBuff;
    /// Not raised for a buff that expires or goes with its base.
    Chain<Ref<Buff>> onRemoveBuff;
    /// Oldest first.
    List<Ref<Buff>> buff;

    using ElementBase::ElementBase;

    Ref<Buff> GetBuff(BuffID id) const;
    bool ContainBuff(BuffID id) const { return static_cast<bool>(GetBuff(id)); }
    /// Empty when it is refused. A row of `BuffData` overrules the arguments.
    Ref<Buff> AddBuff(BuffID id, BuffType type, int maxLayCount, float time);
    Ref<Buff> AddBuff(BuffID id, float time = 0) { return AddBuff(id, BuffType::Ignore, 1, time); }
    bool RemoveBuff(BuffID id);
    void RemoveAllBuff();
    /// Drops them all and tells nobody.
    void Clear();
    void Dispose() override { Clear(); }

private:
    bool Admits(BuffID id) const;
    Ref<Buff> Create(BuffID id, const BuffData& row);
    Ref<Buff> Remove(BuffID id);
};

}  // namespace game
