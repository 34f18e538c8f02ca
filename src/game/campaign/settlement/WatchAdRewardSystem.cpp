/*
 * Keeps one saved row for each reward tier of the week and moves it from open to reached to taken.
 * At start-up Init rolls an ended week over, adds the rows that are missing, and only then sets
 * the timer, which reads its end time from the first row. During play the player's ad count is
 * compared with each tier's need, and a claim turns a reached row into currency or card packs. The
 * rows share one chapter and one week, so the first can speak for the others.
 */
#include "game/campaign/settlement/WatchAdRewardSystem.h"

#include "game/campaign/ChapterController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/sdk/PayStatistics.h"
#include "game/skills/SkillManager.h"

namespace game {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kWeekStartHour = 5;

SqlService<PlayerWatchAdRewardData>& Progress() { return Table<PlayerWatchAdRewardData>(); }

int CurrentChapter() { return ChapterController::Instance().GetNearestChapter()->chapterID; }

// Clears the flags and sets the bounds in memory only; the caller has to save the row. With Sunday
// counted as 0, a Wednesday gives (3 + 7 - 1) % 7 = 2 and a Sunday gives 6, so the start falls on
// this week's Monday at 05:00 and the end on the next Monday at 04:59:59.
void BeginWeek(PlayerWatchAdRewardData& row) {
    const DateTime today = TimeUtil::GetServerTimeNow().Date();
    const int daysSinceMonday = (static_cast<int>(today.DayOfWeek()) + kDaysInWeek - 1) % kDaysInWeek;
    row.isReach = false;
    row.isReward = false;
    row.startTime = today.AddDays(-daysSinceMonday).AddHours(kWeekStartHour);
    row.endTime = row.startTime.AddDays(kDaysInWeek).AddSeconds(-1);
}

}  // namespace

void WatchAdRewardSystem::Init(const Ref<AsyncLoadProcess>& process) {
    CheckData();
    SetTimer();
    process->SetComplete();
}

void WatchAdRewardSystem::CheckData() {
    // The week's tiers and its count of ads are saved in one step, so that a start cut short leaves neither some of
    // the tiers nor a new week that still counts the last week's ads.
    const DataMgr::SaveScope saving;
    const Ref<PlayerWatchAdRewardData> first = Progress().Where();
    if (first && TimeUtil::GetServerTimeNow() > first->endTime) {
        for (const Ref<PlayerWatchAdRewardData>& row : Progress().WhereList()) {
            BeginWeek(*row);
            Progress().Update(row);
        }
        // The count has to go back before the tiers below are made, because a new row takes its
        // reached flag from it.
        PayStatistics::ResetWatchAdLoopCount();
    }
    // A tier that an earlier start did not get to save is made in the week of the others.
    const Ref<PlayerWatchAdRewardData> week = Progress().Where();
    const int chapter = week ? week->chapterID : CurrentChapter();
    for (const Ref<WatchAdRewardData>& tier : Table<WatchAdRewardData>().WhereList()) {
        if (tier->chapterId != chapter) continue;
        const int index = tier->index;
        if (Progress().Where([=](const PlayerWatchAdRewardData& row) { return row.index == index; })) continue;
        const Ref<PlayerWatchAdRewardData> row = New<PlayerWatchAdRewardData>();
        row->chapterID = chapter;
        row->index = index;
        BeginWeek(*row);
        // A late row takes the bounds of the first, since the rollover test looks at that row's
        // end alone.
        if (week) {
            row->startTime = week->startTime;
            row->endTime = week->endTime;
        }
        // A row made in mid-week is marked at once if the count is there already, rather than at
        // the next ad.
        row->isReach = Player::player->data->watchAdLoopCount >= tier->needAdCount;
        Progress().Insert(row);
    }
}

void WatchAdRewardSystem::SetTimer() {
    const Ref<PlayerWatchAdRewardData> first = Progress().Where();
    if (!first) return;
    // A period that ended while the game was away rolls over at the next start.
    const auto remaining = static_cast<float>((first->endTime - TimeUtil::GetServerTimeNow()).TotalSeconds());
    if (remaining < 0) return;
    remainTimer = New<Timer>(remaining);
    remainTimer->SetUpdate(false);
    remainTimer->Start();
}

List<WatchAdReward> WatchAdRewardSystem::watchAdRewardList() const {
    List<WatchAdReward> tiers;
    for (const Ref<PlayerWatchAdRewardData>& row : Progress().WhereList()) {
        const Ref<WatchAdRewardData> data = GetWatchAdRewardData(row->chapterID, row->index);
        if (data) tiers.Add({data, row->isReach, row->isReward});
    }
    // A tier made again at a later start comes after the others in the table.
    tiers.SortBy([](const WatchAdReward& tier) { return tier.data->index; });
    return tiers;
}

Ref<WatchAdRewardData> WatchAdRewardSystem::GetWatchAdRewardData(int chapterId, int index) {
    return Table<WatchAdRewardData>().Where(
        [=](const WatchAdRewardData& row) { return row.chapterId == chapterId && row.index == index; });
}

// Expects the count to have been raised before the call. With a need of 3, a count of 2 changes
// nothing and 3 marks the row; rows marked earlier are skipped and not saved again.
void WatchAdRewardSystem::OnWatchAdEnd() {
    for (const Ref<PlayerWatchAdRewardData>& row : Progress().WhereList()) {
        const Ref<WatchAdRewardData> data = GetWatchAdRewardData(row->chapterID, row->index);
        if (row->isReach || !data || Player::player->data->watchAdLoopCount < data->needAdCount) continue;
        row->isReach = true;
        Progress().Update(row);
    }
}

// The search accepts only a reached, untaken row of the current chapter, so a second claim finds
// nothing and pays nothing. The taken flag and the payment share one save scope.
void WatchAdRewardSystem::GetReward(int index) {
    const DataMgr::SaveScope saving;
    const int chapter = CurrentChapter();
    const Ref<PlayerWatchAdRewardData> row = Progress().Where([=](const PlayerWatchAdRewardData& row) {
        return row.chapterID == chapter && row.index == index && row.isReach && !row.isReward;
    });
    const Ref<WatchAdRewardData> data = GetWatchAdRewardData(chapter, index);
    if (!row || !data) return;
    row->isReward = true;
    Progress().Update(row);

    if (data->goldReward > 0) Player::player->gold->Earn(data->goldReward);
    if (data->diamondReward > 0) Player::player->diamond->Earn(data->diamondReward);
    if (const int packs = data->cardPack + data->cardPack2; packs > 0) SkillManager::Instance().AddCardPack(packs);
}

// Only the chapter column is rewritten, so a tier taken before the change stays taken.
void WatchAdRewardSystem::OnChapterChange() { Progress().UpdateAll({{"chapterID", CurrentChapter()}}); }

}  // namespace game
