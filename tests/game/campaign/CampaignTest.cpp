/*
 * Checks how wins open further missions and chapters, what governors and story files pay, and how
 * the story's windows behave, without fighting a battle. Missions are won through calls on the
 * model, or have their station stored to set a scene. The fixtures for older saves store stations
 * in an earlier run and then launch, so that their tests see what the launch itself opens. The
 * story tests add the file and plot windows on top of the same missions.
 */
#include "apps/drive/Sight.h"
#include "game/battle/GameResult.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/govern/GovernController.h"
#include "game/campaign/modes/SideModes.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/story/FileController.h"
#include "game/campaign/story/PlotSystem.h"
#include "game/campaign/story/PlotWindowUI.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"

namespace game {
namespace {

// A result with these three tasks is worth three stars; one that names a single task is worth
// fewer.
const List<TaskID> kThreeStars{TaskID::LevelComplete, TaskID::KillAllEnemy, TaskID::KillKeyAI};

class CampaignModel : public support::GameTest {
protected:
    static Ref<Mission> Find(int id) { return Campaign().FindMission(id); }
};

TEST_F(CampaignModel, AWinOpensTheNextMissionAndKeepsTheBestStars) {
    EXPECT_FALSE(Find(100102)->IsUnlocked());
    Find(100101)->GetResult(kThreeStars);
    EXPECT_EQ(Find(100102)->station, MissionStation::Running);
    EXPECT_EQ(Campaign().CurrentMission(), Find(100102));

    // The same mission again with a poorer result: the chapter's count must stay at 3, neither
    // falling to 1 nor adding up to 4.
    Find(100101)->GetResult({TaskID::LevelComplete});
    EXPECT_EQ(CurrentChapter()->GetCollectStarsCount(), 3);
    EXPECT_LT(Find(100101)->GoldFor(false), Find(100101)->GoldFor(true));
}

TEST_F(CampaignModel, EachMissionOfTheFirstFourChaptersOpensInTurnAndTheFifthStaysLocked) {
    // A rebels' mission stays open after a win, so each is played once.
    const auto isOpen = [](const Ref<Mission>& mission) { return mission->station == MissionStation::Running; };
    List<int> won;
    // Without the list of wins the search would find a rebels' mission again and again, and the
    // loop below would not end.
    const auto isNew = [&](const Ref<Mission>& mission) {
        return isOpen(mission) && !won.Contains(mission->missionID);
    };
    // A win may open missions anywhere in the list, so the search starts over after each one. The
    // loop ends once nothing open is left that has not been won.
    while (const Ref<Mission> next = Campaign().AllMissions().Find(isNew)) {
        won.Add(next->missionID);
        next->SkipMission();
    }
    // Many of these stand at the end of a chain, such as 100310 after 100301, so a link broken on
    // the way shows up as a later id that was not won.
    for (const int id : {200103, 600101, 700101, 300101, 1500101, 100210, 200201, 200204, 600201, 700201, 100301,
                         100310, 200301, 200304, 600301, 700301,  100401, 100410, 200401, 200404, 600401, 700401})
        EXPECT_TRUE(won.Contains(id)) << id;
    // Chapter ids start at 101, so 104 is the fourth. The loop took whatever it found open, and a
    // win beyond the fourth chapter would mean that the fifth had opened.
    for (const int id : won) EXPECT_LE(Find(id)->chapterID, 104) << id;
    EXPECT_TRUE(Campaign().GetChapter(104)->IsUnLock());
    EXPECT_FALSE(Campaign().GetChapter(105)->IsUnLock());
}

TEST_F(CampaignModel, EachKindOfSideMissionsIsItsOwnMode) {
    const Ref<Chapter> second = Campaign().GetChapter(102);
    // IsExactly asks for the very class, so a mode made as the common base SideMode does not pass
    // for one of its kinds.
    EXPECT_TRUE(second->GetMode(ModeType::MultipleHits).IsExactly<MultipleHitsMode>());
    EXPECT_TRUE(second->GetMode(ModeType::Reward).IsExactly<RewardMode>());
    EXPECT_TRUE(second->GetMode(ModeType::BloodyBattle).IsExactly<BloodeBattleMode>());
    // Sweeps the modes of the chapters for a type that SideMode serves but that was made as a
    // plain SideMode, as could happen to a kind added without a class of its own.
    for (const Ref<Chapter>& chapter : Campaign().chapters) {
        for (const auto& [type, mode] : chapter->modeList) {
            if (SideMode::Serves(type)) EXPECT_FALSE(mode.IsExactly<SideMode>()) << ToString(type);
        }
    }
}

TEST_F(CampaignModel, EitherEndOfTheFirstChapterOpensTheSecond) {
    for (const int end : {100110, 200103}) {
        // Locked anew for each end. Otherwise the second round would find 100201 still open from
        // the first and pass without testing its own end.
        for (const int id : {100110, 200103, 100201}) Find(id)->StoreStation(MissionStation::Locked);
        Find(end)->UnlockMission();
        Find(end)->SkipMission();
        EXPECT_EQ(Find(100201)->station, MissionStation::Running) << end;
    }
}

/// A save from before the second chapter opened at the end of the first: its story won, the chapter left locked.
class SaveFromBeforeTheSecondChapter : public CampaignModel {
protected:
    // The base's SetUp is replaced, not called, so the launch is made here, after the earlier run
    // has left its save.
    void SetUp() override {
        EarlierRun([] { Find(100110)->StoreStation(MissionStation::Complete); });
        Launch();
    }
};

TEST_F(SaveFromBeforeTheSecondChapter, FindsItOpen) {
    EXPECT_EQ(Find(100201)->station, MissionStation::Running);
    EXPECT_EQ(Campaign().GetNearestChapter()->chapterID, 102);
}

/// A save from before the third chapter opened after the second chapter's governor: him beaten, the chapter locked.
class SaveFromBeforeTheThirdChapter : public CampaignModel {
protected:
    void SetUp() override {
        EarlierRun([] {
            // Stores the win alone, so that the missions which a real win would open can be left
            // locked beside it.
            Find(600201)->StoreStation(MissionStation::Complete);
            for (const int id : kAfterTheGovernor) Find(id)->StoreStation(MissionStation::Locked);
        });
        Launch();
    }

