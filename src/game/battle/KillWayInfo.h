#pragma once

#include "game/data/enums/CombatEnums.h"

namespace game {

/// One kind of kill that a death counts as.
class KillWayInfo : public Object {
public:
    // TODO(battle): the whole class.
    KillWay killWay{};
};

}  // namespace game
