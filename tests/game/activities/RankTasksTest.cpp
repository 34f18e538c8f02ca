/*
 * Feeds finished matches, ads and hourly results to single rank tasks through the game's events
 * and checks how their counts, progress and points move. A task listens from its start until it is
 * closed and keeps its progress in a table, from which a later task of the same kind carries on.
 * Further tests cover the clearing of old weeks, the building of tasks from JSON and the record
 * kept during a match.
 */
#include <gtest/gtest.h>

#include "game/activities/rank/RankTask.h"
#include "game/activities/rank/RankTaskLists.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TaskTables.h"
#include "game/pvp/seals/SealInfo.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

/// The rank tasks of a running game, each with a window around now.
class RankTasks : public support::GameTest {
protected:
    void SetUp() override { Launch(); }

    // Starts a task whose window runs from an hour ago to an hour ahead. The default of -1 sets no
    // limit on the completions that earn points.
    static Ref<TaskBase> Task(std::string_view kind, List<std::string> args, int most = -1, int power = 1) {
        const DateTime now = TimeUtil::GetServerTimeNow(true, false);
        const auto task = New<TaskBase>(kind);
        task->Setdata(std::move(args), power, most, RankListEnum::DayRankList, now.AddHours(-1), now.AddHours(1), "",
                      "RankTask_CompleteBattle");
        task->StartTask();
        return task;
    }

    /// A finished match: its kills and place, solo or in a team.
    static void Battle(int kills, int place, bool solo = true) {
        const auto record = New<PVPBattleInfoConfig>(nullptr, List<Ref<SealInfo>>{}, 0);
        for (int i = 0; i < kills; ++i) record->AddKill();
        record->score = 100 * kills;
        record->index = place;
        record->isSingle = solo;
        Events::Event_PVP_BattleEndForDayRankList.Dispatch(record, true);
    }
};

TEST_F(RankTasks, BattlesCountByTheirKindsRule) {
    struct Case {
        std::string_view kind;
        List<std::string> args;
        /// Kills, place and solo of each battle.
        List<std::tuple<int, int, bool>> battles;
        int count;
    };
    // The maximum kinds keep the best match, not the sum: 7 and 5 give 7. A rank limit of 3 admits
    // places 0 to 2, and that kind does leave out the team match. For the continuous kind, 3 is
    // the length of the run: places 0, 1 and 3 complete one, while a 5 in third position breaks
    // it. The seal task stays at 0 because the record has no seals.
    const List<Case> cases{
        {"SingleMaxKill", {}, {{7, 0, true}, {5, 0, true}}, 7},
        {"SingleMaxKill", {}, {{7, 0, true}, {9, 0, false}}, 9},
        // A word "Single" in the name does not keep out team matches.
        {"SingleKill", {"5"}, {{6, 0, false}, {4, 0, true}}, 1},
        {"SingleMaxRank", {"3"}, {{0, 0, true}, {0, 2, true}, {0, 3, true}, {0, 0, false}}, 2},
        {"TeamMaxContinuousRank", {"3"}, {{0, 0, false}, {0, 1, false}, {0, 5, false}}, 0},
        {"TeamMaxContinuousRank", {"3"}, {{0, 0, false}, {0, 1, false}, {0, 3, false}, {0, 6, false}}, 1},
        {"UseNameSealCompleteBattleNum", {"Nobody", "1"}, {{0, 0, true}}, 0},
        {"CompleteBattle", {""}, {{0, 4, true}, {1, 7, false}}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.kind));
        const Ref<TaskBase> task = Task(test.kind, test.args);
        for (const auto& [kills, place, solo] : test.battles) Battle(kills, place, solo);
        EXPECT_EQ(task->CompleteNum(), test.count);
        // Closing the task and emptying the table keep the cases apart. Otherwise the second case
        // of the same kind would take up the first one's count.
        task->CloseTask();
        Table<PVPRankListTaskData>().DeleteList(Table<PVPRankListTaskData>().WhereList());
    }
}

