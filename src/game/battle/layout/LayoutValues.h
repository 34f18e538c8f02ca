#pragma once

#include "game/Prelude.h"

namespace game {

/// A position or Euler angles, which layouts write as "1.5_0_-3" or [1.5, 0, -3].
struct VectorText : Vec3 {
    VectorText() : Vec3(0) {}
    VectorText(Vec3 vector) : Vec3(vector) {}
};

/// A number, which layouts may write as a text.
struct NumberText {
    float value = 0;

    NumberText(float value = 0) : value(value) {}
    operator float() const { return value; }
};

/// A set of one-bit enumerators, which layouts write as their sum or as a list of names.
template <class E>
struct Flags {
    int bits = 0;

    Flags() = default;
    Flags(E flag) : bits(static_cast<int>(flag)) {}

    bool Has(E flag) const { return (bits & static_cast<int>(flag)) != 0; }
    /// Whether every bit of `flags` is among these.
    bool HasAll(E flags) const { return (bits & static_cast<int>(flags)) == static_cast<int>(flags); }
    bool operator==(const Flags&) const = default;
};

int ReadFlags(const EnumInfo& info, const Json& json);

}  // namespace game

namespace engine {

DECLARE_CODEC(game::VectorText);
DECLARE_CODEC(game::NumberText);

template <class E>
struct Codec<game::Flags<E>> {
    static Json Write(const game::Flags<E>& flags) { return flags.bits; }
    static game::Flags<E> Read(const Json& json) { return static_cast<E>(game::ReadFlags(InfoOf(E{}), json)); }
};

}  // namespace engine
