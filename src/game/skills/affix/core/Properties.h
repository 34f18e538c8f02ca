#pragma once

#include <limits>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Value.h"
#include "game/skills/affix/core/Modifiers.h"

namespace game::AffixSystem::Core {

template <class TValue = void>
class IModifiableProperty;

/// A named value that modifiers change, of any value type.
template <>
class IModifiableProperty<void> {
public:
    virtual ~IModifiableProperty() = default;
    virtual const std::string& PropertyName() const = 0;
    virtual void AddModifier(const Ref<IAffixModifier<>>& modifier) = 0;
    virtual bool RemoveModifier(const std::string& modifierId) = 0;
    virtual void RemoveModifiersFromSource(const Object* source) = 0;
    virtual void ClearModifiers() = 0;
    virtual void RecalculateValue() = 0;
};

template <class TValue>
class IModifiableProperty : public IModifiableProperty<void> {
public:
    virtual TValue BaseValue() const = 0;
    virtual void SetBaseValue(TValue value) = 0;
    virtual TValue Value() = 0;
    /// Told the old and the new value.
    virtual Chain<TValue, TValue>& OnValueChanged() = 0;
};

/// A base value and the modifiers on it, kept in the order they act in; the result is cached and worked out again
/// only after a change, when it is next read.
template <class TValue>
class ModifiableProperty : public Object, public IModifiableProperty<TValue> {
public:
    using Modifier = Ref<IAffixModifier<TValue>>;

    ModifiableProperty(std::string propertyName, TValue baseValue)
        : propertyName_(std::move(propertyName)), baseValue_(baseValue), cachedValue_(baseValue) {}

    const std::string& PropertyName() const override { return propertyName_; }
    TValue BaseValue() const override { return baseValue_; }
    void SetBaseValue(TValue value) override {
        if (value == baseValue_) return;
        baseValue_ = value;
        dirty_ = true;
    }
    /// The value with every modifier applied, unbounded.
    TValue Value() override {
        if (dirty_) RecalculateValue();
        return cachedValue_;
    }
    Chain<TValue, TValue>& OnValueChanged() override { return onValueChanged_; }

    /// A modifier of another value type is left out.
    void AddModifier(const Ref<IAffixModifier<>>& modifier) override {
        const Modifier typed = modifier ? modifier.template As<IAffixModifier<TValue>>() : nullptr;
        if (!typed) return;
        modifiers_.Change([&](List<Modifier>& modifiers) {
            // After the last modifier of the same kind and priority, so that ties keep the order of adding.
            const auto key = [](const Modifier& each) {
                return std::pair(static_cast<int32_t>(each->Type()), each->Priority());
            };
            const int at = modifiers.FindIndex([&](const Modifier& each) { return key(typed) < key(each); });
            modifiers.Insert(at < 0 ? modifiers.Count() : at, typed);
        });
        dirty_ = true;
    }

    bool RemoveModifier(const std::string& modifierId) override {
        const int index =
            modifiers_.Items().FindIndex([&](const Modifier& each) { return each->ModifierId() == modifierId; });
        if (index < 0) return false;
        modifiers_.Change([&](List<Modifier>& modifiers) { modifiers.RemoveAt(index); });
        dirty_ = true;
        return true;
    }

    void RemoveModifiersFromSource(const Object* source) override {
        const auto fromSource = [&](const Modifier& each) { return each->Source() == source; };
        if (!modifiers_.Items().Any(fromSource)) return;
        modifiers_.Change([&](List<Modifier>& modifiers) { modifiers.RemoveIf(fromSource); });
        dirty_ = true;
    }

    void ClearModifiers() override {
        if (modifiers_.IsEmpty()) return;
        modifiers_.Change([](List<Modifier>& modifiers) { modifiers.Clear(); });
        dirty_ = true;
    }

    void RecalculateValue() override {
        const auto expired = [](const Modifier& each) { return each->IsExpired(); };
        if (modifiers_.Items().Any(expired)) {
            modifiers_.Change([&](List<Modifier>& modifiers) { modifiers.RemoveIf(expired); });
        }
        const TValue old = cachedValue_;
        TValue current = baseValue_;
        // Every modifier sees the base value as it is, so a percentage always refers to the base.
        modifiers_.Walk([&](const Modifier& modifier) { current = modifier->Apply(baseValue_, current); });
        cachedValue_ = current;
        dirty_ = false;
        if (!(old == current)) onValueChanged_(old, current);
    }

