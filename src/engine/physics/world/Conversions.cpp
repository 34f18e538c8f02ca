/*
 * Copies vectors and poses between the engine's types and Bullet's, changing neither axes nor
 * units.
 */
#include "engine/physics/world/Conversions.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Pose FromBullet(const btTransform& transform) {
    // Recomputed from the transform's matrix, so a pose sent through Bullet may return with its
    // quaternion negated, the same rotation.
    const btQuaternion turn = transform.getRotation();
    // `Quat` takes w first, `btQuaternion` last.
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace engine::physics
