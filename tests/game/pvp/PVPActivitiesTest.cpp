#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/pvp/activity/PVPActivitySystem.h"
#include "game/pvp/ui/PVPActivityScreens.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

// The game starts at 2025-03-01 12:00.
class PVPActivities : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(support::RunUntilAnswered([] { return NetTimeService::Instance().IsServerTime; }));
        System().StartRun();
    }

    static PVPActivitySystem& System() { return PVPActivitySystem::Instance(); }

    /// Works the periods out again from a calendar of the rotation 1, 2, 3, 4.
    static void Turn(DateTime start, int cycle) {
        const auto calendar = New<PVPActivityTimeData>(*Table<PVPActivityTimeData>().Where());
        calendar->starTime = start;
        calendar->cycle = cycle;
        calendar->reward = "1_2_3_4";
        System().m_timedata = calendar;
        System().Reset();
        System().GetCurrentStartTimeAndEndTime();
    }

    static Ref<PVPActivityInfo> Info(PVPActivityEnum type) { return System().GetActivityInfo(type); }
};

TEST_F(PVPActivities, TheFourTakeTurnsInPeriodsFromMidnight) {
    // Nine and a half days in: the second week of seven days, from its Thursday at midnight.
    Turn(DateTime(2025, 2, 20), 7);
    ASSERT_TRUE(Info(PVPActivityEnum::PVPActivitySecond)->IsRuning);
    EXPECT_EQ(Info(PVPActivityEnum::PVPActivitySecond)->EndTime, DateTime(2025, 3, 6));
    EXPECT_EQ(System().ActivityEndTime, DateTime(2025, 3, 6));
    EXPECT_TRUE(System().CheckWaiting(PVPActivityEnum::PVPActivityThird));
    EXPECT_EQ(Info(PVPActivityEnum::PVPActivityThird)->WaitStartTime, DateTime(2025, 3, 6));
    EXPECT_FALSE(Info(PVPActivityEnum::PVPActivityFirst)->IsRuning);

    // Four periods on the rotation comes round to the first.
    Turn(DateTime(2025, 2, 1), 7);
    EXPECT_TRUE(Info(PVPActivityEnum::PVPActivityFirst)->IsRuning);
    EXPECT_TRUE(System().CheckWaiting(PVPActivityEnum::PVPActivitySecond));
}

TEST_F(PVPActivities, ACalendarThatCannotTurnOrHasNotBegunRunsNothing) {
    for (const auto& [start, cycle] : {std::pair{DateTime(2025, 2, 20), 0}, std::pair{DateTime(2025, 2, 20), -3},
                                       std::pair{DateTime(2025, 3, 2), 7}}) {
        Turn(start, cycle);
        EXPECT_TRUE(System().RuningActivity.IsEmpty()) << start.Format() << " " << cycle;
        EXPECT_TRUE(System().WaitingRunActivity.IsEmpty());
        for (const Ref<PVPActivityInfo>& info : System().GetAllActivity()) EXPECT_FALSE(info->IsRuning);
    }
}

TEST_F(PVPActivities, TheComingActivityStartsFromNothing) {
    const Ref<PVPActivityInfo> third = Info(PVPActivityEnum::PVPActivityThird);
    third->AddIntegral(500);
    System().RecordClaim(*third->Rewards[0], 1);
    LocalFileMgr::SetInt(PVPActivitySystem::PVPActivityRed, 0);

    Turn(DateTime(2025, 2, 20), 7);
    EXPECT_EQ(third->PlayerIntegral(), 0);
    EXPECT_EQ(third->GetSqlDB()->Integral, 0);
    EXPECT_FALSE(third->ClaimOf(*third->Rewards[0])->Reward_1);
    EXPECT_EQ(LocalFileMgr::GetInt(PVPActivitySystem::PVPActivityRed, 0), 1);
}

