#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The five-day sign-in.
class NewSignSystem : public Singleton<NewSignSystem> {
public:
    // TODO(events): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
