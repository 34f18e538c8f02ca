#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Loads the enemies' animator controllers.
class AnimatorControllerMgr : public Singleton<AnimatorControllerMgr> {
public:
    // TODO(ai): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
