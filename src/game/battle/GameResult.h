#pragma once

#include "game/data/enums/CampaignEnums.h"

namespace game {

/// What a won mission pays.
class GameResult : public Object {
public:
    const ModeType type;
    const bool IsVIP;
    const bool FirstCompleteMission;
    const int exp;
    int SkillCardPacks;
    int64_t MissionReward;
    int64_t HeadShotReward = 0;
    /// Worked out for everybody, so that it can be shown, but paid only to a VIP.
    int64_t VIPReward = 0;

    GameResult(int64_t MissionReward, ModeType type, int exp, bool isFirstComplete, int skillCardPacks);

    int64_t TotalReward() const;
    bool IsLandDailyChallenge() const;
    // These are 0 outside a beach landing.
    static int64_t DailyLandReward();
    static int64_t LandFailure();
    /// The packs still to be won today; on the hard difficulty that includes the easy one's.
    static int DailySkillCard();

    void EarnGoldReward() const;
    /// The gold and the experience.
    void EarnTotalReward() const;
    static void EarnFailureGoldReward();
};

}  // namespace game
