#include "engine/base/Vector.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kNegligibleLength = 1e-5f;

float WrapDegrees(double radians) {
    // Rounding noise just below zero must read as 0, not as 359.99999.
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

/// The sine and cosine of a zero are the zero itself, with its sign, and 1, as the library gives them; a figure's bones
/// mostly turn about one axis, so most of their angles are zeros.
void SineAndCosine(float angle, float& sine, float& cosine) {
    if (angle == 0) {
        sine = angle;
        cosine = 1;
    } else {
        sincosf(angle, &sine, &cosine);
    }
}

}  // namespace

// The product of the turns about y, x and z in that order, written out: each turn's quaternion is mostly zeros, and
// animating a crowd converts every bone's angles each frame. The terms left out are products with zero, so the result
// is that of the full product; one sine-and-cosine call per angle gives what the two calls give.
Quat FromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    Vec3 sine(0), cosine(0);
    SineAndCosine(half.y, sine.y, cosine.y);
    SineAndCosine(half.x, sine.x, cosine.x);
    SineAndCosine(half.z, sine.z, cosine.z);
    return FromHalfAngleSines(sine, cosine);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kVertical = 0.9999999;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinePitch = glm::clamp(-axes[2].y, -1.0, 1.0);
    // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
    if (std::abs(sinePitch) > kVertical) {
        return {sinePitch > 0 ? 90.0f : 270.0f, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    return {WrapDegrees(std::asin(sinePitch)), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) <= kNegligibleLength) return {};
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    if (glm::length(right) <= kNegligibleLength) {
        right = std::abs(forward.x) < 0.9f ? kRight - forward * forward.x : glm::cross(kUp, forward);
    }
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace engine
