// The beach landings' window as a player meets it: where it opens, what a start costs, what it downloads, its markers,
// the daily challenge, the red dots, and the card-pack offers beside it.

#include <gmock/gmock.h>

#include "apps/drive/Sight.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/daily/DailyModifier.h"
#include "game/campaign/landing/BeachLandingUI.h"
#include "game/campaign/landing/BreakOutSelectItem.h"
#include "game/campaign/landing/CardPackPops.h"
#include "game/campaign/landing/NewDailyMissionUI.h"
#include "game/campaign/landing/SnapToEdge.h"
#include "game/campaign/modes/land/LandChapters.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "support/Battle.h"

namespace game {
namespace {

// The landing the window shows after a switch to hard. It is a mission of its own, unlocked apart
// from the normal first landing.
constexpr int kFirstHardLanding = 1510101;

class BeachLanding : public support::BattleTest {
protected:
    static Ref<Mission> Find(int id) { return ChapterController::Instance().FindMission(id); }
    static Ref<BeachLandingUI> Window() { return Windows().ViewOf<BeachLandingUI>(WinName::BeachLandingUI); }
    static int Stamina() { return Player::player->energyValue->energyValue; }

    // Unlocks, downloads and stored places that a test wants the window to start from are set up
    // before this call, because the window picks its landing as it opens.
    void OpenWindow() {
        Open(WinName::BeachLandingUI);
        Settle();
    }
};

// Unlocks nothing beforehand, so the window has no open landing to choose and falls back to
// chapter 1, normal, first landing.
TEST_F(BeachLanding, AFirstVisitWithNothingOpenShowsTheFirstLandingWithoutItsPanelAndRefusesTheStart) {
    OpenWindow();
    const Ref<BeachLandingUI> window = Window();
    EXPECT_EQ(window->curChapterIndex, 1);
    EXPECT_EQ(window->curBattleHard, BattleHard::H1);
    EXPECT_EQ(window->curMission->missionID, kFirstLanding);
    EXPECT_FALSE(window->chapterInfoObj->IsActive());
    EXPECT_EQ(window->limitChapterIndex, 2) << "both land chapters have a map";
    Shot("landing-locked");
    const int before = Stamina();
    // Calls the handler rather than tapping the button, so the refusal has to come from the
    // handler itself.
    window->OnClickStartBtn();
    Settle();
    EXPECT_EQ(Stamina(), before);
    EXPECT_FALSE(Windows().IsOpen(WinName::StageTaskPageUI));
}

// Begins with nothing downloaded and fetches the first land chapter through the window's own
// button. The panel, the level data and the second chapter's need are compared before or after
// that download.
TEST_F(BeachLanding, EachLandChapterDownloadsItsOwnContentAndTheLandingsNeedTheirs) {
    // The index is not simply the chapter's number: 2 and 3 trade places, giving 3 and 2, while 4,
    // 5 and 9 all give 4.
    for (const auto& [landChapter, index] : {std::pair{2, 3}, {3, 2}, {4, 4}, {5, 4}, {9, 4}})
        EXPECT_EQ(BeachLandingUI::GetNeedDownLoadIndex(landChapter), index) << landChapter;
    EXPECT_TRUE(BeachLandingUI::NeedDownloadByLandChapter(1));
    EXPECT_FALSE(ChapterController::GetLevelData(kFirstLanding)) << "the landings come with the mode's download";

    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    EXPECT_TRUE(Window()->downloadObj->IsActive());
    EXPECT_EQ(drive::TextOf("BeachLandingUI/desText"), Tr("mn1500101"));
    Tap("BeachLandingUI/downloadBtnObj");
    // The tap only starts the download, so frames have to run until the chapter no longer needs
    // it.
    ASSERT_TRUE(support::RunUntil([] { return !BeachLandingUI::NeedDownloadByLandChapter(1); }, 10));
    Settle();
    EXPECT_FALSE(Window()->downloadObj->IsActive());
    EXPECT_EQ(drive::TextOf("BeachLandingUI/missionTitleText2"), Tr("mission_1500101"));
    Shot("landing");
    Tap("BeachLandingUI/dailyBtn");
    EXPECT_TRUE(Window()->isNewDailyMission);
    Shot("landing-daily");
    EXPECT_TRUE(ChapterController::GetLevelData(kFirstLanding));
    // The two ids checked here stand for the whole set, one from the normal landings and one from
    // the hard.
    EXPECT_TRUE(ChapterController::GetLevelData(1510108)) << "all sixteen of the first land chapter";
    EXPECT_TRUE(BeachLandingUI::NeedDownloadByLandChapter(2)) << "the second comes with the third chapter's content";
}

// A label whose fitted size equals its own font size was not shrunk to make its text fit, so a
// translation too long for the button fails here by language.
TEST_F(BeachLanding, TheDailyChallengeOnTheMapReadsAtItsOwnSizeInEveryLanguage) {
    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    for (const LanguageEnum language : EnumValues<LanguageEnum>()) {
        LanguageController::Instance().ChangeLanguage(language);
        // Lets the label take the new text and fit it before it is measured.
        support::RunFrames();
        const Ref<Label> label = Window()->entity->FindDescendant("dailyBtn")->Find("Label")->Get<Label>();
        EXPECT_EQ(label->GetText(), Tr("Breakout04"));
        EXPECT_EQ(label->FittedFontSize(), label->FontSize()) << ToString(language) << ": " << label->GetText();
    }
    LanguageController::Instance().ChangeLanguage(LanguageEnum::Germany);
    Shot("landing-german");
    // Puts English back, since the language belongs to the controller and not to this window.
    LanguageController::Instance().ChangeLanguage(LanguageEnum::English);
}

TEST_F(BeachLanding, AStoredHardPlaceReadsBackAsItsPositionAndALockedHardFirstFallsBackToNormal) {
    Find(kFirstLanding)->UnlockMission();
    for (int id = 1500101; id <= 1500104; ++id) Find(id)->UnlockMission();
    LocalFileMgr::SetInt("BeachLand_ChapterIndex", 1);
    LocalFileMgr::SetInt("BeachLand_BattleHard", 1);
    LocalFileMgr::SetInt("BeachLand_MissionIndex", 12);
    OpenWindow();
    // The stored place 12 comes back as position 4, eight less, and so selects landing 1500104,
    // the last one unlocked above.
    EXPECT_EQ(Window()->curMissionIndex, 4);
    EXPECT_EQ(Window()->curMission->missionID, 1500104);
    // The window is closed before the next place is stored, so that the second opening has to read
    // it.
    Window()->CloseSelf();
    Settle();

    // Hard, position 1, still locked: the window shows the first normal landing.
    LocalFileMgr::SetInt("BeachLand_BattleHard", 2);
    LocalFileMgr::SetInt("BeachLand_MissionIndex", 1);
    OpenWindow();
    EXPECT_EQ(Window()->curBattleHard, BattleHard::H1);
    EXPECT_EQ(Window()->curMission->missionID, kFirstLanding);
}

TEST_F(BeachLanding, TheHardDotGoesOnlyWhenThePlayerSwitchesToHard) {
    Find(kFirstLanding)->UnlockMission();
    Find(kFirstHardLanding)->UnlockMission();
    // The dot must be lit to begin with, or its going out later would prove nothing.
    ASSERT_TRUE(LandQueries::IsFirstUnlockHardRedDot());
    OpenWindow();
    EXPECT_TRUE(LandQueries::IsFirstUnlockHardRedDot()) << "opening alone does not mark it seen";
    EXPECT_TRUE(Window()->hardModeRedDotObj->IsActive());
    Tap("BeachLandingUI/hardBtn");
    EXPECT_FALSE(LandQueries::IsFirstUnlockHardRedDot());
    EXPECT_FALSE(Window()->hardModeRedDotObj->IsActive());
    EXPECT_EQ(Window()->curMission->missionID, kFirstHardLanding);
}

// Opens a landing that an ordinary start could use, so that a refusal can only come from the
// challenge's own choice of missions.
TEST_F(BeachLanding, ADailyChallengeWithoutAnOpenMissionCostsNothing) {
    DownloadTheLandings();
    // The second landing is open but is not one of the challenge's; the first, which is, stays locked.
    Find(1500102)->UnlockMission();
    OpenWindow();
    const Ref<BeachLandingUI> window = Window();
    window->isNewDailyMission = true;
    const int before = Stamina();
    window->OnClickStartBtn();
    Settle();
    EXPECT_EQ(Stamina(), before);
    // A refused start must also leave no trace: the flag would mark a later ordinary landing as a
    // challenge, and a cover would stay with nothing to end it.
    EXPECT_FALSE(LandMode::isDailyChallenge);
    EXPECT_FALSE(Windows().isLoading);
}

TEST_F(BeachLanding, AStartPaysTheLandingsStaminaAndEntersItWithItsDifficulty) {
    DownloadTheLandings();
    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    const int before = Stamina();
    Tap("BeachLandingUI/startBtn");
    // The start spans several frames, so the stamina, the stored station and the difficulty are
    // read only once the briefing has been reached.
    AwaitBriefing();
    EXPECT_EQ(Stamina(), before - Find(kFirstLanding)->energyCost);
    EXPECT_EQ(LocalFileMgr::GetInt("CurLandMissionIsComplete"), static_cast<int>(MissionStation::Running));
    EXPECT_EQ(Find(kFirstLanding)->mode.Lock().As<LandMode>()->hard, BattleHard::H1);
}

// The challenge's own window, reached from the landing window's daily title: it opens on hard, shows the day's rules,
// draws them again for an advertisement, which the landing window then shows too, and starts a challenge landing.
TEST_F(BeachLanding, TheDailyWindowRedrawsTheRulesForAnAdvertisementAndStartsAChallengeLanding) {
    DownloadTheLandings();
    // The advertisement is offered once the first mission is won.
    Find(100101)->StoreStation(MissionStation::Complete);
    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    Tap("BeachLandingUI/dailyBtn");
    // The rules' button belongs to the daily panel, so the daily title has to be tapped first.
    Tap("BeachLandingUI/dailyRulesBtn");
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::NewDailyMissionUI));
    const Ref<NewDailyMissionUI> daily = Windows().ViewOf<NewDailyMissionUI>(WinName::NewDailyMissionUI);
    Shot("landing-daily-window-open");
    const Ref<Constant> row = Constant::Of(ConstantGroup::DailyChallenge);
    // Compared with the hard gold before either difficulty is tapped, which shows that hard is the
    // window's first choice. After the tap on normal the H1 gold is expected instead.
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/goldText"), std::to_string(LandChapters::MissionGold(BattleHard::H2)));
    // The row tells the challenge's stamina price, as the landing window does, and the experience of the landing a
    // start would play; no hard landing is open yet, so there is none to tell.
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/vigorText"), "-" + row->value2);
    EXPECT_FALSE(drive::IsVisible("NewDailyMissionUI/expText"));
    EXPECT_TRUE(drive::IsVisible("NewDailyMissionUI/hardBtn/Lock"));
    EXPECT_FALSE(drive::IsVisible("NewDailyMissionUI/norlBtn/Lock"));
    Tap("NewDailyMissionUI/norlBtn");
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/goldText"), std::to_string(LandChapters::MissionGold(BattleHard::H1)));
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/skillPackText"), row->value3);
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/vigorText"), "-" + row->value2);
    // Only the form is checked at this point, as the landing is not known yet. The exact number is
    // compared after the start, with the mission that was really played.
    EXPECT_THAT(drive::TextOf("NewDailyMissionUI/expText"), testing::MatchesRegex("Exp:\\+[0-9]+"));
    EXPECT_FALSE(LandMode::isDailyChallenge) << "showing what a start would play starts nothing";
    Shot("landing-daily-window");

