#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Type.h"

namespace engine {

/// A colour with straight alpha; each channel runs from 0 to 1. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color kWhite, kBlack, kClear, kGray, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and common names such as "red".
    static std::optional<Color> TryParse(std::string_view text);
    static Color Parse(std::string_view text);
    /// "RRGGBB" and "RRGGBBAA", without a "#".
    std::string HexRgb() const;
    std::string HexRgba() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color Color::kWhite{1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0};
inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::kRed{1, 0, 0};
inline constexpr Color Color::kGreen{0, 1, 0};
inline constexpr Color Color::kBlue{0, 0, 1};
inline constexpr Color Color::kYellow = FromBytes(255, 235, 4);
inline constexpr Color Color::kCyan{0, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1};

constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Reads a text for Color::Parse, [r, g, b], [r, g, b, a] or {"r": ...}, which is how it is written.
DECLARE_CODEC(Color);

}  // namespace engine
