#pragma once

#include <optional>

#include "game/data/enums/RewardEnums.h"

namespace game {

/// What the server last said of a season's board.
struct BoardSize {
    /// The place that the server gives a player who is not on the board.
    static constexpr int kUnranked = -1;

    /// The lowest score that it ranks.
    int minCupOnline = 0;
    int totalUserCount = 0;

    /// From the members "mincup" and "total".
    static BoardSize Read(const Json& data) { return {data["mincup"].AsInt(), data["total"].AsInt()}; }
};

/// What a place earns at the end of a season.
struct LeaderRewardObj {
    CheakPassRewardType reward1{}, reward2{}, reward3{};
    int num1 = 0, num2 = 0, num3 = 0;
    /// 0 for none.
    int headFrame = 0;
};

/// The rewards of one season: the first hundred places have their own, the rest go by percentile.
class SeasonRewards {
public:
    static constexpr int kLastListedPlace = 100;

    /// `rows` are the season's `RankListData` or `MagickaRankRewardData`, in table order.
    template <class Row>
    explicit SeasonRewards(const List<Ref<Row>>& rows) {
        for (const Ref<Row>& row : rows) {
            LeaderRewardObj reward{Parse(row->reward1), Parse(row->reward2), Parse(row->reward3),
                                   row->num1,           row->num2,           row->num3};
            if constexpr (requires { row->headFrame; }) reward.headFrame = row->headFrame;
            Add(row->rankType, row->rank, reward);
        }
    }

    /// All `none` for a place that no row holds.
    LeaderRewardObj OfPlace(int place) const;
    std::optional<LeaderRewardObj> GetRewardFromPrecent(float percent) const;
    /// By place among the first hundred, else by percentile.
    std::optional<LeaderRewardObj> OfStanding(int place, float percent) const;

private:
    struct Band {
        float from;
        float to;
        LeaderRewardObj reward;
    };

    static CheakPassRewardType Parse(const std::string& name);
    void Add(int rankType, const std::string& rank, const LeaderRewardObj& reward);

    List<Band> places;
    List<Band> tiers;
};

/// A guess at where a score stands when the server does not say.
struct RankEstimate {
    /// 0 is the best, 1 the last.
    float percent = 0;
    int place = 0;

    /// On a running season's board, and on a finished one's.
    static RankEstimate Current(int score, BoardSize board);
    static RankEstimate Final(int score, BoardSize board);
    /// The share of players that is ahead of `score`, where `lowestRanked` (0 or -1 if unknown) just makes the board.
    static double ShareAhead(int score, int lowestRanked);
};

}  // namespace game