    // The names are copied out because the draw changes the list they come from.
    List<std::string> before;
    for (const Ref<DailyModifier>& rule : DailyChallenge::Instance().allDailyModifiers) before.Add(rule->name);
    List<std::string> drawn;
    // The draw may give the same rules again; the day's second advertisement then gives new ones.
    for (int attempt = 0; attempt < 2 && (drawn.IsEmpty() || drawn == before); ++attempt) {
        // The first pass runs because nothing is drawn yet; a second runs only if the first gave
        // the same names in the same order. Two equal draws end the loop and fail the ASSERT after
        // it.
        Tap("NewDailyMissionUI/adBtn");
        ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("SimulatedSucceed"); }, 3));
        Tap("SimulatedSucceed");
        support::RunSeconds(1);
        // Emptied on each attempt, so that only the latest draw is compared.
        drawn.Clear();
        for (const Ref<DailyModifier>& rule : DailyChallenge::Instance().allDailyModifiers) drawn.Add(rule->name);
    }
    ASSERT_NE(drawn, before);
    const auto& rules = DailyChallenge::Instance().allDailyModifiers;
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/Rule1/Text"), Tr(rules.First()->desc));
    PressBack();
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::NewDailyMissionUI));
    // The same first rule was read in the daily window above, so both windows have to show the new
    // draw and not the one they opened with.
    EXPECT_EQ(drive::TextOf("BeachLandingUI/dailyObj/Rules/Rule1/Text"), Tr(rules.First()->desc));

    Tap("BeachLandingUI/dailyRulesBtn");
    Settle();
    // The view was fetched at the first opening and is read here after the second, so this check
    // relies on the window keeping its view while closed.
    EXPECT_EQ(daily->curNattleHard, BattleHard::H1) << "the choice stays from one opening to the next";
    const int stamina = Stamina();
    // Read before the start, while the window that shows it is still open.
    const std::string shownExp = drive::TextOf("NewDailyMissionUI/expText");
    Tap("NewDailyMissionUI/startBtn");
    ASSERT_TRUE(
        support::RunUntil([] { return Windows().IsOpen(WinName::StageTaskPageUI) && !Windows().isLoading; }, 10));
    // The price is kept as text in the row, hence the conversion. It is the challenge's price that
    // is paid here, not the landing's own energyCost.
    EXPECT_EQ(Stamina(), stamina - std::stoi(row->value2));
    // The challenge picks the landing itself. The first landing serves only as a way to its mode,
    // which knows the mission being played.
    const Ref<Mission> played = Find(kFirstLanding)->mode.Lock()->CurrentMission();
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->isLandDailyChallenge);
    EXPECT_EQ(shownExp, "Exp:+" + std::to_string(played->exp)) << "the landing played is the one whose pay was shown";
    EXPECT_TRUE(LandMode::isDailyChallenge);
    EXPECT_EQ(Find(kFirstLanding)->mode.Lock().As<LandMode>()->hard, BattleHard::H1);
}

