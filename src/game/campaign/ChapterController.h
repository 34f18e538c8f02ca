#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The campaign's chapters, modes and missions.
class ChapterController : public Singleton<ChapterController> {
public:
    // TODO(campaign): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
