/*
 * Builds the default role function here, as the header only forward-declares its types.
 */
#include "game/battle/IBattle.h"

#include "game/player/PlayerRoleFunc.h"
#include "game/player/Role.h"

namespace game {

Ref<PlayerRoleFuncBase> IBattle::MakeRoleFunc(Role& role) const { return New<PVEPlayerRoleFunc>(&role); }

}  // namespace game
