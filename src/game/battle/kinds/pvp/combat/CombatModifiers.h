#pragma once

#include "game/core/BattleStatic.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStates.h"

namespace game {

class EquipmentSkillInfo;
class SealInfo;

/// A battle seal's effect on its owner in a PVP match. Each class registers its name, which a seal's `battleSeal`
/// names; the owner's `SealElement` makes one object per name. The HUD gives each of the player's effects a cell that
/// reads the three `Trigger` members every frame.
class SealBase : public PropertyModifier {
public:
    Ref<SealInfo> sealInfo() const;

    /// The cell is shown only while this holds.
    virtual bool TriggerEffect() const { return false; }
    /// Shown when 1 or more.
    virtual int TriggerCount() const { return 0; }
    /// Seconds left of a running effect; shown when above 0.
    virtual float TriggerRemianTimer() const { return 0; }

protected:
    /// The seal's numbers; 0 past their end.
    float Value(int index) const;
    float Last() const;
};

/// A role suit's passive skill in a PVP match, registered by the name that the skill's `element` gives.
class PassiveSkillBase : public PropertyModifier {
public:
    Ref<EquipmentSkillInfo> skillInfo() const;
    virtual bool TriggerEffect() const { return false; }
    virtual int TriggerCount() const { return 0; }

protected:
    float Value(int index) const;
};

/// How long a running effect has left, on the game's clock. It needs no timer: it is over once its time has passed.
class Countdown {
public:
    void Start(float seconds);
    void Stop() { end = 0; }
    bool IsRunning() const { return Remaining() > 0; }
    float Remaining() const;

private:
    double end = 0;
};

/// What the effects of seals, passives and talents do to the combatants of a match.
namespace combat {

/// The combatants of the running match: each joins as it is set up for it, and the battle's end forgets them.
struct Combatants {
    static inline BattleStatic<List<Weak<IRole>>> joined;

    static void Join(const Ref<IRole>& role);
    static void Leave(const Ref<IRole>& role);
    /// Those still there, in the order they joined.
    static List<Ref<IRole>> All();
};

/// Whether `role` is fought by `of`: in single mode everybody, in camp mode those of the other camp.
bool IsEnemy(const Ref<IRole>& of, const Ref<IRole>& role);
bool IsCampA(const Ref<IRole>& role);

bool IsLocalPlayer(const Ref<IRole>& role);
bool Holds(const Ref<IRole>& role, SpecialStateID id);
/// Heals a share of the role's maximum hit points, never above them; nothing in blood anger.
void Heal(const Ref<IRole>& role, float share);
/// Changes the hit points by nothing, so that their displays show a new shield.
void RefreshHp(const Ref<IRole>& role);
/// Poisons the victim on the source's behalf, by the poison's tuning; a second dose from the same source stacks.
void Poison(const Ref<IRole>& source, const Ref<IRole>& victim);
/// A tick of a poison, which never sets off another.
bool IsPoisonTick(const Ref<IArrow>& arrow);
/// Whether `by`'s eagle has marked `role`.
bool IsMarkedBy(const Ref<IRole>& by, const Ref<IRole>& role);
/// Whether the role carries a bomb stamp that `by` placed; any stamp when `by` is empty.
bool IsStamped(const Ref<IRole>& role, const Ref<IRole>& by = {});
/// The seconds that the role's seals add to its block skill.
float BlockSkillSeconds(const Ref<IRole>& role);
/// Whether the role's skill is the bomb, going off now.
bool IsBombing(const Ref<IRole>& role);

}  // namespace combat

}  // namespace game
