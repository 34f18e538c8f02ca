#pragma once

#include "game/Prelude.h"

namespace game {

/// The places of a body where a weapon is carried until it is drawn, named as the view's points.
ENUM(AIWeaponMountPoint, Waist, RealBackPoint, RightHandPoint, LeftHandPoint);

/// Where a weapon is carried, and its pose there.
struct AIWeaponMount {
    AIWeaponMountPoint point = AIWeaponMountPoint::RightHandPoint;
    Vec3 position{0};
    /// Euler degrees.
    Vec3 rotation{0};

    void Describe(Fields& fields);
};

}  // namespace game
