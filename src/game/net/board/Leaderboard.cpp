/*
 * Sorts a season's reward rows into bands of places and bands of percentiles, and estimates where
 * a score stands on a board. The estimate puts the score through a polynomial from the constants
 * table to get the share of players ahead, then scales that share by the number of players to get
 * a place. The percentile it yields is what the percentile bands are searched with.
 */
#include "game/net/board/Leaderboard.h"

#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"

namespace game {
namespace {

constexpr int kPercentileType = 3;
/// The curve's input for a score that just makes the board.
constexpr double kCurveEnd = 300;

int DefaultLowestRanked() { return Util::ToInt(Constant::Of(ConstantGroup::PVPCups)->value1); }

const Constant& Curve() { return *Constant::Of(ConstantGroup::BreakLevelsAndRankCurve); }

}  // namespace

CheakPassRewardType SeasonRewards::Parse(const std::string& name) { return Util::ToEnum<CheakPassRewardType>(name); }

void SeasonRewards::Add(int rankType, const std::string& rank, const LeaderRewardObj& reward) {
    // A row with a single number has the same first and last bound, and so covers one place.
    const List<float> bounds = Util::ToFloatArray(rank);
    (rankType == kPercentileType ? tiers : places).Add({bounds.First(), bounds.Last(), reward});
}

LeaderRewardObj SeasonRewards::OfPlace(int place) const {
    const auto number = static_cast<float>(place);
    return places.Find([&](const Band& band) { return band.from <= number && number <= band.to; }).reward;
}

std::optional<LeaderRewardObj> SeasonRewards::GetRewardFromPrecent(float percent) const {
    // The upper bound is excluded, unlike that of a place, so adjoining tiers can share a limit:
    // with 0.1 to 0.2 and 0.2 to 0.5, 0.2 falls in the second.
    const int tier = tiers.FindIndex([&](const Band& band) { return band.from <= percent && percent < band.to; });
    return tier < 0 ? std::nullopt : std::optional(tiers[tier].reward);
}

std::optional<LeaderRewardObj> SeasonRewards::OfStanding(int place, float percent) const {
    return place >= 1 && place <= kLastListedPlace ? OfPlace(place) : GetRewardFromPrecent(percent);
}

double RankEstimate::ShareAhead(int score, int lowestRanked) {
    const int reference = lowestRanked == 0 || lowestRanked == -1 ? DefaultLowestRanked() : lowestRanked;
    // Scales the score so that the reference lands on 300, and caps it there: against 1000, a
    // score of 500 gives 150 and one of 2000 gives 300.
    const double x = std::min(static_cast<double>(score) / reference * kCurveEnd, kCurveEnd);
    double shareBehind = 0;
    // Horner's scheme, highest power first: "2_3_4" means 2x² + 3x + 4.
    for (const std::string& coefficient : Split(Curve().value5, '_'))
        shareBehind = shareBehind * x + ParseDouble(coefficient);
    return 1 - shareBehind;
}

RankEstimate RankEstimate::Current(int score, BoardSize board) {
    // A running board's lowest score is raised to the default when below it, which also covers 0
    // and -1.
    return Final(score, {std::max(board.minCupOnline, DefaultLowestRanked()), board.totalUserCount});
}

RankEstimate RankEstimate::Final(int score, BoardSize board) {
    const double share = ShareAhead(score, board.minCupOnline);
    // With a share of 0.25, 2000 players and an offset of 100, the place is 600.
    return {static_cast<float>(share), TruncateToInt(share * board.totalUserCount + Util::ToInt(Curve().value6))};
}

}  // namespace game
