#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The tasks of a player's first week.
class NewbieTaskController : public Singleton<NewbieTaskController> {
public:
    // TODO(activities): the whole class.
    bool HaveNewUnlockTask = false;
    bool CanEnterNewbieTask() const { return false; }
    bool CanReceiveReward() const { return false; }
    bool IsFinalTaskCompleted() const { return false; }
    bool HaveStartTask() const { return false; }
    bool IsFirstDayUnlocked() const { return true; }
};

}  // namespace game
