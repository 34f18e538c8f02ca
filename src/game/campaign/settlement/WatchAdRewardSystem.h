#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The rewards for watching an ad after a mission.
class WatchAdRewardSystem : public Singleton<WatchAdRewardSystem> {
public:
    // TODO(hud): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void OnChapterChange() {}
};

}  // namespace game
