#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/data/enums/GVEEnums.h"
#include "game/data/tables/GVETables.h"

namespace game {

/// A monster's record in a defence battle.
struct GVEAIInfo : Object {
    // TODO(gve): the placement record, the route, the skills and the values read from the row.
    Ref<MagickaMonsterData> magickaMonsterData;
    GVEMonsterType monsterType = GVEMonsterType::Normal;
};

/// The base of every monster and boss of a defence battle.
class GVEAIBase : public HumanAttacker {
public:
    // TODO(gve): the record's set-up, the route, the hits under the defence's rules, the states, the strike and the
    // death; here is what the HUD's tips read.
    Ref<GVEAIInfo> gveAIInfo;
    /// The last hit struck the head.
    bool headShot = false;
    /// The last hit that was priced was a critical one.
    bool critical = false;

    using HumanAttacker::HumanAttacker;
};

}  // namespace game
