#pragma once

#include <optional>

#include "game/data/profile/IGoodObject.h"

namespace game {

class PurchaseItemInfo;
struct FileData;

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

    /// Made from a type, a count and either a goods object or a title key; or by one of the builders below.
    struct RewardTipInfo {
        RewardType type = RewardType::Coin;
        int64_t count = 0;
        /// The head frame, weapon or role gold.
        Ref<IGoodObject> info;
        /// The window's title key; empty for the usual one.
        std::string speicalTitleText;

        /// The tip of an offer's line, of the kind that its good shows as, with that count.
        static RewardTipInfo Of(const PurchaseItemInfo& line, int64_t count);
        /// The same for the line's count times the offer's factor, truncated, with the bonus fraction `percent` more,
        /// halves to even.
        static RewardTipInfo Of(const PurchaseItemInfo& line, float SpecialDisCount, float percent);
        /// A collectible file's award: diamonds for a diamond award, gold for any other.
        static RewardTipInfo Of(const FileData& file);
    };

    /// The kind of tip that shows a good: nothing for one that tips do not show.
    static std::optional<RewardType> TypeOf(const IGoodObject& good);

    /// Only queues: the goods are the caller's to grant.
    static void AddReward(RewardTipInfo tip);
    /// Shows the queue window by window, then raises Event_PopRewardEnd.
    static void ShowRewardTip();
    static void ClearAllReward();
};

}  // namespace game
