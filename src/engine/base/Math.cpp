/*
 * Implements the arithmetic on numbers, vectors and rotations that is too long to be inline.
 * Templates in the unnamed namespace hold the logic shared by several value types, and the public
 * overloads forward to them. Angle functions build on `Repeat` through `DeltaAngle`, while turning
 * a vector combines `Angle`, `TurningAxis` and `AngleAxis`. Nothing is stored between calls;
 * smoothing keeps its state in the caller's velocity.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kSameRotationDot = 0.999999f;
constexpr Quat kNoRotation{1, 0, 0, 0};

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = Length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

template <class Vector>
Vector Stepped(Vector current, Vector target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for zero keeps a negative step, which moves away from the target, from dividing by
    // zero.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

// Solves the critically damped spring exactly over the step, so a large step cannot overshoot
// through integration error. From 0 to 10 at rest, with smoothing 1 and a step of 0.5, frequency
// is 2, decay 0.368, and offset and drift are both -10: the result is 10 - 20 * 0.368 = 2.64 and
// velocity becomes 7.36.
template <class Value>
Value Damped(Value current, Value target, Value& velocity, float smoothSeconds, float deltaSeconds) {
    constexpr float kShortestSmoothing = 1e-4f;
    const float frequency = 2 / Max(smoothSeconds, kShortestSmoothing);
    const float decay = std::exp(-frequency * deltaSeconds);
    const Value offset = current - target;
    const Value drift = (velocity + offset * frequency) * deltaSeconds;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

/// An axis at right angles to both directions, also when they lie on one line.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    for (const Vec3& other : {Normalized(to), Vec3(1, 0, 0)}) {
        const Vec3 axis = Cross(start, other);
        if (Length(axis) > kTinyLength) return axis;
    }
    // Reached when `from` lies along x or is close to zero; y is at right angles to x.
    return {0, 1, 0};
}

}  // namespace

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    // The comparison is strict, so without the least tolerance two zeros would count as different.
    return Abs(b - a) < Max(kRelativeTolerance * Max(Abs(a), Abs(b)), kLeastTolerance);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return Abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Damped(current, target, velocity, smoothSeconds, deltaSeconds);
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
    // that would leave the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// Rises and falls over a period of twice the length: with length 3, a value of 4 gives 3 - |4 - 3|
// = 2.
float PingPong(float value, float length) { return length - Abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return Abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Relies on the default rounding mode for halves to go to even: 2.5 gives 2, where
    // `RoundHalfAway` gives 3.
    return std::nearbyint(value * scale) / scale;
}

double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast, since converting an out-of-range double to int is undefined.
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < kTinyLength; }
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kTinyLength; }
Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }
Vec2 ClampLength(Vec2 vector, float maxLength) { return Shortened(vector, maxLength); }
Vec3 ClampLength(Vec3 vector, float maxLength) { return Shortened(vector, maxLength); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return Stepped(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return Stepped(current, target, maxStep); }

Vec3 Project(Vec3 vector, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit * Dot(vector, unit);
}

// A normal too short to normalize projects to zero, which leaves the vector unchanged.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }

Vec3 Reflect(Vec3 direction, Vec3 unitNormal) { return direction - unitNormal * (2 * Dot(direction, unitNormal)); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // Vectors this short have no usable direction to turn, so they are blended in a straight line.
    if (Length(from) <= kTinyLength || Length(to) <= kTinyLength) return Lerp(from, to, t);
    const Vec3 direction = RotateTowards(Normalized(from), to, Angle(from, to) * Clamp01(t));
    return direction * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Damped(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees) {
    // The smaller angle stops the turn at the target's direction. For opposite vectors
    // `TurningAxis` still supplies an axis.
    return AngleAxis(Min(maxDegrees, Angle(current, target)), TurningAxis(current, target)) * current;
}

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from, 0), Vec3(to, 0)); }

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) == 0 || SqrLength(to) == 0) return 0;
    // Unlike the arc cosine, this stays accurate near 0 and 180 degrees.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0), Vec3(to, 0), Vec3(0, 0, 1)); }

// A zero dot product counts as positive, so opposite vectors give 180, not -180.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = Length(axis);
    return length > 0 ? glm::angleAxis(degrees * kDegToRad, axis / length) : kNoRotation;
}

Quat FromTo(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

// The conjugate is the inverse only for unit quaternions.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value.
    const float dot = Abs(glm::dot(a, b));
    // The threshold makes rotations within about 0.16 degrees count as equal, and keeps a dot
    // rounded above 1 out of `acos`, which would return NaN.
    return dot > kSameRotationDot ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` when the dot is negative takes the shorter way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // An angle of 0 returns the target before the division, even for a negative limit.
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace engine
