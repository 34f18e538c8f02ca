/*
 * Turns configuration text into numbers, vectors, colours, rotations and placements, writes them
 * back, and takes URL queries apart. The scalar readers wrap the Try parsers and replace a failure
 * with a fixed value, so a caller cannot tell a bad "x" from a real 0. The composite readers split
 * on a separator and send each part through ToFloat, mostly by way of ReadOver, so one bad
 * component becomes 0 and leaves its neighbours alone. The writers list components in the order in
 * which the readers expect them, so text survives a round trip only if both sides use the same
 * separators.
 */
#include "game/core/util/Parsing.h"

#include "game/core/GameDebug.h"

namespace game::Util {
namespace {

/// Overwrites as many components as the text has parts.
Vec4 ReadOver(Vec4 components, std::string_view text, char separator) {
    // Splitting empty text still yields one empty part, which would put 0 in the first component.
    // Returning early keeps the defaults whole, which is what makes an empty colour white.
    if (text.empty()) return components;
    const List<std::string> parts = Split(text, separator);
    // Only parts that exist overwrite a default: "0.5_0.2" over ones gives 0.5, 0.2, 1, 1. A part
    // that is there but unreadable counts as present, so "0.5_x" gives 0.5, 0, 1, 1.
    for (int i = 0; i < Min(parts.Count(), 4); ++i) components[i] = ToFloat(parts[i]);
    return components;
}

std::string JoinNumbers(std::initializer_list<float> numbers, char separator) {
    return Join(numbers, std::string(1, separator));
}

}  // namespace

// This and the next four fall back without a log line; of the scalar readers only ToFloat reports
// a failure. A date that cannot be read becomes DateTime::Min().
int ToInt(std::string_view text) { return TryParseInt(text).value_or(0); }
int64_t ToLong(std::string_view text) { return TryParseInt64(text).value_or(0); }
double ToDouble(std::string_view text) { return TryParseDouble(text).value_or(0); }
bool ToBool(std::string_view text) { return TryParseBool(text).value_or(false); }
DateTime ToDateTime(std::string_view text) { return DateTime::TryParse(text).value_or(DateTime::Min()); }

// All composite readers except Vector3Parse end up here, so a bad component is logged by its own
// text, without the string that it came from.
float ToFloat(std::string_view text) {
    if (const auto number = TryParseFloat(text)) return *number;
    GameDebug::Log("{} 不能转为float,请检查配置是否有错误", text);
    return 0;
}

Vec4 ToVector(std::string_view text, char separator) { return ReadOver(Vec4(0), text, separator); }

Color ToColor(std::string_view text, char separator) {
    // Starting from ones makes alpha opaque when the text names only three channels. The numbers
    // are not rescaled, so "1_0.5_0" is read as fractions, not as bytes.
    const Vec4 channels = ReadOver(Vec4(1), text, separator);
    return {channels.x, channels.y, channels.z, channels.w};
}

Quat ToQuaternion(std::string_view text, char separator) {
    Quat rotation;
    // Three separators mean four parts. ToVector would fill a missing w with 0, so shorter text
    // such as "0_90_0" must leave here with the default rotation.
    if (std::ranges::count(text, separator) < 3) return rotation;
    const Vec4 parts = ToVector(text, separator);
    rotation.x = parts.x;
    rotation.y = parts.y;
    rotation.z = parts.z;
    rotation.w = parts.w;
    return rotation;
}

List<float> ToFloatArray(std::string_view text, char separator) {
    List<float> numbers;
    // An unreadable part adds a 0 instead of being skipped, so later numbers keep their positions:
    // "1_x_3" gives 1, 0, 3.
    for (const std::string& part : Split(text, separator)) numbers.Add(ToFloat(part));
    return numbers;
}

// Uses a fixed comma and the strict ParseFloat, unlike the readers above, so bad text reaches the
// caller as an error instead of a 0. Parts after the third are ignored.
Vec3 Vector3Parse(std::string_view text) {
    const List<std::string> parts = Split(text, ',');
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

PointMatrix ToMatrix4x4(std::string_view text, char rowSeparator, char separator) {
    PointMatrix matrix{};
    const List<std::string> rows = Split(text, rowSeparator);
    // "1_2_3#0_90_0" fills the position and rotation rows, each with w = 0, and leaves the other
    // two as they were initialised. Rows past the fourth are ignored.
    for (int i = 0; i < Min(rows.Count(), 4); ++i) matrix[i] = ToVector(rows[i], separator);
    return matrix;
}

// Packs the placement in the row order that ToPostion, ToRotation and ToLocalscale read. The w
// components and the last row are only filler.
PointMatrix ToMatrix4x4(const Ref<Entity>& entity) {
    return {Vec4(entity->Position(), 0), Vec4(entity->Euler(), 0), Vec4(entity->WorldScale(), 0), Vec4(0)};
}

std::string ToDataString(Vec2 vector, char separator) { return JoinNumbers({vector.x, vector.y}, separator); }

std::string ToDataString(Vec3 vector, char separator) { return JoinNumbers({vector.x, vector.y, vector.z}, separator); }

std::string ToDataString(Vec4 vector, char separator) {
    return JoinNumbers({vector.x, vector.y, vector.z, vector.w}, separator);
}

std::string ToDataString(Color color, char separator) { return ToDataString(color.ToVec4(), separator); }

std::string ToDatestring(Quat rotation, char separator) {
    return JoinNumbers({rotation.x, rotation.y, rotation.z, rotation.w}, separator);
}

// The rows are Vec4, so each is written with four numbers, w included. ToMatrix4x4 reads this back
// when it is given the same two separators, and the fourth row then keeps its initial value.
std::string ToDataString(const PointMatrix& matrix, char rowSeparator, char separator) {
    return ToDataString(matrix[0], separator) + rowSeparator + ToDataString(matrix[1], separator) + rowSeparator +
           ToDataString(matrix[2], separator);
}

OrderedMap<std::string, std::string> GetQueryString(std::string_view query) {
    OrderedMap<std::string, std::string> arguments;
    // Every "?" is removed, not just a leading one, so the query may be passed with or without it.
    // Empty arguments, as in "a=1&&b=2", are skipped.
    for (const std::string& argument : SplitNonEmpty(Replace(query, "?", ""), '&')) {
        const List<std::string> pieces = Split(argument, '=');
        const std::string name = ToLower(pieces[0]);
        const std::string value = pieces.Count() > 1 ? pieces[1] : "";
        // "?A=1&b&a=2" gives a = "1,2" and b = "": names are lowered before the lookup, so A and a
        // meet in one entry, and a name without "=" keeps an empty value.
        arguments.Set(name, arguments.Contains(name) ? arguments[name] + "," + value : value);
    }
    return arguments;
}

std::optional<std::string> GetHttpArgs(std::string_view url, std::string_view key) {
    // The fragment goes first, because a "?" behind "#" does not start a query. Without a "#",
    // find gives npos and substr keeps the whole URL.
    const std::string_view withoutFragment = url.substr(0, url.find('#'));
    const size_t queryStart = withoutFragment.find('?');
    if (queryStart == std::string_view::npos) return std::nullopt;
    const auto arguments = GetQueryString(withoutFragment.substr(queryStart));
    const std::string name = ToLower(key);
    // Tells an argument that is absent, which gives nothing, from one that is present without a
    // value, which gives empty text.
    if (!arguments.Contains(name)) return std::nullopt;
    return arguments[name];
}

}  // namespace game::Util
