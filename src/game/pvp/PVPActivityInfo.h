#pragma once

#include "game/data/tables/PVPTables.h"

namespace game {

/// One PVP activity.
class PVPActivityInfo : public Object {
public:
    // TODO(systems): the whole class.
    Ref<PVPActivityData> data;
};

}  // namespace game
