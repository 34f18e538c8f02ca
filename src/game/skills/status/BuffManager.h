#pragma once

#include <optional>
#include <typeindex>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/skills/status/IBuffReceiver.h"

namespace game {

ENUM(BuffEffectType, None, DamageOverTime, HealOverTime, Slow, Stun, Freeze, Burn, Poison, Paralysis);
ENUM(BuffEventType, Added, Removed, Updated, Stacked, Expired, Refreshed);

namespace BuffSystem {

/// A timed status effect on a unit. The asset of each kind below "Buffs" is a template, of which every application is
/// a clone.
class Buff : public Asset {
public:
    std::string buffName;
    std::string description;
    Ref<Sprite> icon;
    float duration = 10;
    bool isPermanent = false;
    /// A second application joins the first rather than running beside it.
    bool isStackable = true;
    int maxStacks = 5;
    BuffEffectType effectType = BuffEffectType::None;

    Weak<IBuffReceiver> target;
    int currentStacks = 1;
    float remainingDuration = 0;
    /// False while it is paused, and once it has ended.
    bool isActive = false;

    bool IsExpired() const { return !isPermanent && remainingDuration <= 0; }
    void Pause() { isActive = false; }
    void Resume() { isActive = true; }
    void RefreshDuration();
    /// Undoes it, if it is active. It stays in its manager.
    void Remove();

    void Describe(Fields& fields) override;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnApply(const Args& args) = 0;
    virtual void OnUpdate(float deltaTime) {}
    virtual void OnRemove() = 0;
    /// `currentStacks` has the new count.
    virtual void OnStack() {}

private:
    friend class BuffManager;

    void Initialize(const Ref<IBuffReceiver>& receiver);
    void UpdateBuff(float deltaTime);
    void End(BuffEventType reason);
    void Tell(BuffEventType eventType);
};

/// The templates, one for each kind.
namespace BuffFactory {

/// Loads them, unless that has been done.
void Initialize();
void RegisterBuffTemplate(const Ref<Buff>& buff);
void ClearAllTemplates();
Ref<Buff> GetBuffTemplate(std::type_index kind);

/// A kind without a template has its defaults.
template <class T>
Ref<T> CreateBuff() {
    Initialize();
    const Ref<Buff> pattern = GetBuffTemplate(typeid(T));
    return pattern ? Clone(pattern.As<T>()) : New<T>();
}

}  // namespace BuffFactory

/// The status effects of one unit. An effect or a listener may add and remove others at any time.
class BuffManager : public Object {
public:
    explicit BuffManager(const Ref<IBuffReceiver>& owner) : owner(owner) {}

    /// Returns the buff that carries the effect. One that is joined takes the `stacks`, a new one the `args`.
    template <class T>
    Ref<T> AddBuff(int stacks = 1, const Args& args = {}) {
        return Add(BuffFactory::CreateBuff<T>(), stacks, args).template As<T>();
    }
    void RemoveBuff(const Ref<Buff>& buff);
    template <class T>
    void RemoveBuff() {
        for (const Ref<Buff>& buff : OfKind(typeid(T))) RemoveBuff(buff);
    }
    void ClearAllBuffs();
    void UpdateBuffs(float deltaTime);

    /// Told of this unit's own changes alone, after `BuffEventSystem::OnBuffEvent`: what shows them on the unit
    /// listens here, so that a change is not offered to every other unit's icons.
    Chain<Ref<Buff>, BuffEventType> OnOwnEvent;

    // Oldest first.
    const List<Ref<Buff>>& ActiveBuffs() const { return activeBuffs; }
    List<Ref<Buff>> GetBuffsByEffectType(BuffEffectType effectType) const;
    template <class T>
    List<Ref<Buff>> GetBuffsByType() const {
        return OfKind(typeid(T));
    }
    template <class T>
    bool HasBuff() const {
        return !OfKind(typeid(T)).IsEmpty();
    }

private:
    Ref<Buff> Add(const Ref<Buff>& buff, int stacks, const Args& args);
    List<Ref<Buff>> OfKind(std::type_index kind) const;
    void TellOwner() const;

    const Weak<IBuffReceiver> owner;
    List<Ref<Buff>> activeBuffs;
};

/// Tells of every change to every unit's status effects.
class BuffEventSystem {
public:
    using Listeners = Chain<Ref<IBuffReceiver>, Ref<Buff>>;

    static inline Chain<Ref<IBuffReceiver>, Ref<Buff>, BuffEventType> OnBuffEvent;

    /// Those who listen to one event of one kind. They are told after `OnBuffEvent`, and never of `Updated`.
    template <class T>
    static Listeners& On(BuffEventType eventType) {
        return ListenersOf(typeid(T), eventType);
    }
    static void TriggerEvent(const Ref<IBuffReceiver>& receiver, const Ref<Buff>& buff, BuffEventType eventType);

private:
    static Listeners& ListenersOf(std::type_index kind, BuffEventType eventType);
};

}  // namespace BuffSystem
}  // namespace game
