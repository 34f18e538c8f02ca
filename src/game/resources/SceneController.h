#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Loads and switches scenes.
class SceneController : public Singleton<SceneController> {
public:
    // TODO(resources): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