// The row's gold is a base that the challenge doubles for every chapter reached past the first: the window tells what
// a win pays, as the map's daily panel does.
TEST_F(BeachLanding, TheDailyWindowAndTheMapTellTheGoldThatTheChallengePays) {
    DownloadTheLandings();
    for (const int mission : {100101, 100201, 100301}) Find(mission)->UnlockMission();
    Find(kFirstLanding)->UnlockMission();
    // The expected gold rests on this chapter, so the test stops here if the unlocks above no
    // longer lead to it.
    ASSERT_EQ(ChapterController::Instance().GetNearestChapter()->index, 3);
    const Ref<Constant> row = Constant::Of(ConstantGroup::DailyChallenge);
    // Chapter 3 is two past the first, so the base is doubled twice: a base of 100 would pay 100 *
    // 2 * 2 = 400. The row's value5 is the normal base and value6 the hard one, with the same
    // factor.
    const int64_t normal = std::stoll(row->value5) * 4;
    ASSERT_EQ(LandChapters::MissionGold(BattleHard::H1), normal);
    OpenWindow();
    Tap("BeachLandingUI/dailyBtn");
    EXPECT_EQ(drive::TextOf("BeachLandingUI/goldText"), std::to_string(normal));
    Tap("BeachLandingUI/dailyRulesBtn");
    Settle();
    Tap("NewDailyMissionUI/norlBtn");
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/goldText"), std::to_string(normal));
    Tap("NewDailyMissionUI/hardBtn");
    EXPECT_EQ(drive::TextOf("NewDailyMissionUI/goldText"), std::to_string(std::stoll(row->value6) * 4));
}

