#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The privilege cards.
class PrivilegeCardSystem : public Singleton<PrivilegeCardSystem> {
public:
    // TODO(events): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
