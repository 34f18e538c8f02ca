#pragma once

#include "game/Prelude.h"

namespace game {

/// The skill that now and then makes a shot kill outright.
class CriticalStrikeSkill : public Object {
public:
    // TODO(rogue): the whole class.
    static inline bool isSuccess = false;
};

}  // namespace game
