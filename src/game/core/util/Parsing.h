#pragma once

#include <array>

#include "game/Prelude.h"

/// Reads and writes the values that tables, layouts and preferences keep as text. Unless a function says that it
/// throws, malformed text gives a neutral value.
namespace game::Util {

int ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
/// Only the word "true", in any case, is true.
bool ToBool(std::string_view text);
inline bool ToBool(int value) { return value != 0; }
DateTime ToDateTime(std::string_view text);

/// Takes a member's name in any case, or a number, which need not name a member.
template <NamedEnum E>
E ToEnum(std::string_view text) {
    return TryParseEnum<E>(Trim(text)).value_or(E{});
}

/// Missing components are 0 and further ones are ignored.
Vec4 ToVector(std::string_view text, char separator = '_');
/// Empty text is white; missing channels are 1.
Color ToColor(std::string_view text, char separator = '_');
/// Reads x, y, z and w. Text with fewer parts is no rotation.
Quat ToQuaternion(std::string_view text, char separator = '_');
/// One number per part, so empty text gives one 0.
List<float> ToFloatArray(std::string_view text, char separator = '_');
/// Reads "x,y,z", and throws when it cannot.
Vec3 Vector3Parse(std::string_view text);

/// A placement as layouts write it: rows of position, Euler angles and scale. It is not a linear transform.
using PointMatrix = std::array<Vec4, 4>;

PointMatrix ToMatrix4x4(std::string_view text, char rowSeparator = '#', char separator = '_');
/// The entity's placement in the world.
PointMatrix ToMatrix4x4(const Ref<Entity>& entity);
inline Vec3 ToPostion(const PointMatrix& matrix) { return Vec3(matrix[0]); }
inline Vec3 ToRotation(const PointMatrix& matrix) { return Vec3(matrix[1]); }
inline Vec3 ToLocalscale(const PointMatrix& matrix) { return Vec3(matrix[2]); }

std::string ToDataString(Vec2 vector, char separator = '_');
std::string ToDataString(Vec3 vector, char separator = '_');
std::string ToDataString(Vec4 vector, char separator = '_');
std::string ToDataString(Color color, char separator = '_');
std::string ToDatestring(Quat rotation, char separator = '_');
/// Writes the three rows that have a meaning.
std::string ToDataString(const PointMatrix& matrix, char rowSeparator = '#', char separator = '_');

/// The arguments of a URL's query, by names in lower case. Values stay percent-encoded, and those of a name that
/// comes twice are joined by ",".
OrderedMap<std::string, std::string> GetQueryString(std::string_view query);
/// One argument of a URL, whatever the case of its name.
std::optional<std::string> GetHttpArgs(std::string_view url, std::string_view key);

}  // namespace game::Util
