#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/RankTables.h"

namespace game {

/// The cup ladder.
class RankSystem : public Singleton<RankSystem> {
public:
    // TODO(activities): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    /// The tier of the player's cups.
    Ref<RankData> CurrentRankInfo() const { return New<RankData>(); }
};

}  // namespace game
