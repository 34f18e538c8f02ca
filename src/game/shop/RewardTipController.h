#pragma once

#include "game/data/profile/IGoodObject.h"

namespace game {

/// The queue of pop-ups that show what the player has received.
class RewardTipController {
public:
    enum class RewardType {
        Coin,
        Diamond,
        Weapon,
        PVPGold,
        HeadFrame,
        ThanksGiving,
        CurrencyIntegral,
        CheckPassScore,
        talent,
        Pumpkin,
        Vigor,
        skillCard
    };

    struct RewardTipInfo {
        RewardType type = RewardType::Coin;
        int64_t count = 0;
        /// The head frame, weapon or role gold.
        Ref<IGoodObject> info;
        std::string speicalTitleText;
    };

    /// Only queues: the goods are the caller's to grant.
    static void AddReward(RewardTipInfo tip);
    /// Shows the queue window by window, then raises Event_PopRewardEnd.
    static void ShowRewardTip();
    static void ClearAllReward();
};

}  // namespace game
