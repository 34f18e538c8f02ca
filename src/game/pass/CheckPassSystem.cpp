/*
 * Works out which rungs of the season's cup road have a reward to take. It joins the rungs of the
 * calendar's season, the player's cups and one claim record per rung, which holds a flag for each
 * of the two tracks. `SetSqlDB` only records a claim; checking that it is due and paying it are up
 * to the caller.
 */
#include "game/pass/CheckPassSystem.h"

#include "game/campaign/ChapterController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RewardTables.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/RankSystem.h"

namespace game {
namespace {

SqlService<PlayerCheckPassData>& Claims() { return Table<PlayerCheckPassData>(); }

// Gives 0 until the season is known. With no rungs under that number, the lists fall back on the
// table's last season.
int SeasonNow() {
    const Ref<SeasonInfo> season = SeasonSystem::Instance().realCurrentSeasonInfo;
    return season ? season->id : 0;
}

List<Ref<Rate>> OfSeason(int season) {
    return Table<Rate>().WhereList([season](const Rate& rung) { return rung.season == season; });
}

List<Ref<Rate>> OfLastSeason() {
    const List<Ref<Rate>> all = Table<Rate>().WhereList();
    // The last row decides which season is the last, so the order of the table matters. An empty
    // table has no such row and is returned as it is.
    return all.IsEmpty() ? all : OfSeason(all.Last()->season);
}

/// A reward is due when it pays something, has not been taken, and the rung is reached.
bool IsDue(const Rate& rung, const std::string& count, bool taken) {
    return Util::ToInt(count) > 0 && !taken && CheckPassSystem::IsReached(rung);
}

}  // namespace

CheakPassRewardType CheckPassSystem::TypeOf(const std::string& name) {
    for (const CheakPassRewardType type : EnumValues<CheakPassRewardType>()) {
        // Both sides are lowered, so the case used in the tables does not matter.
        if (ToLower(std::string(ToString(type))) == ToLower(name)) return type;
    }
    return CheakPassRewardType::none;
}

bool CheckPassSystem::IsReached(const Rate& rung) {
    const PlayerData& player = *Player::player->data;
    // With a best cup of 12, rung 10 is reached. With best and present cup both 10, it is reached
    // only when no promotion is pending; with a best of 10 and a present cup of 8 it is not.
    return rung.cup < player.currentRankMaxcup || (rung.cup == player.cup && !RankSystem::CheckisPromotion());
}

List<Ref<Rate>> CheckPassSystem::GetRateList() const {
    List<Ref<Rate>> rungs = OfSeason(SeasonNow());
    return rungs.IsEmpty() ? OfLastSeason() : rungs;
}

List<Ref<Rate>> CheckPassSystem::GetRateList1() const {
    const int cup = Player::player->data->cup;
    List<Ref<Rate>> rungs = OfSeason(SeasonNow()).Where([cup](const Ref<Rate>& rung) { return rung->cup == cup; });
    // The fallback also applies when the season has rungs but none at the player's cup.
    return rungs.IsEmpty() ? OfLastSeason() : rungs;
}

Ref<PlayerCheckPassData> CheckPassSystem::GetSqlDB(int ID) const {
    return Claims().Where([ID](const PlayerCheckPassData& claim) { return claim.rateID == ID; });
}

void CheckPassSystem::SetSqlDB(int ID, bool isBaselReward, bool dropAll) {
    // The rung and the track are ignored here.
    if (dropAll) return Claims().DeleteAll();
    Ref<PlayerCheckPassData> claim = GetSqlDB(ID);
    // Noted before the record is made, as it later chooses between inserting and updating. A
    // second claim on the same rung, from the other track, updates the same record.
    const bool isNew = !claim;
    if (isNew) {
        claim = New<PlayerCheckPassData>();
        claim->rateID = ID;
    }
    (isBaselReward ? claim->basalReward : claim->extraReward) = true;
    isNew ? Claims().Insert(claim) : Claims().Update(claim);
}

bool CheckPassSystem::IsHaveReward() const {
    const bool premium = Player::player->HaveCheckPass();
    return GetRateList().Any([&](const Ref<Rate>& rung) {
        // Empty until something on the rung has been claimed, which counts as not taken on both
        // tracks.
        const Ref<PlayerCheckPassData> claim = GetSqlDB(rung->ID);
        // A rung that pays nothing on a track has nothing there to take, claim record or not.
        return IsDue(*rung, rung->basalNum, claim && claim->basalReward) ||
               (premium && IsDue(*rung, rung->extraNum, claim && claim->extraReward));
    });
}

int64_t CheckPassSystem::ChapterGold(int64_t count) {
    // The first chapter leaves the count as it is, and the fourth turns 50 into 400. The index
    // must be at least 1, since a shift by a negative amount is undefined.
    return count << (ChapterController::Instance().GetNearestChapter()->index - 1);
}

}  // namespace game
