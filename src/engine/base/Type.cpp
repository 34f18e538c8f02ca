/*
 * Converts basic values between C++ and JSON, one Codec for each type. Plain values lean on the
 * conversions of Json itself, while vectors and rotations share a pair of helpers that write axes
 * by name and read them by name or position.
 */
#include "engine/base/Type.h"

#include <fmt/core.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

// The order is that of the vector's indices. Writing and reading both use these names, so changing
// one makes JSON written before unreadable for that axis.
constexpr const char* kAxes[] = {"x", "y", "z", "w"};

template <class Vector>
Json WriteAxes(const Vector& vector) {
    Json json = Json::Object();
    for (int axis = 0; axis < Vector::length(); ++axis) json.Set(kAxes[axis], vector[axis]);
    return json;
}

template <class Vector>
Vector ReadAxes(const Json& json) {
    if (json.IsNumber()) return Vector(json.AsFloat());
    // An object is not held to the number of axes, so {"y": 2} passes, whereas a list of two
    // numbers for a Vec3 throws.
    if (!json.IsObject() && json.Count() != Vector::length()) {
        throw Error(fmt::format("expected {} numbers but found {}", Vector::length(), json.Dump()));
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (const Json* number = json.IsArray() ? &json[axis] : json.Find(kAxes[axis]))
            vector[axis] = number->AsFloat();
    }
    return vector;
}

}  // namespace

Json Codec<bool>::Write(const bool& value) { return value; }
bool Codec<bool>::Read(const Json& json) { return json.AsBool(); }
Json Codec<int>::Write(const int& value) { return value; }
int Codec<int>::Read(const Json& json) { return json.AsInt(); }
Json Codec<int64_t>::Write(const int64_t& value) { return value; }
int64_t Codec<int64_t>::Read(const Json& json) { return json.AsInt64(); }
Json Codec<float>::Write(const float& value) { return value; }
float Codec<float>::Read(const Json& json) { return json.AsFloat(); }
Json Codec<double>::Write(const double& value) { return value; }
double Codec<double>::Read(const Json& json) { return json.AsDouble(); }
Json Codec<Json>::Write(const Json& value) { return value; }
Json Codec<Json>::Read(const Json& json) { return json; }

Json Codec<std::string>::Write(const std::string& value) { return value; }
std::string Codec<std::string>::Read(const Json& json) {
    // Null reads as an empty text, and a bare number or bool is taken as its text rather than
    // refused.
    if (json.IsNull()) return {};
    return json.IsNumber() || json.IsBool() ? json.ToText() : json.AsString();
}

Json Codec<Vec2>::Write(const Vec2& value) { return WriteAxes(value); }
Vec2 Codec<Vec2>::Read(const Json& json) { return ReadAxes<Vec2>(json); }
Json Codec<Vec3>::Write(const Vec3& value) { return WriteAxes(value); }
Vec3 Codec<Vec3>::Read(const Json& json) { return ReadAxes<Vec3>(json); }
Json Codec<Vec4>::Write(const Vec4& value) { return WriteAxes(value); }
Vec4 Codec<Vec4>::Read(const Json& json) { return ReadAxes<Vec4>(json); }

Json Codec<Quat>::Write(const Quat& value) { return WriteAxes(Vec4(value.x, value.y, value.z, value.w)); }
Quat Codec<Quat>::Read(const Json& json) {
    // Four parts are a quaternion, which is the form that Write gives. Anything else is read as
    // three Euler angles, so a single number sets all three.
    if (json.Count() != 4) return FromEuler(ReadAxes<Vec3>(json));
    const auto parts = ReadAxes<Vec4>(json);
    // The constructor takes w first, while the JSON has it last.
    return {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace engine
