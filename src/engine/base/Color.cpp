/*
 * Turns colours into text and JSON and back. Text is trimmed and lowered, then read as hex digits
 * after a `#` or looked up among the names, whose hex takes the same path. `TryParse` answers bad
 * text with nothing, where `Parse` and the JSON reader throw.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#fff"},     {"black", "#000"}, {"grey", "#808080"}, {"gray", "#808080"}, {"red", "#f00"},
    {"green", "#008000"},  {"lime", "#0f0"},  {"blue", "#00f"},    {"yellow", "#ff0"},  {"orange", "#ffa500"},
    {"purple", "#800080"}, {"cyan", "#0ff"},  {"magenta", "#f0f"},
};

// Channels outside 0 to 1 are clamped, so that each fits two hex digits: 1.5 gives 255, 0.2 gives
// 51.
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

std::optional<Color> FromHexDigits(const std::string& digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    const bool isLong = digits.size() == 6 || digits.size() == 8;
    // Lower-case digits suffice because `TryParse` has lowered the text. With length and digits
    // checked here, `std::stoi` below cannot fail.
    if (!(isShort || isLong) || digits.find_first_not_of("0123456789abcdef") != digits.npos) return std::nullopt;

    const size_t width = isShort ? 1 : 2;
    const auto channel = [&](size_t index) {
        // Only alpha can be missing: for "f80", index 3 lies past the end and gives 255, opaque.
        if (index * width >= digits.size()) return 0xff;
        // A short digit stands for itself doubled: 8 * 0x11 is 0x88, so "#f80" equals "#ff8800".
        return std::stoi(digits.substr(index * width, width), nullptr, 16) * (isShort ? 0x11 : 1);
    };
    return Color::FromBytes(channel(0), channel(1), channel(2), channel(3));
}

}  // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    const std::string tidied = ToLower(Trim(text));
    if (tidied.starts_with('#')) return FromHexDigits(tidied.substr(1));
    for (const auto& [name, hex] : kNamedColors) {
        if (name == tidied) return TryParse(hex);
    }
    return std::nullopt;
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text)) return *color;
    throw Error(Format("\"{0}\" is not a colour", text));
}

std::string Color::HexRgb() const { return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }
std::string Color::HexRgba() const { return fmt::format("{}{:02X}", HexRgb(), ToByte(a)); }

Json Codec<Color>::Write(const Color& value) {
    return Json::Object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

Color Codec<Color>::Read(const Json& json) {
    if (json.IsString()) return Color::Parse(json.AsString());
    if (json.Count() != 3 && json.Count() != 4) throw Error(json.Dump() + " is not a colour");
    const auto channel = [&](int index, std::string_view name) {
        return (json.IsArray() ? json[index] : json[name]).AsFloat();
    };
    return {channel(0, "r"), channel(1, "g"), channel(2, "b"), json.Count() == 4 ? channel(3, "a") : 1};
}

}  // namespace engine