TEST_F(PVPActivities, PointsStopAtTheCapAndTheDotWaitsOnlyForRewardsThatGiveSomething) {
    const Ref<PVPActivityInfo> first = Info(PVPActivityEnum::PVPActivityFirst);
    first->AddIntegral(100000);
    EXPECT_EQ(first->PlayerIntegral(), static_cast<int>(first->data->max));
    EXPECT_EQ(first->GetSqlDB()->Integral, first->PlayerIntegral());
    EXPECT_EQ(System().GetActivityInfoIndex(*first), first->Rewards.Count() - 1);

    // A milestone whose second reward is nothing clears with its first claimed.
    first->SetIntegral(20);
    ASSERT_EQ(first->Rewards[0]->num2, 0);
    EXPECT_FALSE(System().CheckGetAllCanRecieveReward(*first));
    System().RecordClaim(*first->Rewards[0], 1);
    EXPECT_TRUE(System().CheckGetAllCanRecieveReward(*first));

    first->SetIntegral(0);
    EXPECT_EQ(System().GetActivityInfoIndex(*first), -1);
}

TEST_F(PVPActivities, EachCountedActionIsWorthTheMultiplierBeforeItsRaise) {
    const auto row = New<PVPActivityData>(*Info(PVPActivityEnum::PVPActivityFirst)->data);
    row->basicScore = 10;
    row->powerUp = 0.5f;
    row->powerMax = 2;
    const Ref<ActivityBase> scorer = ActivityBase::Make(New<PVPActivityInfo>(row, 0));
    for (int shot = 0; shot < 3; ++shot) scorer->AddScore();
    EXPECT_EQ(scorer->Score(), 10 + 15 + 20);
    EXPECT_EQ(scorer->CurrentPowerValue(), 2);
    scorer->ResetMultiplyValue();
    EXPECT_EQ(scorer->CurrentPowerValue(), 1);
    EXPECT_EQ(scorer->CurrentPowerMaxValue(), 2) << "the best multiplier of the match stays";

    // A fraction of a point is dropped.
    row->basicScore = 3;
    const Ref<ActivityBase> hits = ActivityBase::Make(New<PVPActivityInfo>(row, 0));
    hits->AddScore();
    hits->AddScore();
    EXPECT_EQ(hits->Score(), 3 + 4);
}

TEST_F(PVPActivities, TheListPutsTheRunningFirstThenTheComingThenTheRestByRow) {
    // A coming start that an earlier check left would put its activity among the coming ones.
    for (const Ref<PVPActivityInfo>& info : System().GetAllActivity()) info->WaitStartTime = DateTime::Min();
    Turn(DateTime(2025, 2, 20), 7);
    List<Ref<PVPActivityInfo>> order = System().GetAllActivity();
    std::ranges::stable_sort(order, [](const Ref<PVPActivityInfo>& a, const Ref<PVPActivityInfo>& b) {
        return PVPActivityUI::ComesFirst(*a, *b);
    });
    List<PVPActivityEnum> types;
    for (const Ref<PVPActivityInfo>& info : order) types.Add(info->Type());
    EXPECT_EQ(types, (List<PVPActivityEnum>{PVPActivityEnum::PVPActivitySecond, PVPActivityEnum::PVPActivityThird,
                                            PVPActivityEnum::PVPActivityFirst, PVPActivityEnum::PVPActivityFourth}));
}

TEST_F(PVPActivities, TheListClearsItsDotAndLeadsToTheRunningEventsMilestones) {
    LocalFileMgr::SetInt(PVPActivitySystem::PVPActivityRed, 1);
    Open(WinName::PVPActivityUI);
    EXPECT_EQ(LocalFileMgr::GetInt(PVPActivitySystem::PVPActivityRed, 1), 0);
    const Ref<PVPActivityUI> list = Windows().ViewOf<PVPActivityUI>(WinName::PVPActivityUI);
    ASSERT_EQ(list->ItemList.Count(), 4);
    EXPECT_TRUE(list->ItemList.First()->pvpActivityInfo->IsRuning);
    Shot("arena-events");

    list->ItemList.First()->JumpPVPActivityDetailUI();
    Settle();
    const Ref<PVPActivityDetailUI> detail = Windows().ViewOf<PVPActivityDetailUI>(WinName::PVPActivityDetailUI);
    EXPECT_EQ(detail->ItemList.Count(), list->ItemList.First()->pvpActivityInfo->Rewards.Count());
    Shot("arena-event-milestones");
}

}  // namespace
}  // namespace game