TEST_F(RankTasks, AStreakThatReachedItsTargetIsNotLostToALaterBattle) {
    const Ref<TaskBase> task = Task("TeamMaxContinuousRank", {"2"});
    Battle(0, 0, false);
    Battle(0, 1, false);
    // This bad place comes after the run of two is complete, so it must take away neither the
    // completion nor the progress shown.
    Battle(0, 7, false);
    EXPECT_EQ(task->CompleteNum(), 1);
    EXPECT_EQ(task->CompleteArg(), 2);
}

TEST_F(RankTasks, AnHourCountsOnceAndOnlyWithAPlace) {
    const Ref<TaskBase> task = Task("HourRank", {"3"});
    Events::Event_ChallengeRankListEnd.Dispatch(-1, 1000);
    EXPECT_EQ(task->CompleteNum(), 0) << "an hour without a place";
    Events::Event_ChallengeRankListEnd.Dispatch(3, 2000);
    // The same hour reported twice counts once; the second argument tells the hours apart.
    Events::Event_ChallengeRankListEnd.Dispatch(3, 2000);
    // Places count from one here, unlike in a match record: 3 meets the limit of 3 and 4 does not.
    Events::Event_ChallengeRankListEnd.Dispatch(4, 3000);
    EXPECT_EQ(task->CompleteNum(), 1);
    Events::Event_ChallengeRankListEnd.Dispatch(1, 4000);
    EXPECT_EQ(task->CompleteNum(), 2);
}

TEST_F(RankTasks, EverySecondAdCompletesOnce) {
    const Ref<TaskBase> task = Task("LookAds", {"2"});
    // Every second ad completes the task and sets its progress back to 0, so four ads make two
    // completions with nothing left over.
    for (int ad = 0; ad < 4; ++ad) Events::Event_PlayAds.Dispatch();
    EXPECT_EQ(task->CompleteNum(), 2);
    EXPECT_EQ(task->CompleteArg(), 0);
}

TEST_F(RankTasks, ProgressIsStoredAndTakenUpAgain) {
    const Ref<TaskBase> task = Task("SingleMaxKill", {});
    Battle(4, 0);
    task->CloseTask();
    // Built like a new task, it must still take the stored count and start time instead of
    // beginning at zero with its own.
    const Ref<TaskBase> again = Task("SingleMaxKill", {});
    EXPECT_EQ(again->CompleteNum(), 4);
    EXPECT_EQ(again->startTime, task->startTime);
}

TEST_F(RankTasks, NothingChangesOutsideTheWindow) {
    const Ref<TaskBase> task = Task("SingleMaxKill", {});
    // Moves the start beyond the end, so the present moment lies outside the window.
    task->startTime = task->endTime.AddSeconds(1);
    Battle(4, 0);
    EXPECT_EQ(task->CompleteNum(), 0);
    EXPECT_EQ(task->lastScore, 4) << "the match's panel still shows what it reached";
    // No row may be stored either, or a later task of this kind would take it up.
    EXPECT_FALSE(
        Table<PVPRankListTaskData>().Where([](const PVPRankListTaskData& row) { return !row.taskEnum.empty(); }));
}

TEST_F(RankTasks, PointsAreCappedAndDoNotWrap) {
    const Ref<TaskBase> capped = Task("SingleMaxKill", {}, 5, 10);
    Battle(9, 0);
    // The count itself is not capped, only the points: 9 completions with a limit of 5 and a power
    // of 10 give 50.
    EXPECT_EQ(capped->completeNum, 9);
    EXPECT_EQ(capped->GetScore(), 50);
    // Fifty kills score 5000, and 5000 * 1,000,000 is 5 billion, beyond what an int holds. The
    // points must stop at the largest int and not turn negative.
    const Ref<TaskBase> huge = Task("SingleMaxScore", {}, -1, 1'000'000);
    Battle(50, 0);
    EXPECT_EQ(huge->GetScore(), std::numeric_limits<int>::max());
}

