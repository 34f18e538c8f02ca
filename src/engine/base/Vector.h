#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Left-handed, y up, +z forward. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Degrees, applied around z, then x, then y. Positive x looks down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// `FromEuler` from the sines and cosines of the half angles about x, y and z, composed in the same operations, for
/// callers that already know some of them.
inline Quat FromHalfAngleSines(Vec3 sine, Vec3 cosine) {
    const float w = cosine.y * cosine.x;
    const float x = cosine.y * sine.x;
    const float y = sine.y * cosine.x;
    const float z = -(sine.y * sine.x);
    return {w * cosine.z - z * sine.z, x * cosine.z + y * sine.z, y * cosine.z - x * sine.z, w * sine.z + z * cosine.z};
}
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
