/*
 * Builds affixes out of effects with optional triggers and runs them against a context.
 * AffixBase::Execute checks the affix and the context, walks the enabled effects in priority
 * order, asks each one's trigger and calls Apply, which checks the context again before DoApply.
 * Effects reach game objects through the context, which stores them by type. An affix starts
 * inactive, and Execute does nothing until Activate has run. Neither Deactivate nor RemoveEffect
 * calls an effect's Remove, so undoing is left to a hook or the caller.
 */
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "game/skills/affix/core/AffixBasics.h"

namespace game::AffixSystem::Core {

/// What affixes act on. Game code keeps whatever the effects need in it, by type.
class IAffixContext {
public:
    virtual ~IAffixContext() = default;
    virtual bool IsValid() const = 0;

    /// The object kept under T, or none.
    template <class T>
    Ref<T> GetData() const {
        // The lookup is by exact type: an object kept with SetData<Base> is not found by
        // GetData<Derived>, even when it is a Derived.
        const Ref<Object> data = DataOf(typeid(T));
        return data ? data.As<T>() : nullptr;
    }
    template <class T>
    bool TryGetData(Ref<T>& data) const {
        data = GetData<T>();
        return static_cast<bool>(data);
    }
    /// Keeps the object under the type named in the call, not under its own class.
    template <class T>
    void SetData(const Ref<T>& data) {
        // A null leaves an empty entry, which GetData reports as none, just as for a type never
        // set.
        KeepData(typeid(T), data ? Ref<Object>(data.Identity()) : nullptr);
    }

protected:
    virtual Ref<Object> DataOf(const std::type_info& type) const = 0;
    virtual void KeepData(const std::type_info& type, Ref<Object> data) = 0;
};

// Holds one object for each type; setting the same type again replaces it. Subclasses may narrow
// IsValid but cannot change the storage.
class AffixContextBase : public Object, public IAffixContext {
public:
    bool IsValid() const override { return true; }
    void ClearData() { data_.clear(); }

protected:
    Ref<Object> DataOf(const std::type_info& type) const final {
        const auto found = data_.find(type);
        return found == data_.end() ? nullptr : found->second;
    }
    void KeepData(const std::type_info& type, Ref<Object> data) final { data_[type] = std::move(data); }

private:
    // Keyed by std::type_index because std::type_info can be neither copied nor hashed by the map
    // directly.
    std::unordered_map<std::type_index, Ref<Object>> data_;
};

// Only declared here, since each general template derives from its own void specialisation, which
// must be defined first. The void form lets code hold affixes of different contexts alike.
template <class TContext = void>
class IAffixTrigger;
template <class TContext = void>
class IAffixEffect;
template <class TContext = void>
class IAffix;

/// Decides whether an effect fires.
template <>
class IAffixTrigger<void> {
public:
    virtual ~IAffixTrigger() = default;
    virtual const std::string& TriggerType() const = 0;
    virtual const std::string& Description() const = 0;
};

template <class TContext>
class IAffixTrigger : public IAffixTrigger<void> {
public:
    // Not const, so an implementation may count calls or keep time. TryTrigger passes the context
    // on unchecked, so it may be null here.
    virtual bool ShouldTrigger(const Ref<TContext>& context) = 0;
    virtual Chain<Ref<TContext>>& OnTriggered() = 0;
    virtual bool TryTrigger(const Ref<TContext>& context) = 0;
};

template <class TContext>
class AffixTriggerBase : public Object, public IAffixTrigger<TContext> {
public:
    explicit AffixTriggerBase(std::string triggerType, std::string description = "")
        : triggerType_(std::move(triggerType)), description_(std::move(description)) {}

    const std::string& TriggerType() const override { return triggerType_; }
    const std::string& Description() const override { return description_; }
    Chain<Ref<TContext>>& OnTriggered() override { return onTriggered_; }

