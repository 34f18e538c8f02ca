#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The battle pass.
class CheckPassActivitySystem : public Singleton<CheckPassActivitySystem> {
public:
    // TODO(activities): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void RefTaskInfo(const std::string& task) {}
};

}  // namespace game
