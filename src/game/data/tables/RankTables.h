#pragma once

#include "game/data/enums/PVPEnums.h"
#include "game/data/store/SqlData.h"
#include "game/data/tables/RewardTables.h"

namespace game {

/// A tier of the cup ladder. Rows ascend by cups.
struct RankData : SqlData {
    std::string name;  ///< Text key.
    RankEnum rank{};
    int level = 0;         ///< Its place within `rank`.
    PromotionType mode{};  ///< The series that leads out of it.
    int cup = 0;
    std::string icon;    ///< Sprite under "UI/Jibie/".
    float addition = 0;  ///< Extra share of a match's PVP gold.
    int headFrame = 0;   ///< Granted at the end of a season.
    int nextCup = 0;     ///< Cups that its holder starts the next season with; some row's `cup`.
    int baseReward = 0;  ///< PVP gold of a match.
    int maxCup = 0;
    int rankLevel = 0;  ///< Its running number.

    void Describe(Fields& fields) override;
    /// The name of its rank, whatever its level within it.
    std::string GetRankName() const;
};

/// A reward bracket of a PVP season's leaderboard.
struct RankListData : SqlData, BracketRewards {
    std::string rank;  ///< A place, or "from_to".
    int rankType = 0;  ///< 1 one place, 2 a range of places, 3 a band of percentiles.
    std::string name;  ///< Text key.
    int season = 0;
    int headFrame = 0;

    void Describe(Fields& fields) override;
};

/// A PVP season. It includes both its first and its last moment.
struct SeasonData : SqlData {
    std::string seasonName;
    DateTime seasonStart;
    DateTime seasonEnd;

    /// Continues a calendar in memory: 99 more seasons, each 30 days after the one before.
    static void ExtendCalendar(List<Ref<SeasonData>>& seasons);
    void Describe(Fields& fields) override;
};

/// A level of the battle pass.
struct CheckPassRewardData : SqlData {
    int CheckPassScore = 0;   ///< Points that it needs.
    std::string basalReward;  ///< Free track: "gold", "pvpGold" or "diamond". Gold doubles with each chapter.
    int basalNum = 0;
    std::string baseIcon;     ///< Sprite under "UI/Jibie/".
    std::string extraReward;  ///< Premium track, as is `extra2Reward`.
    int extraNum = 0;
    std::string extraIcon;
    std::string extra2Reward;
    int extra2Num = 0;
    std::string extra2Icon;
    int rewardType = 0;     ///< The reward set; the pass uses 1.
    int SpecialReward = 0;  ///< 1: highlighted.

    void Describe(Fields& fields) override;
};

/// A daily mission of the battle pass.
struct CheckPassMissionData : SqlData {
    int day = 0;           ///< Of the 15-day cycle.
    std::string describe;  ///< Text key; {0} takes the target.
    std::string describeNum;
    std::string info;       ///< "AnyChapterTask", "CompleteAllTask", "FreeAds" or "UpEquipment".
    std::string infoNum;    ///< Target count.
    std::string reward;     ///< Reward names joined by "_".
    std::string rewardNum;  ///< One amount per name.
    int missionMode = 0;    ///< The mission set; the pass uses 1.

    void Describe(Fields& fields) override;
};

}  // namespace game
