#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/List.h"

/// Formatting, parsing and cutting of UTF-8 text. Numbers use "." for the point and "," between groups everywhere.
namespace engine {

/// Anything that can be printed: text, a number, a bool ("True", "False"), an enumeration (its name) or a date.
class Printable {
public:
    Printable(std::string text) : value_(std::move(text)) {}
    Printable(std::string_view text) : value_(std::string(text)) {}
    Printable(const char* text) : value_(std::string(text)) {}
    Printable(char letter) : value_(std::string(1, letter)) {}
    Printable(std::same_as<bool> auto flag) : value_(std::string(flag ? "True" : "False")) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Printable(T number) : value_(static_cast<int64_t>(number)) {}
    Printable(float number) : value_(number) {}
    Printable(double number) : value_(number) {}
    Printable(DateTime date) : value_(date) {}
    Printable(NamedEnum auto member) : value_(ToString(member)) {}

    std::string Print(std::string_view format) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> value_;
};

/// Prints one value. A float has 7 significant digits and a double 15; halves then round away from zero. Formats:
/// "d2" (at least 2 digits), "F1" (1 decimal), "n0" (grouped), "P0" (per cent), "x2" (hexadecimal), where the number
/// defaults to 2 for F, n and P; pictures such as "0.00", "00", "0.#" and "#,##0"; the patterns of DateTime::Format.
inline std::string ToText(const Printable& value, std::string_view format = {}) { return value.Print(format); }

/// Fills "{0}", "{1:d2}" and "{2,5}" (padded); "{{" and "}}" are braces. Throws on a place that has no value.
std::string FormatWith(std::string_view pattern, std::span<const Printable> values);
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatWith(pattern, std::initializer_list<Printable>{Printable(values)...});
}

/// These allow surrounding space and a sign, and give nothing for malformed or out-of-range text. The reals also allow
/// group separators and an exponent.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
/// These throw instead.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Keeps empty parts, so an empty text gives one.
List<std::string> Split(std::string_view text, std::string_view separator);
List<std::string> Split(std::string_view text, char separator);
List<std::string> SplitNonEmpty(std::string_view text, char separator);

template <class Items>
std::string Join(const Items& items, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(ToText(item));
        before = separator;
    }
    return joined;
}

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Unicode casing, one character for one.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Damaged bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// These count characters, not bytes. A range that passes the end is cut short.
int CharacterCount(std::string_view text);
std::string Substring(std::string_view text, int start, int count);
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');

}  // namespace engine
