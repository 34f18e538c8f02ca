#pragma once

#include "game/data/enums/CampaignEnums.h"

namespace game {

/// What a won mission pays.
class GameResult : public Object {
public:
    // TODO(battle): the bonuses and the paying.
    int64_t MissionReward;
    bool FirstCompleteMission;

    GameResult(int64_t MissionReward, ModeType type, int exp, bool isFirstComplete, int skillCardPacks)
        : MissionReward(MissionReward), FirstCompleteMission(isFirstComplete) {}
    float TotalReward() const { return static_cast<float>(MissionReward); }
};

}  // namespace game
