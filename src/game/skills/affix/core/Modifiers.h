/*
 * Defines changes to named values and the arithmetic that carries them out. A PropertyContainer
 * routes a modifier by its target through the untyped interface; the property then casts it to its
 * own value type, sorts it by type and priority, and chains the Apply calls, each result feeding
 * the next. Modifiers keep settings and a start time but no running value, so a result can be
 * rebuilt from the base value at each recalculation.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "game/skills/affix/core/AffixBasics.h"

namespace game::AffixSystem::Core {

/// How a modifier changes a value. Modifiers act in ascending order of these numbers.
enum class ModifierType : int32_t {
    // Replaces the running value but not the base: with base 100, Set 50 and then a float
    // PercentAdd of 0.1 give 60, not 55.
    Set = 0,
    FlatAdd = 10,
    PercentAdd = 20,
    PercentMultiply = 30,
    FinalAdd = 40,
    FinalMultiply = 50,
    // Acts last and discards the result so far; among several, the highest priority wins, and on a
    // tie the one added last.
    Override = 100,
};

template <class TValue = void>
class IAffixModifier;

/// A change to a named property, of any value type.
template <>
class IAffixModifier<void> {
public:
    virtual ~IAffixModifier() = default;
    // Need not be unique within a property: RemoveModifier takes out the first match, so a
    // modifier added twice needs two removals.
    virtual const std::string& ModifierId() const = 0;
    virtual ModifierType Type() const = 0;
    virtual const std::string& TargetProperty() const = 0;
    /// Who added the modifier; compared by identity.
    virtual Object* Source() const = 0;
    // Orders modifiers of the same type only, lower numbers first.
    virtual int32_t Priority() const = 0;
    virtual bool IsExpired() const = 0;
};

/// A change to a property of values of type TValue.
template <class TValue>
class IAffixModifier : public IAffixModifier<void> {
public:
    virtual TValue Value() const = 0;
    virtual TValue Apply(TValue baseValue, TValue currentValue) const = 0;
};

template <class TValue>
class AffixModifierBase : public Object, public IAffixModifier<TValue> {
public:
    // The duration runs from construction, not from when the modifier is added to a property.
    AffixModifierBase(std::string modifierId, ModifierType type, std::string targetProperty, TValue value,
                      const Weak<Object>& source = nullptr, int32_t priority = 0,
                      std::optional<float> duration = std::nullopt)
        : modifierId_(std::move(modifierId)),
          type_(type),
          targetProperty_(std::move(targetProperty)),
          source_(source),
          priority_(priority),
          value_(value),
          duration_(duration),
          startTime_(GameNow()) {}

    const std::string& ModifierId() const override { return modifierId_; }
    ModifierType Type() const override { return type_; }
    const std::string& TargetProperty() const override { return targetProperty_; }
    Object* Source() const override { return source_.Identity(); }
    int32_t Priority() const override { return priority_; }
    TValue Value() const override { return value_; }
    std::optional<float> Duration() const { return duration_; }

    // Without a duration this is never true. The end counts as expired: 5 units started at 100
    // expire at exactly 105. ModifiableProperty drops expired modifiers in RecalculateValue,
    // before applying the rest.
    bool IsExpired() const override { return duration_ && *duration_ <= GameNow() - startTime_; }

    /// Starts the duration again from now.
    void RefreshDuration() { startTime_ = GameNow(); }
    void SetDuration(float duration) {
        duration_ = duration;
        startTime_ = GameNow();
    }
    void MakePermanent() { duration_.reset(); }

protected:
    std::string modifierId_;
    ModifierType type_;
    std::string targetProperty_;
    Weak<Object> source_;
    int32_t priority_;
    TValue value_;

private:
    std::optional<float> duration_;
    double startTime_;
};

/// A modifier of a float property; percentages are fractions (0.1 is 10%).
class FloatModifier : public AffixModifierBase<float> {
public:
    using AffixModifierBase::AffixModifierBase;

    float Apply(float baseValue, float currentValue) const override {
        switch (type_) {
            case ModifierType::Set:
            case ModifierType::Override: return value_;
            case ModifierType::FlatAdd:
            case ModifierType::FinalAdd: return currentValue + value_;
            // Percentages of this type add up instead of compounding: base 100, current 120 and
            // 0.1 give 130, and a second 0.1 gives 140.
            case ModifierType::PercentAdd: return currentValue + value_ * baseValue;
            case ModifierType::PercentMultiply: return currentValue * (1 + value_);
            // The value is the whole factor here, not an increase: 0.1 leaves a tenth, whereas
            // PercentMultiply with 0.1 gives 1.1 times.
            case ModifierType::FinalMultiply: return currentValue * value_;
        }
        return currentValue;
    }
};

/// A modifier of an integer property; percentages are whole percents (15 is 15%), worked out in single precision and
/// cut toward zero.
class IntModifier : public AffixModifierBase<int> {
public:
    using AffixModifierBase::AffixModifierBase;

    int Apply(int baseValue, int currentValue) const override {
        switch (type_) {
            case ModifierType::Set:
            case ModifierType::Override: return value_;
            case ModifierType::FlatAdd:
            case ModifierType::FinalAdd: return currentValue + value_;
            case ModifierType::PercentAdd: {
                // Each modifier's share is cut separately: 15 on base 50 is 7.5 and adds 7, so two
                // of them add 14.
                const float share = static_cast<float>(value_) / 100.0f * static_cast<float>(baseValue);
                return currentValue + static_cast<int>(std::trunc(share));
            }
            case ModifierType::PercentMultiply: {
                // The whole product is cut, not just the increase: 25 on a current 10 gives 12.5,
                // hence 12.
                const float scaled = (static_cast<float>(value_) / 100.0f + 1.0f) * static_cast<float>(currentValue);
                return static_cast<int>(std::trunc(scaled));
            }
            // A plain factor, not a percent: 2 doubles the value.
            case ModifierType::FinalMultiply: return currentValue * value_;
        }
        return currentValue;
    }
};

}  // namespace game::AffixSystem::Core
