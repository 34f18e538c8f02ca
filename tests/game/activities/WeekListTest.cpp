#include <gtest/gtest.h>

#include "game/activities/rank/RankTaskLists.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/LoginState.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunUntilAnswered;

/// The week's list of a signed-in player, answered by the stand-in server.
class WeekList : public support::GameTest {
protected:
    void SetUp() override {
        LaunchSignedIn("week-token");
        Player::player->Write(&PlayerData::UnlockPVPWeekRankList, true);
    }

    static bool Ask(RankedActivity& list, void (RankedActivity::*request)(Completion<>)) {
        bool isDone = false;
        (list.*request)([&] { isDone = true; });
        return RunUntilAnswered([&] { return isDone; });
    }
};

TEST_F(WeekList, TheFirstUserInfoBringsTheWeeksConfigurationAndAFreshWeek) {
    Player::player->SetPVPWeekRankListOpenChestIndex(2);
    WeekRankListSystem& week = WeekRankListSystem::Instance();
    ASSERT_TRUE(Ask(week, &RankedActivity::RequestUserInfo));
    EXPECT_TRUE(week.getTaskAndReward);
    EXPECT_FALSE(week.rewardList.IsEmpty());
    EXPECT_FALSE(week.rewardChestList.IsEmpty());
    EXPECT_FALSE(week.giftActivityItemList.IsEmpty());
    EXPECT_FALSE(WeekRankListTaskSystem::Instance().lists.IsEmpty());
    EXPECT_EQ(Player::player->data->PVPWeekRankListOpenChestIndex, 0) << "a new week closes its chests";
    EXPECT_TRUE(week.CheckTime());
}

TEST_F(WeekList, APostedScorePlacesThePlayerAmongTheRivalsAndEarnsItsPlacesReward) {
    WeekRankListSystem& week = WeekRankListSystem::Instance();
    ASSERT_TRUE(Ask(week, &RankedActivity::RequestUserInfo));
    // One completion of the week's first task of matches is worth its points.
    const Ref<TaskBase> battles = WeekRankListTaskSystem::Instance().lists.First()->taskDir.Keys().First();
    battles->SetCompleteNum(1);
    battles->SetSqlData();
    const int points = WeekRankListTaskSystem::Instance().GetAllScore();
    ASSERT_GT(points, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return week.playerInfo.score == points; }));

    bool isDone = false;
    week.EnterActivityUI([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    const auto own = week.PlayerDir.Values().Find([](const RankListPlayerInfo& row) { return row.isPlayer; });
    EXPECT_EQ(own.score, points);
    int better = 0;
    for (const RankListPlayerInfo& row : week.PlayerDir.Values()) better += row.score > points ? 1 : 0;
    EXPECT_EQ(own.index, better + 1);
    EXPECT_EQ(own.rewardInfo.rewardDir.Count(), week.GetRewardJsonData(own.index).rewardDir.Count());
}

}  // namespace
}  // namespace game
