/*
 * Converts vectors and poses to and from Bullet's types, which must be complete wherever these are
 * called.
 */
#pragma once

#include "engine/physics/world/Shape.h"

class btTransform;
class btVector3;

namespace engine::physics {

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace engine::physics
