#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The bar of roguelike skills over the HUD, whose pop-ups cover the battle's controls.
class RougelikeSkillUI : public Object {
public:
    // TODO(rogue): the bar and its pop-ups; here is only whether one is open.
    static inline BattleStatic<bool> isOpenPop{false};
};

}  // namespace game
