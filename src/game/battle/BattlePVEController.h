#pragma once

#include "game/Prelude.h"

namespace game {

class Mission;

/// Runs a campaign battle.
class BattlePVEController : public Object {
public:
    // TODO(battle): the whole class.
    Ref<Mission> m_mission;
};

}  // namespace game
