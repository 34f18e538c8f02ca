/*
 * Checks the lobby, search, result and battle displays of PVP at two levels. The rules that turn
 * numbers into texts, marks, sizes and colours are called directly with plain values. The windows
 * are opened in a running game, driven through taps, direct calls and dispatched events, given
 * frames to react, and then read back through their widgets, the player's gold and the set of open
 * windows. Window tests depend on order: the profile or season is put in the needed state first,
 * and animated parts are read only after enough time has run.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/net/PVPServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/pvp/ui/PVPHud.h"
#include "game/pvp/ui/PVPLobby.h"
#include "game/pvp/ui/PVPPrepareUI.h"
#include "game/pvp/ui/PVPResultUI.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/menu/MenuShared.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using namespace PVPLobbyRules;

// Adds nothing to the game fixture; it names the suite and is the base of the result and search
// fixtures below.
class PVPScreens : public support::GameTest {};

// A translated unit with the space that parts it from the next one. Expected texts use plain Tr
// for a closing unit of seconds, which has no space after it.
std::string Unit(std::string_view key) { return Tr(key) + " "; }

TEST_F(PVPScreens, TheHourListCountsDownInTheLargestUnitsThatFit) {
    struct Case {
        int64_t seconds;
        std::string shown;
    };
    // 3725 s is 1 h 2 min 5 s, and with hours to show the seconds are dropped. 90061 s is one day,
    // one hour, one minute and one second, and from a day upwards all four units appear, the day
    // without a leading zero. Zero and negative times both read "0".
    const Case cases[] = {
        {3725, "01" + Unit("mp28") + "02" + Unit("mp29")},
        {65, "01" + Unit("mp29") + "05" + Tr("mp30")},
        {90061, "1" + Unit("Member10") + "01" + Unit("mp28") + "01" + Unit("mp29") + "01" + Tr("mp30")},
        {0, "0"},
        {-4, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(HourCountdown(c.seconds), c.shown) << c.seconds;
    // The weekly form leaves out the seconds once there is a whole day to show.
    EXPECT_EQ(WeekCountdown(90061), "1" + Unit("Member10") + "01" + Unit("mp28") + "01" + Unit("mp29"));
    EXPECT_EQ(WeekCountdown(3725), "02" + Unit("mp29") + "05" + Tr("mp30")) << "under a day, minutes and seconds";
}

TEST_F(PVPScreens, OnlyOneSelectedMapIsPlayedOnPurpose) {
    EXPECT_EQ(ChosenMap(""), std::nullopt);
    // The selection is a text of map numbers, each closed by an underscore. A single number is
    // returned as the chosen map, while two numbers or something that is not a number give no
    // choice.
    EXPECT_EQ(ChosenMap("100003_"), 100003);
    EXPECT_EQ(ChosenMap("100003_100005_"), std::nullopt) << "two maps leave it to chance";
    EXPECT_EQ(ChosenMap("junk_"), std::nullopt);
}

TEST_F(PVPScreens, AMapWhoseCupsThePlayerLacksIsSetAsideUntilTheyHaveThem) {
    // Stands in for the map table: map 1 needs no cups, map 2 needs 500, and no value means that
    // the map is not open.
    const auto cupsOf = [](int id) -> std::optional<int> {
        if (id == 1) return 0;
        if (id == 2) return 500;
        return std::nullopt;
    };
    // With 300 cups map 1 stays and map 2, which needs 500, moves to the second text. Only this
    // move raises the red point.
    const MapSelection lowered = UpkeepMaps({"1_2_", ""}, 300, cupsOf);
    EXPECT_EQ(lowered.selected, "1_");
    EXPECT_EQ(lowered.setAside, "2_");
    EXPECT_TRUE(lowered.raiseRedPoint);
    // Feeds the previous outcome back in, as a repeated upkeep would. Map 2 must neither be added
    // a second time nor raise the red point again.
    const MapSelection again = UpkeepMaps({"1_", "2_"}, 300, cupsOf);
    EXPECT_EQ(again.setAside, "2_") << "set aside once";
    EXPECT_FALSE(again.raiseRedPoint);
    const MapSelection back = UpkeepMaps({"1_", "2_"}, 600, cupsOf);
    EXPECT_EQ(back.selected, "1_2_");
    EXPECT_EQ(back.setAside, "");
    EXPECT_FALSE(back.raiseRedPoint) << "a map coming back raises nothing";
    // Having no cups does not matter here: without a known requirement there is nothing to
    // compare, so the map keeps its place.
    EXPECT_EQ(UpkeepMaps({"9_", ""}, 0, cupsOf).selected, "9_") << "a map that is not open is left alone";
}

TEST_F(PVPScreens, ASeriesShowsEachPlayedMatchAndGreysTheRest) {
    using enum Mark;
    // The record holds one digit per played match, 1 for green and 0 for red, and the matches
    // still to come are grey. Any other digit, like the 7 below, hides its mark instead of picking
    // a colour.
    EXPECT_EQ(SeriesMarks(5, "1_0", true, 500, 500), (List<Mark>{Green, Red, Grey, Grey, Grey}));
    EXPECT_EQ(SeriesMarks(3, "", true, 500, 500), (List<Mark>{Grey, Grey, Grey}));
    EXPECT_EQ(SeriesMarks(3, "1_7", true, 500, 500), (List<Mark>{Green, Hidden, Grey}));
    // When the flag is false the record is ignored and the last two numbers decide for the whole
    // series: 400 against 500 greys every mark, 600 against 500 turns every one green.
    EXPECT_EQ(SeriesMarks(3, "1", false, 400, 500), (List<Mark>{Grey, Grey, Grey})) << "a series not yet reached";
    EXPECT_EQ(SeriesMarks(3, "1", false, 600, 500), (List<Mark>{Green, Green, Green})) << "a series passed";
}

TEST_F(PVPScreens, TheHubsRedPointTellsOnlyOfTheFirstClick) {
    // The click is kept in the local file, so it is cleared first; a stored click would keep the
    // first MarkClicked from telling anyone.
    LocalFileMgr::SetInt(ConstKey::PVPModeEntryRedPointClicked, 0);
    int told = 0;
    const Ref<Object> owner = New<Object>();
    Events::Event_RefPvpModeEntryRedPoint.Register({owner, [&told] { ++told; }});
    PvpModeEntryRedPoint::MarkClicked();
    PvpModeEntryRedPoint::MarkClicked();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(PvpModeEntryRedPoint::ShouldShow());
}

TEST_F(PVPScreens, WithoutStaminaTheBattleButtonSearchesForNobody) {
    // Takes away exactly what the player has, which brings the stamina to zero whatever the
    // profile started with.
    Player::player->pvpEnergyValue->ChangeEnergy(-static_cast<float>(Player::player->pvpEnergyValue->energyValue));
    ASSERT_EQ(Player::player->pvpEnergyValue->energyValue, 0);
    Open(WinName::PVPmainUI);
    Shot("lobby");
    // Rules out a failed season as the reason why no search begins, which leaves the missing
    // stamina as the cause.
    SeasonSystem::Instance().EnterSeasonFailed = false;
    EXPECT_FALSE(Windows().IsOpen(WinName::UniversalPopWin));
    Windows().ViewOf<PVPmainUI>(WinName::PVPmainUI)->EnterBattle();
    // Gives a search window time to open, so that its absence afterwards means something.
    support::RunFrames(10);
    EXPECT_FALSE(Windows().IsOpen(WinName::PVPSearchWindowUI));
}

TEST_F(PVPScreens, TheSearchWindowIsDeafToTheBackKey) {
    Open(WinName::PVPSearchWindowUI);
    // Puts the window on its Enter panel, the state in which the back key must do nothing and the
    // text must be that of scoreType_29.
    Windows()
        .ViewOf<PVPSearchWindowUI>(WinName::PVPSearchWindowUI)
        ->SwitchPanelType(PVPSearchWindowUI::PanelType::Enter);
    Shot("search");
    PressBack();
    support::RunFrames(10);
    EXPECT_TRUE(Windows().IsOpen(WinName::PVPSearchWindowUI));
    EXPECT_EQ(
        Windows().ViewOf<PVPSearchWindowUI>(WinName::PVPSearchWindowUI)->contentText->entity->Get<Label>()->GetText(),
        Tr("scoreType_29"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PVPScreens, TheResultShowsSignedCupsAndTheRankDoubleHalvesToEven) {
    using namespace PVPResultRules;
    EXPECT_EQ(CupText(0), "+0");
    EXPECT_EQ(CupText(12), "+12");
    EXPECT_EQ(CupText(-12), "-12");
    // A factor of 1 adds nothing, and that is reported as no value rather than as zero.
    EXPECT_EQ(RankDouble(1, 40, 25), std::nullopt);
    // The bonus is the factor less one, times the sum of the two amounts: 0.5 * (40 + 25) = 32.5,
    // which rounds to the even 32, and 0.5 * (40 + 27) = 33.5, which rounds to 34. Rounding halves
    // upwards would give 33 in the first case.
    EXPECT_EQ(RankDouble(1.5f, 40, 25), 32) << "32.5 halves to even";
    EXPECT_EQ(RankDouble(1.5f, 40, 27), 34) << "33.5 halves to even";
    // Half of 101 is 50.5, which becomes 50.
    EXPECT_EQ(VipPlusGold(0.5f, 101), 50);
    EXPECT_EQ(Plain(1.5f), "1.5");
    EXPECT_EQ(Plain(1250.5f), "1250.5");
    EXPECT_EQ(Plain(2), "2");
    EXPECT_EQ(HalfEven(12.5f), 12);
    EXPECT_EQ(HalfEven(13.5f), 14);
}

TEST_F(PVPScreens, ASkipTakesTwoTapsOnOneButtonWithinASecond) {
    // The second tap comes 1.2 s after the first, so it counts as a new first tap, and the one 0.5
    // s later completes the pair. That pair is then used up: the tap at 11.9 is a first tap again,
    // although only 0.2 s have passed.
    PVPResultRules::DoubleTap taps;
    EXPECT_FALSE(taps.Tap(0, 10));
    EXPECT_FALSE(taps.Tap(0, 11.2)) << "too slow: a new first tap";
    EXPECT_TRUE(taps.Tap(0, 11.7));
    EXPECT_FALSE(taps.Tap(0, 11.9)) << "a skip starts over";
    EXPECT_FALSE(taps.Tap(1, 12.0)) << "another button starts over";
    EXPECT_TRUE(taps.Tap(1, 12.5));
}

class PVPResult : public PVPScreens {
protected:
    // Makes the outcome of a lost match with the given gold. A vipAdd of 0 stands for a match that
    // paid no premium share; any other amount means the share was already part of its pay.
    static Ref<PVPPlayerResult> Result(int base, int vipAdd) {
        const Ref<PVPPlayerResult> result = New<PVPPlayerResult>();
        result->addCup = -12;
        result->roleScoreInfo = New<RoleScoreInfo>();
        result->addPVPGoldInfo = New<AddPVPGoldInfo>();
        result->addPVPGoldInfo->baseAdd = base;
        result->addPVPGoldInfo->vipAdd = vipAdd;
        return result;
    }

    Ref<PVPResultUI> OpenResult(const Ref<PVPPlayerResult>& result) {
        Open(matchui::PVPResultUI);
        const Ref<PVPResultUI> view = Windows().ViewOf<PVPResultUI>(matchui::PVPResultUI);
        view->ShowReward(result);
        // The rewards' entrance is over.
        support::RunSeconds(8);
        return view;
    }

    static int64_t Gold() { return Player::player->pvpGold->OwnCount(); }
    // The end time is written before the event goes out, because listeners look at the player's
    // premium when they are told of the change. The event can be dispatched again without buying
    // anything, which the tests use to look for a second payment.
    static void BuyPremium() {
        Player::player->Write(&PlayerData::PVPPremiumPlusLocalEndTime, DateTime::Now().AddDays(30));
        Events::Event_VIPPlusChange.Dispatch();
    }
};

TEST_F(PVPResult, PremiumBoughtOnTheScreenPaysItsShareOnceAMatch) {
    const Ref<PVPResultUI> view = OpenResult(Result(100, 0));
    EXPECT_EQ(view->cupText->GetText(), "-12");
    Shot("result-reward");
    // If the share were zero, the comparisons below would hold even though nothing was paid.
    ASSERT_GT(view->vipPlusGold, 0);
    const int64_t before = Gold();
    BuyPremium();
    EXPECT_EQ(Gold() - before, view->vipPlusGold);
    // The same event that triggered the payment arrives twice more while premium is still active;
    // the gold must stay where the first one left it.
    Events::Event_VIPPlusChange.Dispatch();
    Events::Event_VIPPlusChange.Dispatch();
    EXPECT_EQ(Gold() - before, view->vipPlusGold) << "later changes pay nothing more";
}

TEST_F(PVPResult, TheRewardsComeInOneAfterAnotherAndADoubleTapPutsThemInPlace) {
    Open(matchui::PVPResultUI);
    const Ref<PVPResultUI> view = Windows().ViewOf<PVPResultUI>(matchui::PVPResultUI);
    view->ShowReward(Result(100, 0));
    support::RunSeconds(0.5f);
    const auto alpha = [](const Ref<Entity>& part) { return part->GetOrAdd<CanvasGroup>()->alpha; };
    EXPECT_FLOAT_EQ(alpha(view->RewardRankContent.Lock()), 1) << "the place comes first";
    EXPECT_FLOAT_EQ(alpha(view->quitButton->entity), 0) << "the way out comes last";
    // A button that is still invisible must not react to a tap either.
    EXPECT_FALSE(view->quitButton->IsInteractable());
    // Two taps in a row on one button make the double tap, which must finish the entrance at once:
    // the next checks run with no further time added.
    Tap("rewardSkipButton");
    Tap("rewardSkipButton");
    EXPECT_TRUE(view->quitButton->IsInteractable());
    EXPECT_FLOAT_EQ(alpha(view->quitButton->entity), 1);
    EXPECT_FLOAT_EQ(alpha(view->RewardVipContent.Lock()), 1);
    EXPECT_FALSE(view->rewardSkipButton->entity->IsActiveSelf());
}

TEST_F(PVPResult, TheDetailLinesComeHomeOneUnderAnotherInsideTheirCard) {
    Open(matchui::PVPResultUI);
    const Ref<PVPResultUI> view = Windows().ViewOf<PVPResultUI>(matchui::PVPResultUI);
    view->ShowReward(Result(100, 0));
    // Goes through the visible lines of a column. The rectangles are upright, so a line lies
    // within the card when both its lowest and highest corners do, and each line is also compared
    // with all those before it.
    const auto expectLinesInCard = [](const Weak<Entity>& column, const Weak<Entity>& card) {
        const Rect home = card.Lock().As<Widget>()->ScreenRect();
        List<Rect> lines;
        for (const Ref<Entity>& line : column->Children()) {
            if (!line->IsActiveSelf()) continue;
            const Rect rect = line.As<Widget>()->ScreenRect();
            EXPECT_TRUE(home.Contains(rect.Min()) && home.Contains(rect.Max())) << line->Name() << " leaves its card";
            for (const Rect& above : lines) EXPECT_FALSE(rect.Overlaps(above)) << line->Name() << " covers a line";
            lines.Add(rect);
        }
        // Without this, a column with no visible line would pass, since the loop would have
        // checked nothing.
        EXPECT_FALSE(lines.IsEmpty());
    };
    ASSERT_TRUE(support::RunUntil([&] { return view->scoreDetailContent->IsActiveSelf(); }, 5));
    // The column becomes active before its lines have come to rest, so some time has to run before
    // they are measured. The money column follows the score column, hence the second wait.
    support::RunSeconds(0.6f);
    expectLinesInCard(view->scoreDetailContent, view->RewardScoreContent);
    ASSERT_TRUE(support::RunUntil([&] { return view->rewardDetailContent->IsActiveSelf(); }, 5));
    support::RunSeconds(0.4f);
    expectLinesInCard(view->rewardDetailContent, view->RewardMoneyContent);
}

TEST_F(PVPResult, TheScreenOpenedAgainForTheSameMatchPaysPremiumNoMore) {
    const Ref<PVPPlayerResult> result = Result(100, 0);
    const Ref<PVPResultUI> view = OpenResult(result);
    const int64_t before = Gold();
    BuyPremium();
    ASSERT_EQ(Gold() - before, view->vipPlusGold);
    // Resets the view and shows the same result object again. A mark that was cleared together
    // with the screen would let the next premium event pay a second time.
    view->Refresh({});
    view->ShowReward(result);
    support::RunSeconds(8);
    Events::Event_VIPPlusChange.Dispatch();
    EXPECT_EQ(Gold() - before, view->vipPlusGold);
}

TEST_F(PVPResult, PremiumsCoinsBurstAndFlyToTheMatchsGold) {
    // Premium is bought before the screen opens, and the match has already paid 30 for it, so the
    // coins fly during the entrance that OpenResult waits out.
    BuyPremium();
    const Ref<PVPResultUI> view = OpenResult(Result(100, 30));
    const Ref<Entity> coins = view->entity->FindDescendant("effectObj");
    const Ref<Entity> target = view->entity->FindDescendant("EffectPos");
    ASSERT_TRUE(coins && target);
    ASSERT_FALSE(coins->Children().IsEmpty());
    EXPECT_FALSE(coins->IsActiveSelf()) << "gone once they arrive";
    for (const Ref<Entity>& coin : coins->Children()) {
        // The coins' holder is inactive by now, but their positions and scale remain readable and
        // show where the flight ended.
        EXPECT_LT(glm::distance(coin->Position(), target->Position()), 1) << coin->Name();
        EXPECT_FLOAT_EQ(coin->LocalScale().x, 0.2f);
    }
}

TEST_F(PVPResult, PremiumThatTheMatchAlreadyPaidIsNotPaidAgain) {
    const Ref<PVPResultUI> view = OpenResult(Result(100, 30));
    const int64_t before = Gold();
    // The purchase comes while the screen is open, as in the first premium test, but this match
    // has already paid 30, so the event must add no gold.
    BuyPremium();
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(view->vipPlusItem->IsActiveSelf()) << "the bonus still shows";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PVPScreens, TheSmallRankListPlacesAndColoursItsRows) {
    using namespace PVPHudRules;
    EXPECT_FLOAT_EQ(SmallRankPos(0).y, -38.17983f);
    // Rows are spaced by 81.35967 downwards from the first one at -38.17983, so the third has y at
    // about -200.9.
    EXPECT_FLOAT_EQ(SmallRankPos(2).y, 2 * -81.35967f - 38.17983f);
    EXPECT_FLOAT_EQ(SmallRankSize(false).y, 244);
    EXPECT_FLOAT_EQ(SmallRankSize(true).y, 652.4694f);
    struct Case {
        bool camp, target, isFriend;
        Color colour;
    };
    // Outside a camp match the target alone decides: red for the target, black for the others. In
    // a camp match the target plays no part, and only being a friend turns the row from red to
    // blue.
    const Case cases[] = {
        {false, false, false, Color::FromBytes(0, 0, 0, 89)},
        {false, true, false, Color::FromBytes(176, 30, 30, 89)},
        {true, false, false, Color::FromBytes(217, 30, 30, 89)},
        {true, true, false, Color::FromBytes(217, 30, 30, 89)},
        {true, true, true, Color::FromBytes(0, 115, 211, 89)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallRankColour(c.camp, c.target, c.isFriend).HexRgba(), c.colour.HexRgba())
            << c.camp << c.target << c.isFriend;
}

TEST_F(PVPScreens, CountdownsShowTheNextWholeSecond) {
    // Rounds up, so 20.3 shows 21 while a whole 20 stays as it is, and with a hundredth of a
    // second left the display still reads 1 rather than 0.
    EXPECT_EQ(PVPHudRules::WholeSeconds(20.3f), 21);
    EXPECT_EQ(PVPHudRules::WholeSeconds(20), 20);
    EXPECT_EQ(PVPHudRules::WholeSeconds(0.01f), 1);
}

TEST_F(PVPScreens, AKillLineNamesBothInTheirCampsColours) {
    // Each name is wrapped in its colour as six hexadecimal digits without alpha: 112, 186, 255
    // becomes 70BAFF and 255, 132, 132 becomes FF8484.
    EXPECT_EQ(PVPHudRules::KillLine("Ann", "Bob", 30, Color::FromBytes(112, 186, 255), Color::FromBytes(255, 132, 132)),
              "<color=#70BAFF>Ann</color> " + Tr("scoreType_9") + " <color=#FF8484>Bob</color> (+30)");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Drives a search from the lobby while the test itself plays the server's answer, which lets a
// reply arrive at a moment that is hard to reach otherwise.
class PVPSearch : public PVPScreens {
protected:
    /// Opens the lobby and starts a search on a map of its own, the season entered; `meanwhile` runs before the
    /// server can answer.
    void StartSearch(const std::function<void()>& meanwhile = {}) {
        Open(WinName::PVPmainUI);
        SeasonSystem::Instance().EnterSeasonFailed = false;
        // A level with default data is enough here, as these searches end before a match is
        // entered.
        PVPController::Instance().pvplevel = New<PVPLevel>(New<PVPLevelData>());
        Windows().ViewOf<PVPmainUI>(WinName::PVPmainUI)->EnterBattleTest();
        // Runs straight after the search has begun and before any frame, so a callback given here
        // reaches a window that has not finished opening.
        if (meanwhile) meanwhile();
        support::RunFrames(1);
    }
};

TEST_F(PVPSearch, ASearchThatFailsEarlyStillClosesItsWindow) {
    // The name request fails while the search window is still opening.
    StartSearch([] { PVPServer::Instance().RequestAINameCallBack(false); });
    support::RunSeconds(2);
    // The window must be gone even though the failure came before it was fully open; otherwise it
    // would stay over the lobby with no search behind it.
    EXPECT_FALSE(Windows().Get(WinName::PVPSearchWindowUI)->isVisiable());
    EXPECT_TRUE(Windows().IsOpen(WinName::UniversalPopWin)) << "the player is told";
    EXPECT_FALSE(Windows().ViewOf<PVPmainUI>(WinName::PVPmainUI)->enteringBattle);
}

TEST_F(PVPSearch, AShortNameReplyEndsTheSearch) {
    // The callback reports success, but the test has supplied no names beforehand. Success alone
    // must not carry the search on, and both the window and the lobby's enteringBattle flag have
    // to be reset.
    StartSearch([] { PVPServer::Instance().RequestAINameCallBack(true); });
    support::RunSeconds(2);
    EXPECT_FALSE(Windows().Get(WinName::PVPSearchWindowUI)->isVisiable());
    EXPECT_FALSE(Windows().ViewOf<PVPmainUI>(WinName::PVPmainUI)->enteringBattle);
}

TEST_F(PVPSearch, AMatchSearchedForBeforeTheMapsAreDownloadedWaitsForThem) {
    // If the maps were already there, the search would have nothing to wait for and the test would
    // show nothing.
    ASSERT_FALSE(DownloadMgr::IsAllDownloaded("pvp"));
    Open(WinName::PVPmainUI);
    SeasonSystem::Instance().EnterSeasonFailed = false;
    // Uses a real map instead of StartSearch's empty level, because this search has to go all the
    // way into a match and load its scene.
    ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
    Windows().ViewOf<PVPmainUI>(WinName::PVPmainUI)->EnterBattleTest();
    ASSERT_TRUE(support::RunUntilAnswered([] { return game::Battle<BattlePVPController>()->haveStartTask; }));
    EXPECT_TRUE(DownloadMgr::IsAllDownloaded("pvp")) << "the match's scene is there to load";
    support::RunSeconds(2);
}

}  // namespace
}  // namespace game
