#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/base/Vector.h"

/// Arithmetic on numbers, vectors and rotations. Angles are in degrees, except for the functions of <cmath>.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// Numbers

template <Arithmetic A, Arithmetic B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}
template <Arithmetic A, Arithmetic B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a > b ? a : b;
}
template <Arithmetic T>
constexpr T Abs(T value) {
    return value < 0 ? -value : value;
}
/// The lower limit is tested first, so crossed limits are harmless.
template <Arithmetic T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : Min(value, high);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// Equal to about six significant digits.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// Follows `target` like a critically damped spring. Keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

/// Halves go to the even neighbour.
double Round(double value, int decimals = 0);
/// Halves go away from zero.
double RoundHalfAway(double value, int decimals = 0);
/// The conversions to int saturate, and give 0 for what is not a number.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(Round(value)); }
inline int RoundHalfAwayToInt(double value) { return TruncateToInt(std::round(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float SqrLength(Vec2 vector) { return Dot(vector, vector); }
inline float SqrLength(Vec3 vector) { return Dot(vector, vector); }
inline float Length(Vec2 vector) { return std::sqrt(SqrLength(vector)); }
inline float Length(Vec3 vector) { return std::sqrt(SqrLength(vector)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// The vector with its height dropped.
inline Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// Less than 1e-5 apart.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// Zero for a length of 1e-5 or less.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 Project(Vec3 vector, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
Vec3 Reflect(Vec3 direction, Vec3 unitNormal);

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Blends the direction along an arc and the length along a line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);
/// Turns a vector towards another's direction and keeps its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);

/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive from +x towards +y.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive in the sense of AngleAxis: about up, from forward towards right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest rotation that takes one direction to the other.
Quat FromTo(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
/// Exactly 0 for rotations that differ only by rounding.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace engine
