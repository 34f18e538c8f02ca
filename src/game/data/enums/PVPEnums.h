#pragma once

#include "game/Prelude.h"

namespace game {

/// The activities, which score head shots, kills, hits and time alive.
ENUM(PVPActivityEnum, PVPActivityFirst = 1, PVPActivitySecond, PVPActivityThird, PVPActivityFourth);

/// The groups of tiers on the cup ladder.
ENUM(RankEnum, none, introduction, genin, ModerateTolerance, ValduLord, SuperTolerance, ExtremelyTolerant, Master);

/// The series that a promotion takes: best of three or of five.
ENUM(PromotionType, none, bo3, bo5);

ENUM(RankListEnum, DayRankList, WeekRankList);

}  // namespace game
