#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Starts and tracks the tutorials.
class GuideSystem : public Singleton<GuideSystem> {
public:
    // TODO(guide): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    bool CheckGuideSuccess(int id) const { return false; }
    bool OnGuideComplete(int id) const { return false; }
    bool JudegeOnRunning(int id) const { return false; }
    void CheckPhysicalReturn() {}
    bool OnGameGuid() const { return false; }
};

}  // namespace game