TEST_F(BeachLanding, TheDaysRulesButtonStaysClearOfTheRewardOnEveryScreen) {
    DownloadTheLandings();
    Find(100101)->StoreStation(MissionStation::Complete);
    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    Tap("BeachLandingUI/dailyBtn");
    // The shapes run from 4:3 over 16:9 to 21:9 at one height, so only the width changes how far
    // apart the elements lie.
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        Display::Resize(width, height);
        // The layout needs frames to follow the new size; rectangles taken at once could still be
        // those of the last one.
        support::RunFrames(2);
        const Rect button = drive::RequireVisible("BeachLandingUI/dailyRulesBtn").First()->ScreenRect();
        for (const char* other : {"chapterInfoObj/Rewards", "startBtn"}) {
            EXPECT_FALSE(button.Overlaps(drive::RequireVisible(other).First()->ScreenRect()))
                << width << "x" << height << ": the rules' button is under " << other;
        }
    }
}

// The landing is unlocked but its content is left out, so the missing download is what has to stop
// the start. The window stays open and nothing is paid or flagged.
TEST_F(BeachLanding, TheDailyWindowStartsNothingBeforeTheCoastIsDownloaded) {
    Find(kFirstLanding)->UnlockMission();
    OpenWindow();
    Tap("BeachLandingUI/dailyBtn");
    Tap("BeachLandingUI/dailyRulesBtn");
    Settle();
    const int stamina = Stamina();
    Tap("NewDailyMissionUI/startBtn");
    EXPECT_TRUE(Windows().IsOpen(WinName::NewDailyMissionUI));
    EXPECT_FALSE(Windows().isLoading);
    EXPECT_FALSE(LandMode::isDailyChallenge);
    EXPECT_EQ(Stamina(), stamina);
}