    /// Fires OnTriggered when the trigger says so.
    bool TryTrigger(const Ref<TContext>& context) override {
        // The this-> is needed: a plain name is not looked up in a base that depends on TContext.
        if (!this->ShouldTrigger(context)) return false;
        onTriggered_(context);
        return true;
    }

protected:
    std::string triggerType_;
    std::string description_;

private:
    Chain<Ref<TContext>> onTriggered_;
};

/// One thing an affix does.
template <>
class IAffixEffect<void> {
public:
    virtual ~IAffixEffect() = default;
    virtual const std::string& EffectId() const = 0;
    // Lower values run first. AffixBase reads this only while inserting, so a later change does
    // not move an effect already held.
    virtual int32_t Priority() const = 0;
    // AffixBase::Execute looks at this; AffixEffectBase::Apply does not, so a direct call also
    // applies a disabled effect.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

template <class TContext>
class IAffixEffect : public IAffixEffect<void> {
public:
    virtual Ref<IAffixTrigger<TContext>> Trigger() const = 0;
    virtual bool CanApply(const Ref<TContext>& context) = 0;
    virtual void Apply(const Ref<TContext>& context) = 0;
    virtual void Remove(const Ref<TContext>& context) = 0;
};

template <class TContext>
class AffixEffectBase : public Object, public IAffixEffect<TContext> {
public:
    /// Each told the context.
    Chain<Ref<TContext>> OnApplied, OnRemoved;

    explicit AffixEffectBase(std::string effectId, int32_t priority = 0)
        : effectId_(std::move(effectId)), priority_(priority) {}

    const std::string& EffectId() const override { return effectId_; }
    int32_t Priority() const override { return priority_; }
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    Ref<IAffixTrigger<TContext>> Trigger() const override { return trigger_; }
    void SetTrigger(const Ref<IAffixTrigger<TContext>>& trigger) { trigger_ = trigger; }

    bool CanApply(const Ref<TContext>& context) override {
        // The context is tested first, so CheckApplyConditions can use it without a null check.
        return context && context->IsValid() && CheckApplyConditions(context);
    }
    void Apply(const Ref<TContext>& context) override {
        if (!CanApply(context)) return;
        // Comes before OnApplied so that handlers see the finished effect; if it throws, they are
        // not told.
        DoApply(context);
        OnApplied(context);
    }
    /// Undoes the effect, with no condition: also for a context that is gone or an effect never applied.
    void Remove(const Ref<TContext>& context) override {
        DoRemove(context);
        OnRemoved(context);
    }

protected:
    virtual void DoApply(const Ref<TContext>& context) = 0;
    // Must cope with a null context, as Remove passes on whatever it is given.
    virtual void DoRemove(const Ref<TContext>& context) {}
    virtual bool CheckApplyConditions(const Ref<TContext>& context) { return true; }

    std::string effectId_;
    int32_t priority_;
    Ref<IAffixTrigger<TContext>> trigger_;

private:
    bool enabled_ = true;
};

/// A named, tiered, tagged bundle of effects.
template <>
class IAffix<void> {
public:
    virtual ~IAffix() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const List<std::string>& Tags() const = 0;
    virtual int32_t Tier() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Reset() = 0;
};

template <class TContext>
class IAffix : public IAffix<void> {
public:
    using Effect = Ref<IAffixEffect<TContext>>;
    virtual const List<Effect>& Effects() const = 0;
    virtual void AddEffect(const Effect& effect) = 0;
    virtual bool RemoveEffect(const Effect& effect) = 0;
    virtual bool CanExecute(const Ref<TContext>& context) = 0;
    virtual void Execute(const Ref<TContext>& context) = 0;
};

template <class TContext>
class AffixBase : public Object, public IAffix<TContext> {
public:
    using Effect = Ref<IAffixEffect<TContext>>;

    /// Each told the affix.
    Chain<Ref<IAffix<TContext>>> OnActivated, OnDeactivated;

