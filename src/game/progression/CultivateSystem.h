#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Holds the systems by which the player grows stronger.
class CultivateSystem : public Singleton<CultivateSystem> {
public:
    // TODO(progression): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
