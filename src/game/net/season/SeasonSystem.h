#pragma once

#include "game/core/Singleton.h"
#include "game/net/season/ISeason.h"

namespace game {

struct PlayerSeasonData;

/// One PVP season.
class SeasonInfo : public Object {
public:
    DateTime endTime;

    // TODO(net): the whole class.
    explicit SeasonInfo(const PlayerSeasonData& data) {}
};

/// Follows the PVP seasons through the calendar `Table<SeasonData>()`, which the profile has extended.
class SeasonSystem : public Singleton<SeasonSystem> {
public:
    Ref<SeasonInfo> currentSeasonInfo;

    // TODO(net): the whole class.
    void AddISeason(const Ref<ISeason>& season) {}
};

}  // namespace game
