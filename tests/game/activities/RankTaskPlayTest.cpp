// The day's rank tasks counted from what the player really does: a campaign mission and an arena match.

#include "apps/drive/Sight.h"
#include "game/activities/rank/RankTaskLists.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/app/LoginState.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Battle.h"
#include "support/Frames.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;
using support::RunUntilAnswered;

class RankTaskPlay : public support::BattleTest {
protected:
    void SetUp() override {
        LaunchSignedIn("day-token");
        // Written once the signed-in player exists, since the flag is part of that player's data.
        Player::player->Write(&PlayerData::UnlockPVPDayRankList, true);
    }

    // Searches the day's tasks by kind and gives null if today's list lacks it, so callers must
    // check the result.
    static Ref<TaskBase> DailyTask(PVPRankListTaskEnum kind) {
        for (const auto& [task, taskKind] : DayRankListTaskSystem::Instance().taskDir)
            if (taskKind == kind) return task;
        return nullptr;
    }

    // Turns the callback into a plain result by running the game until it has been called; false
    // means that no answer came.
    static bool AskUserInfo() {
        bool isDone = false;
        DayRankListSystem::Instance().RequestUserInfo([&] { isDone = true; });
        return RunUntilAnswered([&] { return isDone; });
    }

    static bool Claim() {
        bool isDone = false;
        DayRankListSystem::Instance().ClickGetReward([&] { isDone = true; });
        return RunUntilAnswered([&] { return isDone; });
    }

    // The assertion inside leaves only this helper, so the test has to wrap the call to stop as
    // well.
    void WatchTheVictorysAd() {
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::VictorySettlementUI); }, 10));
        // Gives the settlement window time to settle before its button is tapped.
        RunSeconds(2);
        Tap("DoubleMainButton");
        // The simulated ad's button is tapped only if it is on screen.
        if (drive::IsVisible("SimulatedSucceed")) Tap("SimulatedSucceed");
        RunSeconds(1);
    }

    void PlayAMatch() {
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        // The match's assets must be there before the level is chosen and the battle entered.
        ASSERT_TRUE(RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
        ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
        // Shortens the match to 20 seconds. This has to follow the choice of level, because it
        // changes the chosen level's data, and come before the battle starts.
        PVPController::Instance().pvplevel->selfData->time = kMatchSeconds;
        game::Battle<BattlePVPController>()->EnterBattle(false);
        // Waits up to 40 seconds, the match itself and 20 more for loading and the result.
        ASSERT_TRUE(RunUntil([] { return game::Battle<BattlePVPController>()->IsResult; }, kMatchSeconds + 20));
        RunSeconds(2);
    }

    static constexpr int kMatchSeconds = 20;
};

TEST_F(RankTaskPlay, AMissionAndAMatchMoveTheDaysTasksAndTheDaysPlacePaysOnce) {
    ASSERT_TRUE(AskUserInfo());
    // Both tasks are held from here on, so the later checks see the same objects move. The counts
    // must start at zero for the steps below to be told apart.
    const Ref<TaskBase> videos = DailyTask(PVPRankListTaskEnum::LookAds);
    const Ref<TaskBase> matches = DailyTask(PVPRankListTaskEnum::CompleteBattle);
    ASSERT_TRUE(videos && matches);
    ASSERT_EQ(videos->CompleteNum() + matches->CompleteNum(), 0);

    // Past the missions after which a victory offers its ad.
    ChapterController::Instance().FindMission(100105)->StoreStation(MissionStation::Complete);
    Enter(100101);
    StartFight();
    Win();
    ASSERT_NO_FATAL_FAILURE(WatchTheVictorysAd());
    EXPECT_EQ(videos->CompleteNum(), 1) << "the ad after the mission counts";
    EXPECT_EQ(matches->CompleteNum(), 0) << "a mission is no match";
    // The mission is left before the arena match is entered.
    Leave();

    ASSERT_NO_FATAL_FAILURE(PlayAMatch());
    EXPECT_EQ(matches->CompleteNum(), 1);
    const int points = DayRankListTaskSystem::Instance().GetAllScore();
    // At least, not exactly: the same match may also complete other tasks of the day, which add
    // their own points.
    EXPECT_GE(points, videos->power + matches->power);
    // The score arrives with an answer from the network, so it has to be waited for. It also has
    // to be in place before the clock moves on to the next day.
    ASSERT_TRUE(RunUntilAnswered([&] { return DayRankListSystem::Instance().playerInfo.score == points; }))
        << "the tasks' points are posted as the day's score";

    // The next day the lobby's button claims the day's place, and a second claim pays nothing more.
    WallClock::Advance(TimeSpan::FromHours(25));
    const int64_t diamonds = Player::player->diamond->OwnCount();
    ASSERT_TRUE(Claim());
    const int64_t paid = Player::player->diamond->OwnCount();
    EXPECT_GT(paid, diamonds);
    // The result is ignored on purpose, as a refused claim is as good as an answered one. Only the
    // balance matters, and the two seconds give a late payment time to show.
    Claim();
    RunSeconds(2);
    EXPECT_EQ(Player::player->diamond->OwnCount(), paid);
}

}  // namespace
}  // namespace game
