/*
 * Checks the arena's rotating events: which of the four runs on a given calendar, how their points
 * and milestones are counted, and how the list, detail and result pages show them. The tests
 * replace the calendar through Turn, which makes PVPActivitySystem work out the running and the
 * waiting event anew, and they read the outcome from the shared PVPActivityInfo objects. Points
 * live both in those objects and in the player's stored row, so several checks compare the two.
 * The scoring tests use rows and infos of their own, which keeps their numbers apart from the
 * shared ones.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/pvp/activity/PVPActivitySystem.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/pvp/ui/PVPActivityScreens.h"
#include "game/pvp/ui/PVPResultUI.h"
#include "game/pvp/ui/PVPResultUI_Activity.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

// The game starts at 2025-03-01 12:00.
class PVPActivities : public support::GameTest {
protected:
    // StartRun comes after the server's time has been received, since the periods are reckoned
    // from the current time.
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(support::RunUntilAnswered([] { return NetTimeService::Instance().IsServerTime; }));
        System().StartRun();
    }

    static PVPActivitySystem& System() { return PVPActivitySystem::Instance(); }

    /// Works the periods out again from a calendar of the rotation 1, 2, 3, 4.
    static void Turn(DateTime start, int cycle) {
        // A copy of the table's row is changed, so the calendar in the table keeps its values.
        // Reset has to follow the new calendar and come before the periods are worked out, or the
        // state of the previous calendar would be mixed in.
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
    // The first week runs from 20 to 27 February and the second from there to 6 March, so noon on
    // 1 March falls in the second. The next in the rotation waits from the moment this one ends.
    ASSERT_TRUE(Info(PVPActivityEnum::PVPActivitySecond)->IsRuning);
    EXPECT_EQ(Info(PVPActivityEnum::PVPActivitySecond)->EndTime, DateTime(2025, 3, 6));
    EXPECT_EQ(System().ActivityEndTime, DateTime(2025, 3, 6));
    EXPECT_TRUE(System().CheckWaiting(PVPActivityEnum::PVPActivityThird));
    EXPECT_EQ(Info(PVPActivityEnum::PVPActivityThird)->WaitStartTime, DateTime(2025, 3, 6));
    EXPECT_FALSE(Info(PVPActivityEnum::PVPActivityFirst)->IsRuning);

    // Four periods on the rotation comes round to the first.
    Turn(DateTime(2025, 2, 1), 7);
    // 1 February and four weeks is 1 March, so the fifth period has begun, and the fifth place in
    // a rotation of four is the first again.
    EXPECT_TRUE(Info(PVPActivityEnum::PVPActivityFirst)->IsRuning);
    EXPECT_TRUE(System().CheckWaiting(PVPActivityEnum::PVPActivitySecond));
}

TEST_F(PVPActivities, ACalendarThatCannotTurnOrHasNotBegunRunsNothing) {
    // A cycle of 0 or less has no period to divide the time by, and a start on 2 March is still to
    // come at noon on the 1st.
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
    // Leaves points, a claimed reward and a cleared dot from an earlier round. The third event is
    // the one that waits under the new calendar, and becoming the next must wipe the points and
    // claims in memory and in the stored row, and light the dot again.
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
    // The index is that of the highest milestone reached: the last one at the cap, and -1 when the
    // points reach none.
    EXPECT_EQ(System().GetActivityInfoIndex(*first), first->Rewards.Count() - 1);

    // A milestone whose second reward is nothing clears with its first claimed.
    first->SetIntegral(20);
    ASSERT_EQ(first->Rewards[0]->num2, 0);
    // The answer is true when nothing is left to collect. 20 points reach the first milestone,
    // whose first reward is still unclaimed here; its second has the number 0 and must not hold
    // the answer back.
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
    // The multiplier starts at 1 and rises by 0.5 after each action, so the three are worth 10 *
    // 1, 10 * 1.5 and 10 * 2. A further rise to 2.5 is held at the powerMax of 2.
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
    // The second hit is worth 3 * 1.5 = 4.5, which counts as 4.
    EXPECT_EQ(hits->Score(), 3 + 4);
}

TEST_F(PVPActivities, TheListPutsTheRunningFirstThenTheComingThenTheRestByRow) {
    // A coming start that an earlier check left would put its activity among the coming ones.
    for (const Ref<PVPActivityInfo>& info : System().GetAllActivity()) info->WaitStartTime = DateTime::Min();
    Turn(DateTime(2025, 2, 20), 7);
    List<Ref<PVPActivityInfo>> order = System().GetAllActivity();
    // The sort must be stable: two events that are neither running nor coming compare as equal,
    // and their order by row is kept only that way.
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

// A match that took the points from 100 to 180 crossed the milestone at 150: the bar fills the old span, then the
// new one from nothing to an eighth.
TEST_F(PVPActivities, TheResultsActivityPageFillsTheBarFromWhereTheMatchFoundIt) {
    const Ref<PVPActivityInfo> info = New<PVPActivityInfo>(Info(PVPActivityEnum::PVPActivityFirst)->data, 100);
    const Ref<ActivityBase> scorer = ActivityBase::Make(info);
    for (int shot = 0; shot < 3; ++shot) scorer->AddScore();
    const auto points = New<AddPVPActivityScoreInfo>();
    points->currentActivity = scorer;
    points->AddScore = scorer->Score();
    // The points from before the match are noted first, because the page fills its bar from them;
    // after the next line the old count would be gone.
    info->playerIntegralInActitvity = info->PlayerIntegral();
    info->SetPlayerIntegral(info->PlayerIntegral() + points->TotalAdd());
    ASSERT_EQ(info->PlayerIntegral(), 180);

    Open(matchui::PVPResultUI);
    const Ref<PVPResultUI> window = Windows().ViewOf<PVPResultUI>(matchui::PVPResultUI);
    const Ref<PVPResultUI_Activity> page = window->activityContent.Lock();
    ASSERT_TRUE(page);
    window->SwitchContent(PVPResultUI::ResultPanelType::Activity);
    page->entity->SetActive(true);
    ASSERT_TRUE(page->Init(points));
    EXPECT_EQ(page->baseScoreText->GetText(), "+45");
    EXPECT_EQ(page->powerScoreText->GetText(), "+35");
    EXPECT_EQ(page->powerText->GetText(), "X2.5");
    EXPECT_EQ(page->totalScoreText->GetText(), "+80");
    EXPECT_EQ(page->progressText->GetText(), "<color='#ff3939'>180</color>/400");
    EXPECT_EQ(page->mLastScoreCondition, 20);
    // 180 lies between the milestones at 150 and 400, so the bar ends at 30 of the 250 points
    // between them, or 0.12 of its width.
    EXPECT_EQ(page->mCondition, 150);
    EXPECT_FALSE(page->isMax);
    EXPECT_EQ(page->rewardNum1->GetText(), "x2000") << "the next milestone's rewards";
    EXPECT_FALSE(page->quitButton->IsInteractable()) << "not until the page has played";
    Shot("pvp-result-activity");

    support::RunSeconds(7);
    EXPECT_TRUE(page->quitButton->IsInteractable());
    EXPECT_TRUE(page->effect4->IsActiveSelf()) << "a milestone was crossed";
    EXPECT_NEAR(page->progressImage->GetWidget()->Width(), 30 * PVPResultUI_Activity::kBarWidth / 250, 0.5f);
    Shot("pvp-result-activity-end");

    // Skipped at once, it ends where the animation would.
    ASSERT_TRUE(page->Init(points));
    // The page is started over with the same points, so ending it by hand must arrive at the same
    // bar and the same open button as the seven seconds of play above.
    page->ToEnd();
    EXPECT_TRUE(page->quitButton->IsInteractable());
    EXPECT_NEAR(page->progressImage->GetWidget()->Width(), 30 * PVPResultUI_Activity::kBarWidth / 250, 0.5f);
}

}  // namespace
}  // namespace game
