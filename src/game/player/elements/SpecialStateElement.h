#pragma once

#include "game/player/elements/ElementBase.h"
#include "game/player/elements/SpecialStates.h"

namespace game {

/// A combatant's special states. Campaign combatants have no such element.
class SpecialStateElement : public ElementBase {
public:
    /// Oldest first.
    List<Ref<ISpecialState>> stateList;

    using ElementBase::ElementBase;

    /// False too for a role without the element.
    static bool Holds(const Ref<IRole>& role, SpecialStateID id);

    void AddState(SpecialStateID id, float value);
    void AddArrowState(SpecialStateID id, float value);
    void AddArrowStateOwmer(SpecialStateID id, const Ref<IRole>& attacker);
    /// Renews the state if it is there.
    void AddTimerState(SpecialStateID id, float timer, Args args = {});
    /// Takes over a burn that is there, unless that is the player's.
    void AddBurnState(const Ref<IRole>& attacker, float timer, float damage);
    void AddPoisonState(const Ref<IRole>& attacker, float timer, float damage);
    void AddBombState(const Ref<IRole>& attacker);

    /// Both remove every match, newest first.
    void RemoveState(SpecialStateID id);
    void RemoveBombSate(const Ref<IRole>& attacker, SpecialStateID id);

    bool ContentState(SpecialStateID id) const { return static_cast<bool>(GetState(id)); }
    /// The newest match.
    Ref<ISpecialState> GetState(SpecialStateID id) const;
    Ref<ISpecialState> GetState(const Ref<IRole>& attacker, SpecialStateID id) const;
    bool IsHaveBombSate(const Ref<IRole>& attacker, SpecialStateID id) const;
    /// Newest first.
    List<Ref<ISpecialState>> GetStateList(SpecialStateID id) const;
    List<Ref<ArrowSpecialState>> GetArrowState() const;

    // Immunities, which poison and bombs disregard
    void AddIgnoreState(SpecialStateID id);
    void RemoveIgnoreState(SpecialStateID id) { ignoreList.Remove(id); }
    bool JudgeCanAdd(SpecialStateID id) const { return !ignoreList.Contains(id); }

    void Dispose() override;

private:
    void Append(const Ref<ISpecialState>& state, const Ref<IRole>& attacker = {});
    void Announce(const Ref<ISpecialState>& state) const;
    void Remove(const Ref<ISpecialState>& state);

    List<SpecialStateID> ignoreList;
};

}  // namespace game
