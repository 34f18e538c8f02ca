#pragma once

#include "game/core/util/RewardEntry.h"

namespace game {

struct RankData;

/// The player's state in one period of a ranked activity.
struct ChallengeSystem_Player {
    /// -1 when the server gives no place.
    int rank = 0;
    /// As the server last confirmed it.
    int score = 0;
    /// The group that the player is ranked in.
    std::string team;
    /// The period's start in Unix seconds, and its end in local time.
    int64_t createdTime = 0;
    DateTime end_time;

    static ChallengeSystem_Player Read(const Json& data, int endHours);
};

/// The rewards of a row or of a claim.
struct ChallengeActivityRewardInfo {
    List<RewardEntry> rewardDir;

    /// From the members "reward1", "num1" and so on; null has none.
    static ChallengeActivityRewardInfo Read(const Json& data, int slots = 3);
    /// With each talent reward split among the roles that get it.
    List<RewardEntry> Expanded() const;
    /// Grants them and queues the window that shows them, under the text key `title`.
    void GetReward(const std::string& title) const;
};

/// The rewards of a place or a range of places.
struct RankListRewardMode {
    /// "1" for one place, "2" for a range; any other covers none.
    std::string rankType;
    int firstPlace = 0;
    int lastPlace = -1;
    ChallengeActivityRewardInfo rewards;

    static RankListRewardMode Read(const Json& data);
    bool CheckIndex(int index) const { return firstPlace <= index && index <= lastPlace; }
};

/// A row of a shown list.
struct RankListPlayerInfo {
    std::string name;
    /// The place shown.
    int index = 0;
    int score = 0;
    bool isPlayer = false;
    bool robot = false;
    /// A portrait's icon.
    std::string head;
    ChallengeActivityRewardInfo rewardInfo;
    Ref<RankData> rankInfo;

    static RankListPlayerInfo Read(const Json& entry, int place);
    /// The player's row, for a list that does not hold it.
    static RankListPlayerInfo SetPlayerSelfData(int index, int score, ChallengeActivityRewardInfo rewards);
    /// The player's own row follows their present name.
    std::string Name() const;
};

/// A score chest of the weekly list.
struct WeekRankListChestInfo {
    int Order = 0;
    int ScoreDemand = 0;
    ChallengeActivityRewardInfo rewards;

    static WeekRankListChestInfo Read(const Json& data);
    List<RewardEntry> GetRewardInfo() const { return rewards.Expanded(); }
};

/// The banner of the weekly list.
struct WeekRankListPictureConfig {
    std::string picture;
    /// A second picture; "0" for none.
    std::string property;
    Color color;

    static WeekRankListPictureConfig Read(const Json& data);
};

}  // namespace game
