#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Holiday events.
class HolidaySystem : public Singleton<HolidaySystem> {
public:
    // TODO(events): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
