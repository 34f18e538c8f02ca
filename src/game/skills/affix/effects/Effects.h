#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/Random.h"
#include "game/skills/affix/core/Affix.h"
#include "game/skills/affix/core/Properties.h"

/// Ready-made effects: one runs game code, one changes a property, and the rest wrap other effects.
namespace game::AffixSystem::Core::Effects {

/// Runs game code on apply, and an optional undo on remove.
template <class TContext>
class ActionEffect : public AffixEffectBase<TContext> {
public:
    using Action = std::function<void(const Ref<TContext>&)>;

    ActionEffect(std::string effectId, Action action, Action undoAction = nullptr, int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority),
          action_(std::move(action)),
          undoAction_(std::move(undoAction)) {
        if (!action_) throw ArgumentError("action");
    }

protected:
    void DoApply(const Ref<TContext>& context) override { action_(context); }
    void DoRemove(const Ref<TContext>& context) override {
        if (undoAction_) undoAction_(context);
    }

private:
    Action action_;
    Action undoAction_;
};

/// Applies and removes its children in the order they were added, whatever their priorities.
template <class TContext>
class CompositeEffect : public AffixEffectBase<TContext> {
public:
    using Effect = Ref<IAffixEffect<TContext>>;

    explicit CompositeEffect(std::string effectId, int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority) {}

    void AddEffect(const Effect& effect) {
        if (!effect) return;
        children_.Change([&](List<Effect>& children) { children.Add(effect); });
    }
    bool RemoveEffect(const Effect& effect) {
        if (!children_.Items().Contains(effect)) return false;
        children_.Change([&](List<Effect>& children) { children.Remove(effect); });
        return true;
    }
    const List<Effect>& Children() const { return children_.Items(); }

protected:
    void DoApply(const Ref<TContext>& context) override {
        children_.Walk([&](const Effect& child) { child->Apply(context); });
    }
    void DoRemove(const Ref<TContext>& context) override {
        children_.Walk([&](const Effect& child) { child->Remove(context); });
    }

private:
    WatchedList<Effect> children_;
};

/// Applies its inner effect only while the condition holds.
template <class TContext>
class ConditionalEffect : public AffixEffectBase<TContext> {
public:
    using Condition = std::function<bool(const Ref<TContext>&)>;

    ConditionalEffect(std::string effectId, Condition condition, Ref<IAffixEffect<TContext>> innerEffect,
                      int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority),
          condition_(std::move(condition)),
          innerEffect_(std::move(innerEffect)) {
        if (!condition_) throw ArgumentError("condition");
        if (!innerEffect_) throw ArgumentError("innerEffect");
    }

protected:
    bool CheckApplyConditions(const Ref<TContext>& context) override { return condition_(context); }
    void DoApply(const Ref<TContext>& context) override { innerEffect_->Apply(context); }
    void DoRemove(const Ref<TContext>& context) override { innerEffect_->Remove(context); }

private:
    Condition condition_;
    Ref<IAffixEffect<TContext>> innerEffect_;
};

/// Hands its inner effect to game code to apply later. The executor decides when, and in what unit the delay is.
template <class TContext>
class DelayedEffect : public AffixEffectBase<TContext> {
public:
    using Executor = std::function<void(float delay, std::function<void()> callback)>;

    DelayedEffect(std::string effectId, float delay, Ref<IAffixEffect<TContext>> innerEffect, Executor delayExecutor,
                  int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority),
          delay_(delay),
          innerEffect_(std::move(innerEffect)),
          delayExecutor_(std::move(delayExecutor)) {
        if (!innerEffect_) throw ArgumentError("innerEffect");
        if (!delayExecutor_) throw ArgumentError("delayExecutor");
    }

    float Delay() const { return delay_; }

protected:
    void DoApply(const Ref<TContext>& context) override {
        // A pending application stands even if the effect is removed before it comes.
        delayExecutor_(delay_, [inner = innerEffect_, context] { inner->Apply(context); });
    }
    void DoRemove(const Ref<TContext>& context) override { innerEffect_->Remove(context); }

private:
    float delay_;
    Ref<IAffixEffect<TContext>> innerEffect_;
    Executor delayExecutor_;
};

/// Puts its modifier on the context's properties; every application adds it once more and every removal takes one
/// away.
template <class TContext, class TValue>
class ModifyPropertyEffect : public AffixEffectBase<TContext> {
public:
    using Getter = std::function<Ref<PropertyContainer>(const Ref<TContext>&)>;

    ModifyPropertyEffect(std::string effectId, Getter propertyContainerGetter, Ref<IAffixModifier<TValue>> modifier,
                         int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority),
          getter_(std::move(propertyContainerGetter)),
          modifier_(std::move(modifier)) {}

    const Ref<IAffixModifier<TValue>>& Modifier() const { return modifier_; }

protected:
    void DoApply(const Ref<TContext>& context) override {
        if (const Ref<PropertyContainer> container = ContainerFor(context)) container->AddModifier(modifier_);
    }
    void DoRemove(const Ref<TContext>& context) override {
        if (const Ref<PropertyContainer> container = ContainerFor(context)) {
            container->RemoveModifier(modifier_->TargetProperty(), modifier_->ModifierId());
        }
    }

private:
    /// None without a getter or a modifier, so that nothing is changed.
    Ref<PropertyContainer> ContainerFor(const Ref<TContext>& context) const {
        return getter_ && modifier_ ? getter_(context) : nullptr;
    }

    Getter getter_;
    Ref<IAffixModifier<TValue>> modifier_;
};

/// Applies its inner effect by chance: one draw an application, passing when it is at most the probability.
template <class TContext>
class ProbabilisticEffect : public AffixEffectBase<TContext> {
public:
    using Provider = std::function<float()>;

    ProbabilisticEffect(std::string effectId, float probability, Ref<IAffixEffect<TContext>> innerEffect,
                        Provider randomProvider = nullptr, int32_t priority = 0)
        : AffixEffectBase<TContext>(std::move(effectId), priority),
          probability_(std::clamp(probability, 0.0f, 1.0f)),
          innerEffect_(std::move(innerEffect)),
          randomProvider_(randomProvider ? std::move(randomProvider) : Provider([] { return Random::Value(); })) {
        if (!innerEffect_) throw ArgumentError("innerEffect");
    }

    float Probability() const { return probability_; }

protected:
    bool CheckApplyConditions(const Ref<TContext>& context) override { return randomProvider_() <= probability_; }
    void DoApply(const Ref<TContext>& context) override { innerEffect_->Apply(context); }
    void DoRemove(const Ref<TContext>& context) override { innerEffect_->Remove(context); }

private:
    float probability_;
    Ref<IAffixEffect<TContext>> innerEffect_;
    Provider randomProvider_;
};

}  // namespace game::AffixSystem::Core::Effects