    AffixBase(std::string id, std::string name, std::string description = "", int32_t tier = 1)
        : id_(std::move(id)), name_(std::move(name)), description_(std::move(description)), tier_(tier) {}

    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return name_; }
    const std::string& Description() const override { return description_; }
    const List<std::string>& Tags() const override { return tags_; }
    int32_t Tier() const override { return tier_; }
    bool IsActive() const override { return active_; }
    const List<Effect>& Effects() const override { return effects_.Items(); }

    void Activate() override {
        if (active_) return;
        // Set before the hook and the handlers, so they see the new state and a nested Activate
        // returns at once. Deactivate clears it early for the same reason.
        active_ = true;
        OnActivate();
        OnActivated(this);
    }
    void Deactivate() override {
        if (!active_) return;
        active_ = false;
        OnDeactivate();
        OnDeactivated(this);
    }
    void Reset() override {
        // Does nothing when already inactive, while OnReset runs either way. Effects and tags
        // stay.
        Deactivate();
        OnReset();
    }

    /// Keeps the effects in ascending priority; an effect joins after those of its own priority.
    void AddEffect(const Effect& effect) override {
        if (!effect) return;
        effects_.Change([&](List<Effect>& effects) {
            // Finds the first effect with a higher priority. With 0, 5, 5, 10 held, a new 5 gets
            // index 3, before the 10; a new 20 gets -1 and goes to the end.
            const int at = effects.FindIndex([&](const Effect& each) { return effect->Priority() < each->Priority(); });
            effects.Insert(at < 0 ? effects.Count() : at, effect);
        });
        OnEffectAdded(effect);
    }
    bool RemoveEffect(const Effect& effect) override {
        if (!effect) return false;
        // Looked up outside Change, so a failed removal does not count as a change and cannot
        // break off a running walk.
        const int index = effects_.Items().IndexOf(effect);
        if (index < 0) return false;
        effects_.Change([&](List<Effect>& effects) { effects.RemoveAt(index); });
        OnEffectRemoved(effect);
        return true;
    }

    bool CanExecute(const Ref<TContext>& context) override {
        return active_ && context && context->IsValid() && CheckExecuteConditions(context);
    }

    /// Applies each enabled effect whose trigger, if any, agrees. A trigger is asked, not fired.
    void Execute(const Ref<TContext>& context) override {
        if (!CanExecute(context)) return;
        BeforeExecute(context);
        // If an effect adds or removes effects of this affix, Walk throws after that visit: later
        // effects and AfterExecute are skipped. A return inside the lambda only moves on to the
        // next effect.
        effects_.Walk([&](const Effect& effect) {
            if (!effect->IsEnabled()) return;
            if (const Ref<IAffixTrigger<TContext>> trigger = effect->Trigger()) {
                if (!trigger->ShouldTrigger(context)) return;
            }
            // Nothing records that an effect is already applied, so every Execute applies it
            // again.
            effect->Apply(context);
        });
        AfterExecute(context);
    }

    void AddTag(const std::string& tag) {
        // Keeps tags unique and non-empty.
        if (tag.empty() || tags_.Contains(tag)) return;
        tags_.Add(tag);
    }
    bool RemoveTag(const std::string& tag) { return tags_.Remove(tag); }
    bool HasTag(const std::string& tag) const { return tags_.Contains(tag); }

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnReset() {}
    virtual void OnEffectAdded(const Effect& effect) {}
    virtual void OnEffectRemoved(const Effect& effect) {}
    virtual bool CheckExecuteConditions(const Ref<TContext>& context) { return true; }
    // Runs before the walk starts, so this hook may still add or remove effects.
    virtual void BeforeExecute(const Ref<TContext>& context) {}
    virtual void AfterExecute(const Ref<TContext>& context) {}

    std::string id_;
    std::string name_;
    std::string description_;
    int32_t tier_;
    bool active_ = false;

private:
    // Private so that subclasses must go through AddEffect, which keeps the order.
    WatchedList<Effect> effects_;
    List<std::string> tags_;
};

}  // namespace game::AffixSystem::Core
