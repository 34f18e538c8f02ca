#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The skill that now and then makes a shot kill outright.
class CriticalStrikeSkill : public Object {
public:
    // TODO(rogue): the whole class.
    static inline BattleStatic<bool> isSuccess{false};
};

}  // namespace game
