#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The day's rank tasks, which PVP matches fulfil.
class DayRankListTaskSystem : public Singleton<DayRankListTaskSystem> {
public:
    // TODO(pvp): the whole class.
    void Init(int64_t createdTime, const Json& tasks) {}
    int GetAllScore() const { return 0; }
};

}  // namespace game
