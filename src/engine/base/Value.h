#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace engine {

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

[[noreturn]] void ThrowWrongValue(const std::type_info& wanted, const std::type_info& held);
}  // namespace detail

/// A boxed value for loosely typed arguments: nothing, an object, or any copyable value under its exact type (an
/// enumeration is no `int`, an `int` no `int64_t`). Text is held as `std::string`; pass a function as a `Completion`.
class Value {
public:
    Value() = default;

    template <class T>
        requires(!std::is_same_v<T, Value>)
    Value(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            held_ = std::string(value);
        } else if constexpr (requires { Ref(value); }) {
            if (Object* object = Ref(value).Identity()) held_ = Ref<Object>(object);
        } else {
            held_ = value;
        }
    }

    bool IsNone() const { return !held_.has_value(); }

    /// For an object ask with its `Ref`: `Is<Ref<Weapon>>()`.
    template <class T>
    bool Is() const {
        if constexpr (detail::kIsRef<T>) {
            return static_cast<bool>(AsObject<T>());
        } else {
            return held_.type() == typeid(T);
        }
    }

    /// Throws `Error` for a value of another type. A `Ref` comes back empty instead.
    template <class T>
    T As() const {
        if constexpr (detail::kIsRef<T>) {
            return AsObject<T>();
        } else {
            if (!Is<T>()) detail::ThrowWrongValue(typeid(T), held_.type());
            return *std::any_cast<T>(&held_);
        }
    }

    template <class T>
    T Or(T fallback) const {
        return Is<T>() ? As<T>() : fallback;
    }

private:
    template <class R>
    R AsObject() const {
        const auto* object = std::any_cast<Ref<Object>>(&held_);
        return object ? object->template As<std::remove_pointer_t<decltype(R().Get())>>() : nullptr;
    }

    std::any held_;
};

/// Loosely typed arguments, as windows take them.
using Args = List<Value>;

}  // namespace engine
