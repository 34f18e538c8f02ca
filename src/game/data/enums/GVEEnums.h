#pragma once

#include "game/Prelude.h"

namespace game {

/// The difficulties: bronze, silver, gold, platinum and diamond.
ENUM(GVELevelMode, none, qingtong, baiyin, huangjin, baijin, zuanshi);

ENUM(GVEMonsterType, Normal, Elite, Boss);

/// The two trees of a defender's fight with its weapon.
ENUM(GVEBehaviorType, Search, Attack);

/// The slot that a magicka is equipped in.
ENUM(MagickaEquipEnum, none, First, Second, Third, Fourth, Fifth);

}  // namespace game