TEST_F(BeachLanding, ALockedMarkerSaysWhichLandingOpensIt) {
    OpenWindow();
    const Ref<BreakOutSelectItem> first = Window()->itemList[0].Lock();
    const Ref<BreakOutSelectItem> fifth = Window()->itemList[4].Lock();
    // The list counts from 0, so item 4 is the fifth marker. On normal it names landing 4, the one
    // before it; after the switch to hard the same marker names 5, its own position.
    EXPECT_EQ(first->LockedTip(), Tr("Breakout06", 0, 8));
    EXPECT_EQ(fifth->LockedTip(), Tr("Breakout05", 4));
    Tap("BeachLandingUI/hardBtn");
    EXPECT_EQ(Window()->itemList[4]->LockedTip(), Tr("Breakout05", 5));

    // A line starts a padding away from the marker, or is left out between markers too close for one.
    first->DrawLine({0, 0}, {15, 0});
    // Ten are kept clear at either end. A distance of 15 leaves 15 - 20, less than nothing, so the
    // width is 0; a distance of 100 leaves 80, beginning at x = 10.
    EXPECT_EQ(first->lineRect->Width(), 0);
    first->DrawLine({0, 0}, {100, 0});
    EXPECT_FLOAT_EQ(first->lineRect->Width(), 80);
    EXPECT_FLOAT_EQ(first->lineRect->AnchoredPosition().x, 10);
}

TEST(SnapToEdge, AFastReleaseThrowsTheViewAndASlowOneSettlesAtTheNearerEnd) {
    const Ref<SnapToEdge> snap = New<SnapToEdge>();
    struct Case {
        float velocity, position, end;
    };
    // The first two cases start near the opposite end, so the speed must outweigh the position:
    // -600 goes to 1 from 0.2, and 600 goes to 0 from 0.8. At rest the nearer end wins, and
    // exactly halfway goes to 0.
    for (const Case& each : {Case{-600, 0.2f, 1}, Case{600, 0.8f, 0}, Case{0, 0.5f, 0}, Case{0, 0.51f, 1}})
        EXPECT_EQ(snap->SnapTarget(each.velocity, each.position), each.end) << each.velocity << " " << each.position;
}

TEST_F(BeachLanding, ABoughtCardOfferIsGreyedAndTheOtherStillSells) {
    const Ref<PurchaseItem> left = PurchaseSystem::Instance().GetPurchaseItemsByiapid(CardPackGiftPop::kLeftIapID);
    ASSERT_TRUE(left);
    // Only the left item is changed, and before the window opens, so the window has to read its
    // state on opening while the right offer stays on sale.
    left->UpDate();
    Open(WinName::CardPackGiftPop);
    const Ref<CardPackGiftPop> pop = Windows().ViewOf<CardPackGiftPop>(WinName::CardPackGiftPop);
    EXPECT_FALSE(pop->leftBuyBtn->IsInteractable());
    EXPECT_TRUE(pop->rightBuyBtn->IsInteractable());
    EXPECT_EQ(pop->leftBtnText->GetText(), Tr("FreeRewards002"));
    // The two pictures are compared with each other, so no particular grey is fixed here.
    EXPECT_NE(pop->targetImage->color, pop->targetImage2->color);
    EXPECT_TRUE(pop->ButtonEffect1->IsActive());
    Shot("card-gift");

    Windows().PopupWin(CardPopTipsArgs{});
    Settle();
    EXPECT_EQ(drive::TextOf("CardPopTips/Message"), Tr("SpecialMode0022"));
}

}  // namespace
}  // namespace game
