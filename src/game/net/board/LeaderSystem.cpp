/*
 * Turns the server's lists into rows and works out where the player stands on the PVP and GVE
 * boards. Both systems feed a score and a board's size into the same estimate, keep the percentile
 * and look the reward up by place or percentile. The season-end getters estimate first while the
 * stored place is unknown, so callers need not prepare anything. PVP writes the running place to
 * the profile; GVE drops it and keeps the percentile.
 */
#include "game/net/board/LeaderSystem.h"

#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/net/GVEServer.h"
#include "game/net/PVPServer.h"
#include "game/net/ServerApi.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/RankSystem.h"

namespace game {
namespace {

// 0 counts as unknown along with -1, so an estimate that comes out as 0 is made anew on the next
// request.
bool IsUnknownPlace(int place) { return place == 0 || place == BoardSize::kUnranked; }

LeaderInfo OwnRow(int score) {
    return {.name = Player::player->data->nickName, .head = Player::player->data->HeadImage, .cup = score};
}

}  // namespace

List<LeaderInfo> LeaderInfo::ReadList(const Json& entries, int season) {
    List<LeaderInfo> rows;
    for (const Json& entry : entries.Items()) {
        const int level = entry.Has("level") ? entry["level"].AsInt() : 0;
        // `head` arrives as a portrait id in text and is stored as an icon. `rows.Count()` is read
        // before the row is added, so the first row gets index 0.
        rows.Add({entry["name"].ToText(), ServerApi::HeadIcon(Util::ToInt(entry["head"].ToText())),
                  entry["cup"].AsInt(), rows.Count(), level, "", season,
                  RankSystem::Instance().GetRankInfoByRankLevel(level)});
    }
    return rows;
}

int LeaderSystem::Rank() { return Player::player->data->rank; }

void LeaderSystem::SetRank(int place) { Player::player->Write(&PlayerData::rank, place); }

LeaderInfo LeaderSystem::SelfInfo() {
    LeaderInfo row = OwnRow(Player::player->data->cup);
    row.index = Rank();
    row.rankInfo = RankSystem::Instance().CurrentRankInfo();
    row.rankLevel = row.rankInfo->rankLevel;
    return row;
}

// The season-end percentile takes the same value, while `rankOnSeasonEnd` is left as it was.
float LeaderSystem::SetRankPercent() {
    const RankEstimate estimate = RankEstimate::Current(Player::player->data->cup, PVPServer::Instance().board);
    SetRank(estimate.place);
    return rankPercent = rankPercentOnSeasonEnd = estimate.percent;
}

float LeaderSystem::SetRankPercentLastSeason() {
    const RankEstimate estimate = RankEstimate::Final(Player::player->data->cup, PVPServer::Instance().lastSeasonBoard);
    // Just the season-end pair changes here; the running place in the profile stays.
    rankOnSeasonEnd = estimate.place;
    return rankPercentOnSeasonEnd = estimate.percent;
}

SeasonRewards LeaderSystem::RewardsOf(int season) { return SeasonRewards(Util::GetRankList(season)); }

std::optional<LeaderRewardObj> LeaderSystem::GetSelfReward() {
    // Saved places count from 1, so anything lower means none is known yet; the estimate then
    // fills both the place and the percentile used below.
    if (Rank() < 1) SetRankPercent();
    return RewardsOf(SeasonSystem::Instance().currentSeasonInfo->id).OfStanding(Rank(), rankPercent);
}

std::optional<LeaderRewardObj> LeaderSystem::GetSelfRewardOnSeasonEnd() {
    if (IsUnknownPlace(rankOnSeasonEnd)) SetRankPercentLastSeason();
    // Until the gift is collected, the player's season is still the one that ended.
    return RewardsOf(SeasonSystem::Instance().currentSeasonInfo->id)
        .OfStanding(rankOnSeasonEnd, rankPercentOnSeasonEnd);
}

LeaderInfo GVELeaderSystem::SelfInfo() { return OwnRow(Player::player->GVE_Soul()); }

float GVELeaderSystem::SetRankPercent() {
    return rankPercent = rankPercentOnSeasonEnd =
               RankEstimate::Current(Player::player->GVE_Soul(), GVEServer::Instance().board).percent;
}

float GVELeaderSystem::SetRankPercentLastSeason() {
    const GVEServer& server = GVEServer::Instance();
    // Souls recorded at the season's end take precedence; the present total stands in when none
    // were recorded.
    const RankEstimate estimate =
        RankEstimate::Final(server.soulsAtSeasonEnd.value_or(Player::player->GVE_Soul()), server.lastSeasonBoard);
    rankOnSeasonEnd = estimate.place;
    return rankPercentOnSeasonEnd = estimate.percent;
}

// Finds the row whose season range, both ends included, covers the stored season, then steps
// through its sets one per season. With `starSeason` 5 and `reward` "1_2_3", season 9 is 4 seasons
// in, 4 % 3 is 1, and the set is 2.
int GVELeaderSystem::GetRewardID() {
    const int season = GVEServer::StoredSeasonId();
    const auto rotation = Table<MagickaRankTimeData>().Where(
        [&](const MagickaRankTimeData& row) { return row.starSeason <= season && season <= row.endSeason; });
    if (!rotation) return 0;
    const List<std::string> sets = Split(rotation->reward, '_');
    return Util::ToInt(sets[(season - rotation->starSeason) % sets.Count()]);
}

SeasonRewards GVELeaderSystem::Rewards() {
    // The set is worked out once, when the lambda is made, and not again for each row.
    return SeasonRewards(Table<MagickaRankRewardData>().WhereList(
        [set = GetRewardID()](const MagickaRankRewardData& row) { return row.type == set; }));
}

std::optional<LeaderRewardObj> GVELeaderSystem::GetSelfRewardOnSeasonEnd() {
    if (IsUnknownPlace(rankOnSeasonEnd)) SetRankPercentLastSeason();
    return Rewards().OfStanding(rankOnSeasonEnd, rankPercentOnSeasonEnd);
}

}  // namespace game