TEST_F(RankTasks, AWeekThatEndedAsTheNewOneBeganIsCleared) {
    const int64_t weekStart = Util::ConvertDateTimeToUnixTime(TimeUtil::GetServerTimeNow(true, false));
    const auto stale = New<PVPRankListTaskData>();
    stale->taskEnum = "SingleMaxKill";
    stale->rankListEnum = RankListEnum::WeekRankList;
    // The old week ends at the very second the new one begins, the boundary at which it must
    // already count as over.
    stale->endTime = Util::ConvertUnixTimeToDateTime(weekStart);
    stale->startTime = stale->endTime.AddDays(-7);
    stale->completeNum = 3;
    Table<PVPRankListTaskData>().Insert(stale);

    // The empty group adds no tasks, so a weekly row found afterwards could only be the old one.
    WeekRankListTaskSystem::Instance().Init(weekStart, Json::Object({{"group", Json::Array()}}));
    EXPECT_FALSE(Table<PVPRankListTaskData>().Where(
        [](const PVPRankListTaskData& row) { return row.rankListEnum == RankListEnum::WeekRankList; }));
}

TEST_F(RankTasks, AnEntryThatIsNoTaskIsLeftOut) {
    const DateTime now = TimeUtil::GetServerTimeNow(true, false);
    const Json unknown = Json::Object({{"missionID", "99999"},
                                       {"missionProperty", ""},
                                       {"missionNum", "1"},
                                       {"rewardProperty", "1"},
                                       {"text", "x"},
                                       {"textProperty", ""}});
    EXPECT_FALSE(RankTaskLists::Build(unknown, RankListEnum::DayRankList, now, now.AddDays(1)));
    Json numeric = unknown;
    // The same number that works as a string is refused as a JSON number, so the type matters and
    // not only the value.
    numeric.Set("missionID", 25);
    EXPECT_FALSE(RankTaskLists::Build(numeric, RankListEnum::DayRankList, now, now.AddDays(1)));
    Json known = unknown;
    known.Set("missionID", "25");
    EXPECT_TRUE(RankTaskLists::Build(known, RankListEnum::DayRankList, now, now.AddDays(1)));
}

// Only the time alive counts: the seconds spent dead between two lives do not.
TEST_F(RankTasks, AMatchsRecordKeepsTheLongestLifeTheWholeTimeAliveAndTheLongestStreak) {
    // Two lives are played: 40 seconds with 3 kills, then, after 6 seconds dead, 70.5 seconds with
    // 2 kills.
    const auto record = New<PVPBattleInfoConfig>(nullptr, List<Ref<SealInfo>>{}, 0);
    record->StartAlive();
    for (int i = 0; i < 3; ++i) record->AddKill();
    support::RunSeconds(40);
    record->StopAlive();
    support::RunSeconds(6);
    EXPECT_EQ(record->survivalTotalTime(), 40) << "the dead do not count";
    record->StartAlive();
    // The revival starts a new streak, so the two kills that follow do not add to the earlier
    // three.
    record->AddRebirth();
    for (int i = 0; i < 2; ++i) record->AddKill();
    support::RunSeconds(30);
    // The running life has lasted only 30 seconds, so the finished one of 40 is still the longest.
    EXPECT_EQ(record->survivalTime(), 40) << "a life still going counts as it stands";
    support::RunSeconds(40.5f);
    record->StopAlive();
    // Times are kept in whole seconds: 70.5 gives 70, and 40 + 70.5 gives 110.
    EXPECT_EQ(record->m_survivalTime, 70);
    EXPECT_EQ(record->m_survivalTotalTime, 110);
    EXPECT_EQ(record->rebrith, 1);
    EXPECT_EQ(record->continuousKill, 3) << "a revival ends the streak, not the longest one";
    EXPECT_EQ(record->tempContinueKill, 2);
}

}  // namespace
}  // namespace game
