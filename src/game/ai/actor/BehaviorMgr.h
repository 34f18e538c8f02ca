#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Loads the enemies' behaviour trees.
class BehaviorMgr : public Singleton<BehaviorMgr> {
public:
    // TODO(ai): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
