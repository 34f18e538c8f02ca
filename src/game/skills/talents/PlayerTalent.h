#pragma once

#include "game/data/enums/TalentEnums.h"

namespace game {

/// The talents that the player owns.
class PlayerTalent : public Object {
public:
    // TODO(skills): the whole class. The profile makes it with New<PlayerTalent>(), once its row is loaded.
    bool CheckTalent(TalentName name) const { return false; }
    int OwnLatentsCount() const { return 0; }
};

}  // namespace game
