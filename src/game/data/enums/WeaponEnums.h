/*
 * Numbers the kinds of weapon and the parts of one.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

// The number 2 is unused: Hidden is 3 and HandArch 4.
ENUM(WeaponType, None, CompositeArch, Hidden = 3, HandArch, Special, knife);

ENUM(WeaponPartName, Rest = 1, Arrow, Body, String, Sight, Quiver, Muffler, None);

}  // namespace game
