/*
 * Runs the life of status effects, from template to clone to the unit's list to removal.
 * BuffFactory keeps one template per concrete class, BuffManager adds a clone or joins it to a
 * running one and counts the effects down, and each Buff reports its changes through
 * BuffEventSystem. Effects and listeners may change the list during these calls, so loops here
 * walk copies and state is updated before hooks run.
 */
#include "game/skills/status/BuffManager.h"

#include <algorithm>
#include <array>
#include <map>

namespace game::BuffSystem {
namespace {

// typeid on a reference to a polymorphic object gives its concrete class. Kinds therefore match
// exactly: asking for a base class does not find buffs of the classes derived from it.
std::type_index KindOf(const Buff& buff) { return typeid(buff); }

std::map<std::type_index, Ref<Buff>> buffTemplates;
bool isInitialized = false;

}  // namespace

// Buff

void Buff::Describe(Fields& fields) {
    FIELDS(buffName, description, duration, isPermanent, isStackable, maxStacks, effectType);
    OPTIONAL_FIELDS(icon);
}

void Buff::Initialize(const Ref<IBuffReceiver>& receiver) {
    target = receiver;
    isActive = true;
    // The duration is copied here, before OnInitialize and OnApply. A kind that changes `duration`
    // in those hooks must set `remainingDuration` too.
    remainingDuration = duration;
    OnInitialize();
}

void Buff::RefreshDuration() {
    remainingDuration = duration;
    Tell(BuffEventType::Refreshed);
}

void Buff::UpdateBuff(float deltaTime) {
    if (!isPermanent) remainingDuration -= deltaTime;
    // In the frame in which time runs out the buff ends without a last OnUpdate.
    IsExpired() ? End(BuffEventType::Expired) : OnUpdate(deltaTime);
}

void Buff::Remove() {
    // A buff that has already ended is inactive, so the manager can call this while dropping an
    // expired one without undoing its effect twice.
    if (isActive) End(BuffEventType::Removed);
}

void Buff::End(BuffEventType reason) {
    // Cleared before the hook and the notice, so that a Remove called from either does not end the
    // buff again.
    isActive = false;
    OnRemove();
    Tell(reason);
}

void Buff::Tell(BuffEventType eventType) {
    if (target) BuffEventSystem::TriggerEvent(target, this, eventType);
}

// BuffFactory

void BuffFactory::Initialize() {
    // The flag is set before loading, so a call made during the load returns at once.
    if (std::exchange(isInitialized, true)) return;
    for (const Ref<Buff>& buff : Assets::LoadAll<Buff>("Buffs")) RegisterBuffTemplate(buff);
}

// A later template of the same class replaces the earlier one.
void BuffFactory::RegisterBuffTemplate(const Ref<Buff>& buff) { buffTemplates[KindOf(*buff)] = buff; }

void BuffFactory::ClearAllTemplates() {
    buffTemplates.clear();
    // Lets the next CreateBuff load the assets again. Templates registered by hand come back only
    // if they are registered anew.
    isInitialized = false;
}

Ref<Buff> BuffFactory::GetBuffTemplate(std::type_index kind) {
    // Testing first keeps the index operator from inserting a null entry for an unknown kind.
    return buffTemplates.contains(kind) ? buffTemplates[kind] : nullptr;
}

// BuffManager

Ref<Buff> BuffManager::Add(const Ref<Buff>& buff, int stacks, const Args& args) {
    buff->Initialize(owner);
    // Must be gathered before the new buff is added, or it would find itself and try to stack.
    const List<Ref<Buff>> running = OfKind(KindOf(*buff));
    if (!buff->isStackable || running.IsEmpty()) {
        // The buff is in the list before OnApply and the Added notice, so code run by either
        // already finds it on the unit.
        activeBuffs.Add(buff);
        TellOwner();
        if (const Ref<IBuffReceiver> receiver = owner.Lock()) receiver->OnBuffAdded();
        buff->OnApply(args);
        buff->Tell(BuffEventType::Added);
        return buff;
    }

    // Refers into the local list, so it stays valid even if OnStack or a listener changes
    // `activeBuffs`. The new clone is not kept.
    const Ref<Buff>& joined = running.First();
    // With 4 stacks running, 3 more and a maximum of 5, the result is 5.
    joined->currentStacks = std::min(joined->currentStacks + stacks, buff->maxStacks);
    joined->OnStack();
    joined->Tell(BuffEventType::Stacked);
    joined->RefreshDuration();
    return joined;
}

void BuffManager::RemoveBuff(const Ref<Buff>& buff) {
    // Makes a second removal of the same buff do nothing.
    if (!activeBuffs.Contains(buff)) return;
    buff->Remove();
    activeBuffs.Remove(buff);
    TellOwner();
}

void BuffManager::TellOwner() const {
    if (const Ref<IBuffReceiver> unit = owner.Lock()) unit->OnBuffsChanged(!activeBuffs.IsEmpty());
}

void BuffManager::ClearAllBuffs() {
    // RemoveBuff shrinks `activeBuffs`, so the loop needs a copy.
    for (const Ref<Buff>& buff : List(activeBuffs)) RemoveBuff(buff);
}

// A unit with a status effect counts it down at every frame, and an effect or a listener may add or remove others as it
// goes: so the effects held as the count begins are taken in turn from a copy. A unit seldom holds more than a few,
// whose copy lies on the stack rather than in a list made and freed at every frame.
void BuffManager::UpdateBuffs(float deltaTime) {
    const auto update = [&](const Ref<Buff>& buff) {
        // Skips paused buffs, and those that an earlier one in this same pass has ended.
        if (!buff->isActive) return;
        buff->UpdateBuff(deltaTime);
        // Both tests are needed: a buff paused during its own update is inactive but still has
        // time left, and keeps its place.
        if (buff->IsExpired() && !buff->isActive) RemoveBuff(buff);
    };
    constexpr size_t kOnStack = 8;
    const size_t count = activeBuffs.size();
    if (count > kOnStack) {
        for (const Ref<Buff>& buff : List(activeBuffs)) update(buff);
        return;
    }
    std::array<Ref<Buff>, kOnStack> held;
    std::copy_n(activeBuffs.begin(), count, held.begin());
    for (size_t index = 0; index < count; ++index) update(held[index]);
    // Let go of them first to last, as the list would.
    for (size_t index = 0; index < count; ++index) held[index] = {};
}

List<Ref<Buff>> BuffManager::GetBuffsByEffectType(BuffEffectType effectType) const {
    return activeBuffs.Where([&](const Ref<Buff>& buff) { return buff->effectType == effectType; });
}

List<Ref<Buff>> BuffManager::OfKind(std::type_index kind) const {
    return activeBuffs.Where([&](const Ref<Buff>& buff) { return KindOf(*buff) == kind; });
}

// BuffEventSystem

void BuffEventSystem::TriggerEvent(const Ref<IBuffReceiver>& receiver, const Ref<Buff>& buff, BuffEventType eventType) {
    OnBuffEvent(receiver, buff, eventType);
    if (receiver && receiver->BuffManager) receiver->BuffManager->OnOwnEvent(buff, eventType);
    if (eventType != BuffEventType::Updated) ListenersOf(KindOf(*buff), eventType)(receiver, buff);
}

BuffEventSystem::Listeners& BuffEventSystem::ListenersOf(std::type_index kind, BuffEventType eventType) {
    static std::map<std::pair<std::type_index, BuffEventType>, Listeners> specificEvents;
    // Asking for a new pair creates an empty chain. Entries of a std::map do not move when others
    // are added, so a reference handed out by `On` stays valid.
    return specificEvents[{kind, eventType}];
}

}  // namespace game::BuffSystem
