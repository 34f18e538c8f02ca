/*
 * Compares the mission with one fixed ID and calls `SkipAPPMarket` only on a match.
 */
#include "game/core/device/RateSystem.h"

#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"

namespace game::RateSystem {

void TryRate(int missionID) {
    constexpr int kRatingMission = 200101;
    if (missionID == kRatingMission) SDKMgr::Instance().MyCommon->SkipAPPMarket();
}

}  // namespace game::RateSystem
