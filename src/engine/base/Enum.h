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

    /// Adds members declared in another file, each with its own number (see `ENUM_MEMBERS`). A member that is already
    /// known by the same name and number is left as it is; a name or number that another member holds throws `Error`.
    void Add(std::string_view declaration);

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

namespace detail {

/// Lets `ENUM_MEMBERS` declare `Name = number` as a constant of the enumeration: `Name = number | EnumOf<E>{}`.
template <class E>
struct EnumOf {};

template <class E>
constexpr E operator|(int value, EnumOf<E>) {
    return static_cast<E>(value);
}

/// Extends the information of an enumeration, which ENUM keeps in a variable of its own that is not const.
inline bool AddEnumMembers(const EnumInfo& info, std::string_view declaration) {
    const_cast<EnumInfo&>(info).Add(declaration);
    return true;
}

}  // namespace detail
}  // namespace engine

#define ENGINE_ENUM(linkage, Name, ...)                               \
    enum class Name : int { __VA_ARGS__ };                            \
    [[maybe_unused]] linkage const ::engine::EnumInfo& InfoOf(Name) { \
        static ::engine::EnumInfo info(#Name, #__VA_ARGS__);          \
        return info;                                                  \
    }                                                                 \
    static_assert(true)

/// Declares an enumeration whose names are known at run time: `ENUM(Gait, Walk, Run = 5, Sneak = 1 << 3);`.
/// A value is a number, a shift of numbers or an earlier name.
#define ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM_JOIN_EXPANDED(a, b) a##b
#define ENGINE_ENUM_JOIN(a, b) ENGINE_ENUM_JOIN_EXPANDED(a, b)
#define ENGINE_ENUM_CONSTANT(Enum, member) inline constexpr Enum member | ::engine::detail::EnumOf<Enum>{};
#define ENGINE_ENUM_EACH_1(Enum, a) ENGINE_ENUM_CONSTANT(Enum, a)
#define ENGINE_ENUM_EACH_2(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_1(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_3(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_2(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_4(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_3(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_5(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_4(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_6(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_5(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_7(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_6(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_8(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_7(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_9(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_8(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_10(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_9(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_11(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_10(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_12(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_11(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_13(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_12(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_14(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_13(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_15(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_14(Enum, __VA_ARGS__)
#define ENGINE_ENUM_EACH_16(Enum, a, ...) ENGINE_ENUM_CONSTANT(Enum, a) ENGINE_ENUM_EACH_15(Enum, __VA_ARGS__)
#define ENGINE_ENUM_COUNT(...) \
    ENGINE_ENUM_COUNT_OF(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ENGINE_ENUM_COUNT_OF(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, count, ...) count

/// Adds members to an enumeration declared elsewhere, in the file of the part of the game that owns them. It goes in a
/// header, inside a namespace of that part, and gives every member its number (at most sixteen in one):
///
///     ENUM_MEMBERS(WinName, RefillUI = 300, RefillDoneUI = 301);
///
/// Each becomes a constant of the enumeration's type in that namespace, `shop::RefillUI`, and as the program starts its
/// name and number join those of the enumeration, so `ToString`, parsing and `EnumValues` know it everywhere, as long
/// as some file of the program includes the header. A number or name that the enumeration already gives another member
/// stops the program as it starts.
#define ENUM_MEMBERS(Enum, ...)                                                            \
    ENGINE_ENUM_JOIN(ENGINE_ENUM_EACH_, ENGINE_ENUM_COUNT(__VA_ARGS__))(Enum, __VA_ARGS__) \
        [[maybe_unused]] static const bool                                                 \
        ENGINE_ENUM_JOIN(enumMembers, __COUNTER__) = ::engine::detail::AddEnumMembers(InfoOf(Enum{}), #__VA_ARGS__)
