#pragma once

#include "game/core/Singleton.h"
#include "game/data/tables/RankTables.h"
#include "game/net/board/Leaderboard.h"

namespace game {

/// A row of a season's rank list. GVE rows have no tier.
struct LeaderInfo {
    std::string name;
    /// A portrait's icon.
    std::string head;
    /// Cups, or souls.
    int cup = 0;
    /// Its position, from 0.
    int index = 0;
    int rankLevel = 0;
    /// What to show in place of the position, if anything.
    std::string index_array;
    int seasonid = 0;
    Ref<RankData> rankInfo;

    /// The rows of an array from the server.
    static List<LeaderInfo> ReadList(const Json& entries, int season);
    void Describe(Fields& fields) { FIELDS(name, head, cup, index, rankLevel, index_array, seasonid, rankInfo); }
};

/// The player's place on the PVP board, and what it earns.
class LeaderSystem : public Singleton<LeaderSystem> {
public:
    float rankPercent = 0;
    /// In the season that is being settled; -1 while unknown.
    int rankOnSeasonEnd = -1;
    float rankPercentOnSeasonEnd = 0;

    /// The place in the running season. It is saved with the profile.
    static int Rank();
    static void SetRank(int place);
    static LeaderInfo SelfInfo();

    /// These estimate the place, store it and return the percentile.
    float SetRankPercent();
    float SetRankPercentLastSeason();

    /// A season without rows of its own has those of the table's last.
    static SeasonRewards RewardsOf(int season);
    static LeaderRewardObj GetLeaderRewardObj(int season, int place) { return RewardsOf(season).OfPlace(place); }
    std::optional<LeaderRewardObj> GetSelfReward();
    std::optional<LeaderRewardObj> GetSelfRewardOnSeasonEnd();
};

/// The same for the GVE board, where the score is souls and the place is not kept.
class GVELeaderSystem : public Singleton<GVELeaderSystem> {
public:
    float rankPercent = 0;
    int rankOnSeasonEnd = -1;
    float rankPercentOnSeasonEnd = 0;

    static LeaderInfo SelfInfo();
    float SetRankPercent();
    float SetRankPercentLastSeason();

    /// The reward set of the player's stored season; the sets take turns. 0 when no row covers the season.
    static int GetRewardID();
    static SeasonRewards Rewards();
    static LeaderRewardObj GetGVELeaderRewardObj(int place) { return Rewards().OfPlace(place); }
    std::optional<LeaderRewardObj> GetSelfReward() { return Rewards().GetRewardFromPrecent(SetRankPercent()); }
    std::optional<LeaderRewardObj> GetSelfRewardOnSeasonEnd();
};

}  // namespace game
