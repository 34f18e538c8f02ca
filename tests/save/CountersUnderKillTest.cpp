// Counters that the player sees move together, cut short after each commit: the week's ad milestones as a start
// makes them or turns the week, an ad's counters before it plays, a weapon part's upgrade with the tasks that count it,
// and the day of the login streak with the count of days.

#include "game/activities/newbie/NewbieTaskController.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/sign/SignSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "save/EventKill.h"
#include "standin/sdk/Prompt.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

constexpr int kBowID = 130101;

/// The week's milestones, by tier, and the ads that count towards them.
std::string Milestones() {
    List<Ref<PlayerWatchAdRewardData>> rows = Table<PlayerWatchAdRewardData>().WhereList();
    rows.SortBy([](const Ref<PlayerWatchAdRewardData>& row) { return row->index; });
    std::string text = fmt::format("ads {}", Player::player->data->watchAdLoopCount);
    for (const Ref<PlayerWatchAdRewardData>& row : rows) {
        text += fmt::format(" {}/{}:{}{} from {}", row->chapterID, row->index, row->isReach ? "reached" : "open",
                            row->isReward ? " taken" : "", row->startTime.Format());
    }
    return text;
}

void StartTheAdsWeek() { WatchAdRewardSystem::Instance().Init(New<AsyncLoadProcess>()); }

TEST_F(EventUnderKill, TheAdMilestonesOfANewProfile) {
    CheckEveryCommit({
        .prepare = [] { Table<PlayerWatchAdRewardData>().DeleteAll(); },
        .make = StartTheAdsWeek,
        .read = Milestones,
    });
}

TEST_F(EventUnderKill, TheAdMilestonesOfANewWeek) {
    CheckEveryCommit({
        .prepare =
            [] {
                const DataMgr::SaveScope saving;
                // Last week's ads reached the first two tiers, and the first was taken.
                for (const Ref<PlayerWatchAdRewardData>& row : Table<PlayerWatchAdRewardData>().WhereList()) {
                    row->startTime = row->startTime.AddDays(-7);
                    row->endTime = row->endTime.AddDays(-7);
                    row->isReach = row->index <= 2;
                    row->isReward = row->index == 1;
                    Table<PlayerWatchAdRewardData>().Update(row);
                }
                Player::player->Write(&PlayerData::watchAdLoopCount, 6);
            },
        .make = StartTheAdsWeek,
        .read = Milestones,
    });
}

using AdMilestones = GameTest;

TEST_F(AdMilestones, AStartMakesTheTiersThatAreMissing) {
    // A save that holds the week's first tier alone, as a start cut short could leave it.
    SqlService<PlayerWatchAdRewardData>& rows = Table<PlayerWatchAdRewardData>();
    ASSERT_EQ(rows.WhereList().Count(), 5);
    const std::string whole = Milestones();
    // Six ads this week: a tier made again is reached as its count says.
    Player::player->Write(&PlayerData::watchAdLoopCount, 6);
    rows.DeleteList(rows.WhereList([](const PlayerWatchAdRewardData& row) { return row.index != 1; }));
    StartTheAdsWeek();
    EXPECT_EQ(Milestones(), Replace(Replace(whole, "ads 0", "ads 6"), "101/2:open", "101/2:reached"));
    // The tiers are shown in their order, the one made again among them.
    List<int> shown;
    for (const WatchAdReward& tier : WatchAdRewardSystem::Instance().watchAdRewardList()) shown.Add(tier.data->index);
    EXPECT_EQ(shown, (List<int>{1, 2, 3, 4, 5}));
}

std::string AdCounters() {
    const PlayerData& data = *Player::player->data;
    const Ref<PlayerTimeData> clock =
        Table<PlayerTimeData>().Where([](const PlayerTimeData& row) { return row.timeID == "UIButton"; });
    return fmt::format("{} cooldown {} ads {} this week {}", Milestones(), clock ? clock->totalSeconds : 0,
                       data.adsAllNum, data.watchAdLoopCount);
}

TEST_F(EventUnderKill, AnAdsCountersBeforeItPlays) {
    CheckEveryCommit({
        // One ad short of the first milestone.
        .prepare = [] { Player::player->Write(&PlayerData::watchAdLoopCount, 1); },
        .make =
            [] {
                standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
                bool rewarded = false;
                UIAdsController::Instance().ShowAds(RewardAdsType::UIButton, "test", {[&] { rewarded = true; }});
                ASSERT_TRUE(RunUntilAnswered([&] { return rewarded; }));
                support::RunFrames(5);
            },
        // The day's count of the placement's plays is kept among the preferences, a file of their own, and is left
        // out: a kill between that file and the save costs the placement one play of the day, and pays nothing.
        .read = AdCounters,
    });
}

std::string UpgradeAndTasks() {
    std::string text = Purse();
    for (const Ref<PlayerWeaponPartData>& row : Table<PlayerWeaponPartData>().WhereList()) {
        text += fmt::format(" {}/{}:{}", row->weaponID, ToString(row->partType), row->level);
    }
    for (const Ref<PlayerNewbieTaskData>& row : Table<PlayerNewbieTaskData>().WhereList()) {
        if (row->param1 > 0) text += fmt::format(" task {}:{}", row->taskID, row->param1);
    }
    return text;
}

TEST_F(EventUnderKill, AWeaponPartUpgradedWithTheTasksThatCountIt) {
    CheckEveryCommit({
        .prepare =
            [] {
                Enrich();
                NewbieTaskController::Instance().StartNewbieTask();
            },
        .make =
            [] {
                WeaponSystem::Instance().GetWeapon(kBowID)->UpdatePart(WeaponPartName::Rest, PurchaseType::Gold);
                support::RunFrames(5);
            },
        .read = UpgradeAndTasks,
    });
}

TEST_F(EventUnderKill, ADayOfLoginAfterADayAway) {
    CheckEveryCommit({
        .prepare = [] { Player::player->Write(&PlayerData::LoginTime, DateTime::Now().AddDays(-1)); },
        .make = [] { SignMgr::Instance().Initialize(); },
        .read =
            [] {
                const PlayerData& data = *Player::player->data;
                return fmt::format("streak {} days {} last {}", data.LoginDay, data.totalLoginDay,
                                   data.LoginTime.Date().Format());
            },
    });
}

}  // namespace
}  // namespace game
