#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Compares the content version with the server's at start-up.
class VersionManager : public Singleton<VersionManager> {
public:
    // TODO(resources): the whole class.
    bool isOverride = false;
    std::string beforeVersion;

    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