    const List<Modifier>& GetModifiers() const { return modifiers_.Items(); }
    Sequence<Modifier> GetModifiersByType(ModifierType type) const {
        return Sequence<Modifier>::Filter(
            &modifiers_.Items(), [type](const Modifier& each) { return each->Type() == type; }, this);
    }

protected:
    std::string propertyName_;

private:
    WatchedList<Modifier> modifiers_;
    TValue baseValue_;
    TValue cachedValue_;
    bool dirty_ = true;
    Chain<TValue, TValue> onValueChanged_;
};

/// Reads its value clamped to [MinValue, MaxValue]; the unbounded value is what it caches and announces.
template <class TValue>
class BoundedProperty : public ModifiableProperty<TValue> {
public:
    using ModifiableProperty<TValue>::ModifiableProperty;

    TValue MinValue() const { return minValue_; }
    void SetMinValue(TValue value) { minValue_ = value; }
    TValue MaxValue() const { return maxValue_; }
    void SetMaxValue(TValue value) { maxValue_ = value; }

    TValue Value() override {
        if (minValue_ > maxValue_) throw ArgumentError("MinValue is greater than MaxValue");
        const TValue value = ModifiableProperty<TValue>::Value();
        return value < minValue_ ? minValue_ : (maxValue_ < value ? maxValue_ : value);
    }

private:
    TValue minValue_ = std::numeric_limits<TValue>::lowest();
    TValue maxValue_ = std::numeric_limits<TValue>::max();
};

class FloatProperty : public BoundedProperty<float> {
public:
    using BoundedProperty::BoundedProperty;
};

class IntProperty : public BoundedProperty<int> {
public:
    using BoundedProperty::BoundedProperty;
};

/// Properties by name, in the order they were registered; hands each modifier to the property it names.
class PropertyContainer : public Object {
public:
    /// Told the property's name and its old and new value.
    Chain<std::string, engine::Value, engine::Value> OnPropertyChanged;

    template <class TValue>
    void RegisterProperty(const Ref<ModifiableProperty<TValue>>& property) {
        if (!property) return;
        const std::string name = property->PropertyName();
        properties_.Set(name, property);
        property->OnValueChanged().Add({this, [this, name](TValue old, TValue now) {
                                            OnPropertyChanged(name, engine::Value(old), engine::Value(now));
                                        }});
    }

    /// The property of that name when it holds values of type TValue.
    template <class TValue>
    Ref<ModifiableProperty<TValue>> GetProperty(const std::string& propertyName) const {
        const Ref<IModifiableProperty<>>* found = properties_.Find(propertyName);
        return found ? found->template As<ModifiableProperty<TValue>>() : nullptr;
    }

    /// The unbounded value, or `defaultValue` without such a property.
    template <class TValue>
    TValue GetValue(const std::string& propertyName, TValue defaultValue = TValue{}) const {
        const Ref<ModifiableProperty<TValue>> property = GetProperty<TValue>(propertyName);
        return property ? property->ModifiableProperty<TValue>::Value() : defaultValue;
    }

    template <class TValue>
    void SetBaseValue(const std::string& propertyName, TValue value) {
        if (const Ref<ModifiableProperty<TValue>> property = GetProperty<TValue>(propertyName)) {
            property->SetBaseValue(value);
        }
    }

    /// Goes to the property named by the modifier's target; nothing without one.
    void AddModifier(const Ref<IAffixModifier<>>& modifier) {
        if (!modifier) return;
        if (const Ref<IModifiableProperty<>>* property = properties_.Find(modifier->TargetProperty())) {
            (*property)->AddModifier(modifier);
        }
    }

    bool RemoveModifier(const std::string& propertyName, const std::string& modifierId) {
        const Ref<IModifiableProperty<>>* property = properties_.Find(propertyName);
        return property && (*property)->RemoveModifier(modifierId);
    }

    void RemoveModifiersFromSource(const Object* source) {
        ForEach([&](IModifiableProperty<>& property) { property.RemoveModifiersFromSource(source); });
    }
    void RecalculateAll() {
        ForEach([](IModifiableProperty<>& property) { property.RecalculateValue(); });
    }
    void ClearAllModifiers() {
        ForEach([](IModifiableProperty<>& property) { property.ClearModifiers(); });
    }

private:
    template <class Visit>
    void ForEach(Visit visit) {
        for (const Ref<IModifiableProperty<>>& property : properties_.Values()) visit(*property);
    }

    OrderedMap<std::string, Ref<IModifiableProperty<>>> properties_;
};

}  // namespace game::AffixSystem::Core
