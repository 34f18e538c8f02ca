#include <gmock/gmock.h>

#include "game/activities/rank/RankTaskLists.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/LoginState.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunUntilAnswered;
using testing::ElementsAreArray;

/// The names of a plain form's fields, in the order sent.
List<std::string> FieldsOf(const std::string& body) {
    List<std::string> names;
    // Only the part before '=' is kept: "cup=5&level=3" gives cup, level.
    for (const std::string& field : Split(body, '&')) names.Add(Split(field, '=').First());
    return names;
}

/// The week's list of a signed-in player, answered by the stand-in server.
class WeekList : public support::GameTest {
protected:
    void SetUp() override {
        LaunchSignedIn("week-token");
        Player::player->Write(&PlayerData::UnlockPVPWeekRankList, true);
    }

    // Taking a pointer to a member of the base class lets one helper serve both the week's and the
    // day's system.
    static bool Ask(RankedActivity& list, void (RankedActivity::*request)(Completion<>)) {
        bool isDone = false;
        (list.*request)([&] { isDone = true; });
        return RunUntilAnswered([&] { return isDone; });
    }
};

TEST_F(WeekList, TheFirstUserInfoBringsTheWeeksConfigurationAndAFreshWeek) {
    // A nonzero index beforehand, so that the zero expected below can only come from the answer.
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
    // With zero points the wait below could be met by a score that was never posted.
    ASSERT_GT(points, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return week.playerInfo.score == points; }));

    bool isDone = false;
    week.EnterActivityUI([&] { isDone = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return isDone; }));
    const auto own = week.PlayerDir.Values().Find([](const RankListPlayerInfo& row) { return row.isPlayer; });
    EXPECT_EQ(own.score, points);
    int better = 0;
    // Only strictly better rows count, which also leaves out the player's own row. With rivals at
    // 50, 30 and 20 and the player at 30, one is better and his place is 2.
    for (const RankListPlayerInfo& row : week.PlayerDir.Values()) better += row.score > points ? 1 : 0;
    EXPECT_EQ(own.index, better + 1);
    EXPECT_EQ(own.rewardInfo.rewardDir.Count(), week.GetRewardJsonData(own.index).rewardDir.Count());
}

TEST_F(WeekList, TheWeeksFormsNameTheBestCupsAndPutTheCupsBeforeTheLevel) {
    WeekRankListSystem& week = WeekRankListSystem::Instance();
    DayRankListSystem& day = DayRankListSystem::Instance();
    Player::player->Write(&PlayerData::UnlockPVPDayRankList, true);
    // Written before the request, because the form is filled from the profile.
    Player::player->Write(&PlayerData::maxcup, 321);
    ASSERT_TRUE(Ask(week, &RankedActivity::RequestUserInfo));
    ASSERT_TRUE(Ask(day, &RankedActivity::RequestUserInfo));
    week.PostScore();
    day.PostScore();
    standin::Server& server = host->Server();
    ASSERT_TRUE(RunUntilAnswered(
        [&] { return !server.Received("week/score").IsEmpty() && !server.Received("championship/score").IsEmpty(); }));

    // The two activities send level and cup in opposite orders, and only the week's user info has
    // maxCup. A swapped, extra or lacking field fails the match.
    const struct {
        std::string path;
        std::vector<std::string> fields;
    } forms[] = {
        {"/activity/week", {"cup", "maxCup", "level", "playerId", "name", "head", "channel"}},
        {"/activity/championship", {"level", "cup", "playerId", "name", "head", "channel"}},
        {"/activity/week/score", {"playerId", "team", "cup", "level", "name", "head", "score", "timeStamp"}},
        {"/activity/championship/score", {"playerId", "team", "level", "cup", "name", "head", "score", "timeStamp"}},
    };
    for (const auto& form : forms) {
        // A lookup for "/activity/week" can also bring "/activity/week/score", so only paths that
        // end in the wanted one are kept.
        const auto sent = server.Received(form.path).Where(
            [&](const standin::Request& request) { return request.path.ends_with(form.path); });
        ASSERT_FALSE(sent.IsEmpty()) << form.path;
        EXPECT_THAT(FieldsOf(sent.Last().body), ElementsAreArray(form.fields)) << form.path;
    }
    const auto userInfo = server.Received("/activity/week").Find([](const standin::Request& request) {
        return request.path.ends_with("/activity/week");
    });
    EXPECT_EQ(userInfo.fields.GetOr("maxCup"), "321");
}

}  // namespace
}  // namespace game