    /// The third chapter's start, the governor's rebels and the second chapter's side missions.
    static constexpr std::array kAfterTheGovernor{100301, 700201, 400201, 500201, 800201};
};

TEST_F(SaveFromBeforeTheThirdChapter, FindsItAndEverythingElseAfterTheGovernorOpen) {
    for (const int id : kAfterTheGovernor) EXPECT_EQ(Find(id)->station, MissionStation::Running) << id;
    EXPECT_EQ(Find(600201)->station, MissionStation::Complete) << "the governor stays beaten";
    // The launch opens the first mission after the governor and goes no further: the next main
    // mission and the third chapter's wanted list still wait for their own wins.
    EXPECT_FALSE(Find(100302)->IsUnlocked());
    EXPECT_FALSE(Find(200301)->IsUnlocked());
}

/// A save from before the first governor and the second wanted list had rows: what opens them already won.
class SaveFromBeforeTheGovernors : public CampaignModel {
protected:
    void SetUp() override {
        EarlierRun([] {
            // The wins come first and then the locks on what they open, a state that play with
            // today's rows would not leave behind.
            for (const int id : {200103, 100204}) Find(id)->StoreStation(MissionStation::Complete);
            for (const int id : {600101, 200201}) Find(id)->StoreStation(MissionStation::Locked);
        });
        Launch();
    }
};

TEST_F(SaveFromBeforeTheGovernors, FindsThemOpen) {
    EXPECT_EQ(Find(600101)->station, MissionStation::Running);
    EXPECT_EQ(Find(200201)->station, MissionStation::Running);
    // The list opens at its first boss; the second still has to be earned.
    EXPECT_FALSE(Find(200202)->IsUnlocked());
}

TEST_F(CampaignModel, BeatingTheGovernorOpensTheNextChapterAndPaysTax) {
    const Ref<GovernInfo> govern = CurrentChapter()->governInfo;
    Find(600101)->UnlockMission();
    Campaign().SelectMode(ModeType::BossGovern);
    Find(600101)->SkipMission();
    EXPECT_TRUE(Campaign().GetChapter(102)->IsUnLock());
    ASSERT_EQ(govern->playerGovernState, PlayerGovernState::Govern);
    // Collecting pays once and puts the governor's state to Wait, from which the timer below has
    // to bring it back.
    EXPECT_EQ(govern->CollectReward(), 5);
    EXPECT_EQ(govern->playerGovernState, PlayerGovernState::Wait);

    GovernController::Instance().SetPassedFirstGovern(true);
    // Moves the last refresh nine hours into the past instead of waiting, which is long enough for
    // the period.
    govern->lastRefreshDate = govern->lastRefreshDate.AddHours(-9);
    // With a period of 0 the timer must change nothing, however long ago the refresh was. The real
    // period is kept aside and put back, and the same nine hours then count.
    const int64_t period = std::exchange(govern->cd, 0);
    EXPECT_FALSE(govern->TimerChangedStateOnce());
    govern->cd = period;
    EXPECT_TRUE(govern->TimerChangedStateOnce());
    EXPECT_NE(govern->playerGovernState, PlayerGovernState::Wait);
}

TEST_F(CampaignModel, ADailyChallengeWinLeavesItsLandingOpen) {
    Find(1500101)->UnlockMission();
    Campaign().SelectMode(ModeType::Land);
    // The flag is static and would outlive this test, so it is cleared again right after the win.
    LandMode::isDailyChallenge = true;
    Find(1500101)->Complete({});
    LandMode::isDailyChallenge = false;
    // An ordinary win ends in Complete; this one must leave the landing to be played again.
    EXPECT_EQ(Find(1500101)->station, MissionStation::Running);
}

TEST_F(CampaignModel, AModifierPoolThatIsTooSmallGivesWhatItHas) {
    auto& modifiers = Table<DailyModifierData>().WhereList();
    // Takes away the second pool's rows altogether. The draw must still return, with the first
    // list filled and the second empty, rather than keep looking for a row.
    modifiers.RemoveIf([](const auto& row) { return row->type == 2; });
    DailyChallenge::Instance().RandomModifier();
    EXPECT_FALSE(DailyChallenge::Instance().dailyModifiers.IsEmpty());
    EXPECT_TRUE(DailyChallenge::Instance().dailyModifiers2.IsEmpty());
}

class Story : public CampaignModel {};

TEST_F(Story, AFileNeedsItsStarsAndPaysOnce) {
    FileController& files = FileController::Instance();
    // The first index is the chapter and the second the file within it, both from zero.
    const Ref<FileInfo> first = files.fileDataArray[0][0];
    // No star has been won yet, so this must neither mark the file as collected nor fail.
    files.CollectFileReward(first);
    EXPECT_FALSE(first->collected());

    Find(100101)->GetResult(kThreeStars);
    EXPECT_TRUE(files.CheckChapterFileListUnGet());
    const int64_t before = Player::player->data->gold;
    files.CollectFileReward(first);
    // The repeat is deliberate: gold may rise by 200 in total, not by 400.
    files.CollectFileReward(first);
    EXPECT_EQ(Player::player->data->gold, before + 200);

    Open(WinName::FileUI);
    Shot("files");
    Tap("FileItemContent/Item");
    Shot("file");
    // The picture is looked up once and asked again after the window has opened on the second
    // file, so one left switched on by the first file would be noticed.
    const auto reader = Windows().Get(WinName::FileSubpageWindowUI)->GetEntityBase<UIViewBase>();
    const Ref<Entity> picture = reader->entity->FindDescendant("fileImage");
    EXPECT_TRUE(picture->IsActive());
    PressBack();
    Open(FileSubpageWindowUIArgs{files.fileDataArray[0][1]});
    EXPECT_FALSE(picture->IsActive());
}

TEST_F(Story, TheChapterStripComesToRestOnTheNearestTab) {
    // The width of a chapter's tab in the strip's own units, not in pixels.
    constexpr float kTab = 300;
    // Ten missions with three stars each give the 30 of 30 read further down, and they open the
    // second chapter.
    for (int id = 100101; id <= 100110; ++id) Find(id)->GetResult(kThreeStars);
    FileController& files = FileController::Instance();
    ASSERT_GE(files.fileDataArray.Count(), 2);
    Open(WinName::FileUI);
    support::RunSeconds(0.3f);
    const Ref<Widget> strip = drive::FindVisible("FileUI/OutContent").First();
    // Chapters count from zero here and from one in the entity names: chapter 1 rests at x = -300
    // and lights Chapter2/Selected.
    const auto expectAt = [&](int chapter) {
        EXPECT_EQ(files.currentSelectChapter, chapter);
        EXPECT_NEAR(strip->AnchoredPosition().x, -kTab * static_cast<float>(chapter), 0.5f);
        EXPECT_TRUE(drive::FindVisible(fmt::format("Chapter{}/Selected", chapter + 1)).Count() == 1);
    };
    // It opens on the last chapter that the player has reached.
    expectAt(1);
    EXPECT_EQ(drive::TextOf("FileUI/OwnStarCountText"), "0/30");
    Shot("file-chapters");

    // Screen pixels for each unit of the strip, since the drag is given in pixels.
    const float pixels = strip->ScreenRect().width / strip->Width();
    // A positive distance pulls the strip to the right, towards the earlier chapters. From -300, a
    // pull of 0.35 tabs lets go at -195, nearer to -300, so it slides back; 0.7 tabs lets go at
    // -90, nearer to 0, so the first chapter takes over.
    const auto letGoAfter = [&](float tabs) {
        driver->Drag("FileUI/ScrollRect", {tabs * kTab * pixels, 0});
        support::RunSeconds(0.4f);
    };
    // Short of half a tab it slides back; past half it moves on; pulled far beyond the last, it stays on the last.
    letGoAfter(0.35f);
    expectAt(1);
    letGoAfter(0.7f);
    expectAt(0);
    EXPECT_EQ(drive::TextOf("FileUI/OwnStarCountText"), "30/30");
    letGoAfter(-6);
    expectAt(1);
    letGoAfter(6);
    expectAt(0);
}

TEST_F(Story, APlotRepeatsUntilItsMissionIsWon) {
    // An id without a plot must open nothing, rather than an empty window.
    PlotSystem::PlayPlot(999, true);
    EXPECT_FALSE(PlotWindowUI::isOpen);

    // Played twice because seeing a plot, or skipping it, must not count as having finished with
    // it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PlotSystem::PlayPlot(100102, false);
        Settle();
        Shot("plot");
        EXPECT_EQ(drive::TextOf("PlotWindowUI/nameText"), "Wren");
        Tap("skipBtn");
        Tap("skipBtn");
        EXPECT_FALSE(PlotWindowUI::isOpen);
    }
    // Stands in for the mission's win: from here on the same call must leave the window closed.
    PlotSystem::SavePlotData(100102);
    PlotSystem::PlayPlot(100102, false);
    Settle();
    EXPECT_FALSE(PlotWindowUI::isOpen);
}

}  // namespace
}  // namespace game
