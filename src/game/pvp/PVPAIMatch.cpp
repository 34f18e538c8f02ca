/*
 * Turns the player's rank into a queue of opponent profiles. Both Init methods empty the shared
 * static queue, settle on one table row and hand its underscore-separated difficulty list to
 * Enqueue; they differ in how the row is chosen, by a win-percent band in one and by the percents
 * of the matching rows in the other. GetPvpAIInfo then takes profiles from the front, so the queue
 * lasts for as many calls as the chosen row lists difficulties.
 */
#include "game/pvp/PVPAIMatch.h"

#include "game/core/GameDebug.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/pvp/RankSystem.h"

namespace game {
namespace {

/// How far a draw lies outside a row's band; 0 inside it.
float DistanceToBand(const AIMatchData& row, float draw) {
    if (draw < row.minWinPercent) return row.minWinPercent - draw;
    if (draw >= row.maxWinPercent) return draw - row.maxWinPercent;
    return 0;
}

/// The rows of the rank that serve this profile; those of the nearest rank that has any when it has none.
List<Ref<AIMatchData>> RowsNearRank(int rank, bool weaknessAI) {
    const List<Ref<AIMatchData>>& all = Table<AIMatchData>().WhereList();
    // A row serves when its isVictory differs from the profile's UseWeaknessAI flag, so the two
    // settings draw from separate rows.
    const auto serves = [weaknessAI](const Ref<AIMatchData>& row) { return row->isVictory != weaknessAI; };
    List<Ref<AIMatchData>> pool = all.Where(serves);
    // With no row for this setting the flag is ignored; only an empty table leaves nothing to
    // choose from.
    if (pool.IsEmpty()) pool = all;
    if (pool.IsEmpty()) return {};
    const auto gap = [rank](const Ref<AIMatchData>& row) { return std::abs(row->rank - rank); };
    // The minimum of an empty range is undefined, which is why the empty pool returns before this.
    // For ranks 2 and 6 and a player of rank 5 the gaps are 3 and 1, so the rows of rank 6 remain.
    const int nearest = gap(std::ranges::min(pool, {}, gap));
    return pool.Where([&](const Ref<AIMatchData>& row) { return gap(row) == nearest; });
}

Ref<AIMatchData> DrawMatchRow(int rank, float draw) {
    const bool weaknessAI = Player::player->data->UseWeaknessAI;
    const List<Ref<AIMatchData>>& all = Table<AIMatchData>().WhereList();
    // A draw equal to maxWinPercent also measures 0, so with bands 0 to 0.5 and 0.5 to 1 a draw of
    // 0.5 fits both rows and the first one found is taken.
    if (const Ref<AIMatchData> row = all.Find([&](const Ref<AIMatchData>& each) {
            return each->rank == rank && each->isVictory != weaknessAI && DistanceToBand(*each, draw) == 0;
        })) {
        return row;
    }
    const List<Ref<AIMatchData>> near = RowsNearRank(rank, weaknessAI);
    if (near.IsEmpty()) return nullptr;
    const Ref<AIMatchData> row =
        std::ranges::min(near, {}, [draw](const Ref<AIMatchData>& each) { return DistanceToBand(*each, draw); });
    GameDebug::Log("PVP匹配：段位{}无匹配行，使用最近的 ID={}", rank, row->ID);
    return row;
}

}  // namespace

int PVPAIMatch::PlayerRank() {
    const Ref<RankInfo> current = RankSystem::Instance().CurrentRankInfo();
    const int rank = current ? static_cast<int>(current->rank) : 0;
    // Rank 0, like a missing rank entry, counts as rank 1.
    return rank == 0 ? 1 : rank;
}

void PVPAIMatch::Enqueue(std::string_view dif, float weakChance) {
    for (const std::string& piece : Split(dif, '_')) {
        const int difficulty = Util::ToInt(piece);
        // Weakness is drawn per piece: "3_3_5" queues three profiles, and the two of difficulty 3
        // can differ in it.
        const bool weak = Random::Value() < weakChance;
        pvpAIInfos.Add(New<PVPAIInfo>(difficulty, weak));
    }
}

PVPAIMatch::Infos& PVPAIMatch::InitPVPAIInfos() {
    pvpAIInfos.Clear();
    const int rank = PlayerRank();
    const float draw = Random::Value();
    const Ref<AIMatchData> row = DrawMatchRow(rank, draw);
    if (!row) return pvpAIInfos;
    GameDebug::Log("随机匹配敌人 {}", row->ID);
    Enqueue(row->dif, row->isWeak);
    return pvpAIInfos;
}

PVPAIMatch::Infos& PVPAIMatch::InitPVPCampAIInfos() {
    pvpAIInfos.Clear();
    const int rank = PlayerRank();
    const int strength = Player::player->data->pvpCampStrength;
    const List<Ref<AITeamMatchData>> rows = Table<AITeamMatchData>().WhereList(
        [&](const AITeamMatchData& row) { return row.rank == rank && row.strength == strength; });
    int total = 0;
    for (const auto& row : rows) total += row->percent;
    // Percents that add up to nothing skip the random draw and use 0.
    const int draw = total > 0 ? Random::Range(0, total) : 0;
    int before = 0;
    for (const auto& row : rows) {
        if (draw - before <= row->percent) {
            Enqueue(row->dif, 0);
            break;
        }
        before += row->percent;
    }
    return pvpAIInfos;
}

Ref<PVPAIInfo> PVPAIMatch::GetPvpAIInfo() { return pvpAIInfos.IsEmpty() ? nullptr : pvpAIInfos.TakeAt(0); }

}  // namespace game
