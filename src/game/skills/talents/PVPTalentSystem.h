#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/TalentEnums.h"

namespace game {

/// The PVP talents of one role.
class PVPTalentRoleInfo : public Object {
public:
    // TODO(pvp): the whole class.
    float GetTalentValue(TalentType type) const { return 0; }
};

/// The PVP talents of all roles.
class PVPTalentSystem : public Singleton<PVPTalentSystem> {
public:
    // TODO(pvp): the whole class.
    OrderedMap<int, Ref<PVPTalentRoleInfo>> pvpTalentRoleDic;

    float GetAllTalentValue(TalentType type) const { return 0; }
    bool ShowRed() const { return false; }
};

}  // namespace game
