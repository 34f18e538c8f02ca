#pragma once

#include "game/Prelude.h"

namespace game {

/// The figure that stands for the player on the menu screens.
ENUM(UIplayerName, player_UI, player_UI_PVP, player_UI_GVE);

/// The period of a subscription.
ENUM(VipMode, NoSelect, Week, Month, Year);
using VipPlusMode = VipMode;

ENUM(SubscribeGoodsType, vip, vipPlus);

/// The mode whose battle earned PVP experience.
ENUM(AddMode, PVP, GVE);

}  // namespace game
