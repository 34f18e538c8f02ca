#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/List.h"

namespace engine {

/// The names and values of one enumeration.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// `declaration` is the member list as written in source.
    EnumInfo(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return name_; }
    const std::vector<Member>& Members() const { return members_; }
    bool IsNamed(int value) const;
    /// The first name of the value, or its number when it has none.
    std::string NameOf(int value) const;
    /// A name (exact case first, then ignoring case) or any number.
    std::optional<int> TryParse(std::string_view text) const;
    /// Throws `Error` for an unknown name.
    int Parse(std::string_view text) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string_view name_;
    std::vector<Member> members_;
};

/// An enumeration declared with `ENUM` or `NESTED_ENUM`.
template <class E>
concept NamedEnum = requires(E value) { InfoOf(value); };

template <NamedEnum E>
std::string ToString(E value) {
    return InfoOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    const std::optional<int> value = InfoOf(E{}).TryParse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(InfoOf(E{}).Parse(text));
}

/// Every member, in order of declaration.
template <NamedEnum E>
List<E> EnumValues() {
    List<E> values;
    for (const auto& member : InfoOf(E{}).Members()) values.Add(static_cast<E>(member.value));
    return values;
}

}  // namespace engine

#define ENGINE_ENUM(linkage, Name, ...)                               \
    enum class Name : int { __VA_ARGS__ };                            \
    [[maybe_unused]] linkage const ::engine::EnumInfo& InfoOf(Name) { \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);    \
        return info;                                                  \
    }                                                                 \
    static_assert(true)

/// Declares an enumeration whose names are known at run time: `ENUM(Gait, Walk, Run = 5, Sneak = 1 << 3);`.
/// A value is a number, a shift of numbers or an earlier name.
#define ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)
