/*
 * Keeps the special states and immunities of one owner and announces their coming and going
 * through global events. The Add methods either put a new state in through Append or refresh one
 * that is already there, under rules that differ by kind. Every removal by id or attacker ends in
 * Remove, which takes the state out of the list, tells listeners and then disposes of it. Lookups
 * work on a filtered copy of the list, turned round so that the newest comes first.
 */
#include "game/player/elements/SpecialStateElement.h"

#include "game/core/events/Events.h"
#include "game/player/Role.h"

namespace game {

bool SpecialStateElement::Holds(const Ref<IRole>& role, SpecialStateID id) {
    const auto element = role->GetElement<SpecialStateElement>();
    return element && element->ContentState(id);
}

// Owner and attacker are set and the state is listed before the event goes out, so a listener
// finds it complete and in place.
void SpecialStateElement::Append(const Ref<ISpecialState>& state, const Ref<IRole>& attacker) {
    state->owner = owner;
    state->attacker = attacker;
    stateList.Add(state);
    Announce(state);
}

void SpecialStateElement::Announce(const Ref<ISpecialState>& state) const {
    Events::Event_PVP_OnAddSpeicalState.Dispatch(owner, state);
}

void SpecialStateElement::AddState(SpecialStateID id, float value) {
    if (JudgeCanAdd(id)) Append(New<ValueSpecialState>(id, value));
}

void SpecialStateElement::AddArrowState(SpecialStateID id, float value) {
    if (JudgeCanAdd(id)) Append(New<ArrowSpecialState>(id, value));
}

void SpecialStateElement::AddArrowStateOwmer(SpecialStateID id, const Ref<IRole>& attacker) {
    if (JudgeCanAdd(id)) Append(New<ArrowSpecialState>(id, 0.0f), attacker);
}

void SpecialStateElement::AddTimerState(SpecialStateID id, float timer, Args args) {
    if (!JudgeCanAdd(id)) return;
    // A running state is restarted and announced again instead of being listed twice, so one id
    // has one countdown here.
    const auto present = GetState(id).As<TimerSpeicalState>();
    const auto state = present ? present : New<TimerSpeicalState>(id);
    state->Begin(timer, std::move(args));
    present ? Announce(state) : Append(state);
}

void SpecialStateElement::AddBurnState(const Ref<IRole>& attacker, float timer, float damage) {
    if (!JudgeCanAdd(SpecialStateID::Burn)) return;
    const auto burn = GetState(SpecialStateID::Burn).As<BurnSpeicalState>();
    if (!burn) return Append(New<BurnSpeicalState>(timer, damage), attacker);
    // A burn set by a Role is not taken over by an attacker of another kind. Otherwise attacker,
    // duration and damage are replaced and the time starts afresh, without a new announcement; the
    // wait for the next damage runs on.
    if (burn->attacker.Is<Role>() && !attacker.Is<Role>()) return;
    burn->attacker = attacker;
    burn->timer = timer;
    burn->damage = damage;
    burn->currentTimer = 0;
}

void SpecialStateElement::AddPoisonState(const Ref<IRole>& attacker, float timer, float damage) {
    // The search includes the attacker, so two attackers keep separate poisons. A repeat raises
    // the stack and keeps the first duration and damage.
    const auto poison = GetState(attacker, SpecialStateID::Poison).As<PoisonSpeicalState>();
    if (!poison) return Append(New<PoisonSpeicalState>(timer, damage), attacker);
    poison->Stack();
    Announce(poison);
}

void SpecialStateElement::AddBombState(const Ref<IRole>& attacker) {
    if (!IsHaveBombSate(attacker, SpecialStateID::BombStamp)) Append(New<BombSpeicalState>(), attacker);
}

void SpecialStateElement::Remove(const Ref<ISpecialState>& state) {
    // A listener may have removed it already.
    if (!stateList.Remove(state)) return;
    Events::Event_PVP_OnRemoveSpeicalState.Dispatch(owner, state);
    state->Dispose();
}

void SpecialStateElement::RemoveState(SpecialStateID id) {
    // The loop runs over a copy, so Remove can change stateList meanwhile.
    for (const Ref<ISpecialState>& state : GetStateList(id)) Remove(state);
}

void SpecialStateElement::RemoveBombSate(const Ref<IRole>& attacker, SpecialStateID id) {
    for (const Ref<ISpecialState>& state : GetStateList(id)) {
        if (state->attacker.Lock() == attacker) Remove(state);
    }
}

Ref<ISpecialState> SpecialStateElement::GetState(SpecialStateID id) const {
    const auto states = GetStateList(id);
    return states.IsEmpty() ? nullptr : states.First();
}

Ref<ISpecialState> SpecialStateElement::GetState(const Ref<IRole>& attacker, SpecialStateID id) const {
    return GetStateList(id).Find([&](const Ref<ISpecialState>& state) { return state->attacker == attacker; });
}

bool SpecialStateElement::IsHaveBombSate(const Ref<IRole>& attacker, SpecialStateID id) const {
    return static_cast<bool>(GetState(attacker, id));
}

List<Ref<ISpecialState>> SpecialStateElement::GetStateList(SpecialStateID id) const {
    auto states = stateList.Where([id](const Ref<ISpecialState>& state) { return state->specialStateID == id; });
    std::reverse(states.begin(), states.end());
    return states;
}

List<Ref<ArrowSpecialState>> SpecialStateElement::GetArrowState() const {
    List<Ref<ArrowSpecialState>> states;
    for (const Ref<ISpecialState>& state : stateList) {
        if (const auto forArrow = state.As<ArrowSpecialState>()) states.Add(forArrow);
    }
    return states;
}

void SpecialStateElement::AddIgnoreState(SpecialStateID id) {
    // An id goes in once at most, so a single RemoveIgnoreState lifts the immunity. States already
    // present stay.
    if (JudgeCanAdd(id)) ignoreList.Add(id);
}

void SpecialStateElement::Dispose() {
    // Listeners are not told here; the states only let go of their timers and update hooks.
    for (const Ref<ISpecialState>& state : stateList) state->Dispose();
}

}  // namespace game
