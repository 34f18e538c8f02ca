// The defence's milestone screen and its season screens: what each claim pays and saves, the countdown, a late or
// failed leaderboard, the rows' pictures, and the reward table and gift windows.

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/GameHooks.h"
#include "game/app/LoginState.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/gve/ui/GVEActivityDetailUI.h"
#include "game/gve/ui/GVESeasonAwardUI.h"
#include "game/net/GVEServer.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/pvp/ui/SeasonWindows.h"
#include "game/ui/framework/UIBtnBase.h"
#include "standin/sdk/Prompt.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunUntilAnswered;

Ref<MagickaMilepostRewardData> Milestone(int id) { return Table<MagickaMilepostRewardData>().WithID(id); }

// Finds the claim row by gift ID, which the tests fill with a milestone's ID. The row holds one
// flag for each of a milestone's two cells, and it is looked up afresh at each use, so a check
// reads what the table holds at that moment.
Ref<PlayerGVEActivitydata> Claims(int giftID) {
    return Table<PlayerGVEActivitydata>().Where(
        [giftID](const PlayerGVEActivitydata& row) { return row.giftID == giftID; });
}

// Puts the three currencies into one string, so that a single comparison shows whether any of them
// has moved.
std::string Purse() {
    const Player& player = *Player::player;
    return fmt::format("gold {} diamonds {} pvpGold {}", player.gold->OwnCount(), player.diamond->OwnCount(),
                       player.pvpGold->OwnCount());
}

// A weak reference whose node is gone counts as hidden, so a true result needs a live and active
// node, while a false one fits a missing node as well.
bool Shown(const Weak<Entity>& node) { return node && node->IsActive(); }
template <class T>
bool Shown(const Weak<T>& part) {
    return part && part->entity->IsActive();
}

/// The milestone period has begun today, with these souls.
class DefenceMilestones : public support::GameTest {
protected:
    // The period starts before the souls are given, because a new period resets them. With 60
    // souls the second milestone (50) is reached and the third (120) is not, so the tests have
    // cells of both kinds at hand.
    void SetUp() override {
        Launch();
        GVEActivitySystem::Instance().StartRun();
        Player::player->GetSoul(60);
    }

    Ref<GVEActivityDetailUI> OpenActivity() {
        Open(WinName::GVEActivityDetailUI);
        return Windows().ViewOf<GVEActivityDetailUI>(WinName::GVEActivityDetailUI);
    }
};

// The cases run in order on one player and one table, so a flag set by an earlier case is still
// there for the later ones. Mind this when adding or moving a case.
TEST_F(DefenceMilestones, EachClaimPaysOnceForAReachedCellAndSavesItsFlagWithThePayment) {
    struct Case {
        int milestone;
        int index;
        // The kind of reward, handed to Claim beside the milestone's row rather than read from it.
        std::string word;
        bool claimedBefore;
        // Empty means that the claim must be refused. The test looks at nothing but whether this
        // is empty; the amount in the text is there for the reader.
        std::string paid;
    };
    // Milestone 1 needs no souls, 2 needs 50, 3 needs 120; the player has 60.
    const Case cases[] = {
        {1, 1, "gold", false, "gold 2000"},     {1, 2, "diamond", false, "diamonds 10"},
        {2, 1, "pvpGold", false, "pvpGold 20"}, {2, 2, "gold", true, ""},
        {3, 1, "diamond", false, ""},           {2, 1, "chest", false, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("milestone {} cell {} {}", each.milestone, each.index, each.word));
        const Ref<MagickaMilepostRewardData> milestone = Milestone(each.milestone);
        // Sets the second flag by hand and writes the row back. For milestone 2 the 60 souls are
        // enough, so what refuses this claim is the flag and not a lack of souls.
        if (each.claimedBefore) {
            Claims(milestone->ID)->cell_two = true;
            Table<PlayerGVEActivitydata>().Update(Claims(milestone->ID));
        }
        const std::string before = Purse();
        // The amount has to match the cell: num1 belongs to cell 1 and num2 to cell 2.
        const int num = each.index == 1 ? milestone->num1 : milestone->num2;
        int commits = 0;
        // Counts the saves that Claim makes. The hook holds a reference to a local of this loop
        // pass, so it is taken off right after the call, which also keeps the second claim below
        // out of the count.
        DataMgr::Instance().afterCommit = [&](int) { ++commits; };
        const bool paid = GVEActivityRules::Claim(*milestone, each.index, each.word, num);
        DataMgr::Instance().afterCommit = nullptr;
        EXPECT_EQ(paid, !each.paid.empty());
        // A refused claim must leave no trace: the same purse, and no save at all.
        if (!paid) {
            EXPECT_EQ(Purse(), before);
            EXPECT_EQ(commits, 0);
            continue;
        }
        // With two saves, a quit between them could keep the payment without its flag, or the flag
        // without its payment.
        EXPECT_EQ(commits, 1) << "the payment and its flag are saved together";
        EXPECT_NE(Purse(), before);
        const Ref<PlayerGVEActivitydata> flags = Claims(milestone->ID);
        EXPECT_TRUE(each.index == 1 ? flags->cell_one : flags->cell_two);
        // The flag that the first claim has just set is what turns this one away.
        EXPECT_FALSE(GVEActivityRules::Claim(*milestone, each.index, each.word, num)) << "a second claim pays nothing";
    }
}

// The list counts from 0 and the milestones from 1, so ItemList[0] is milestone 1, the foot, and
// ItemList[1] is milestone 2 with its 50 souls.
TEST_F(DefenceMilestones, TheStripShowsTheLadderAndACellClaimedByATapTurnsGrey) {
    const Ref<GVEActivityDetailUI> window = OpenActivity();
    ASSERT_EQ(window->ItemList.Count(), 12);
    const Ref<GVEActiveRewardItem> foot = window->ItemList[0];
    EXPECT_EQ(foot->NumTitle->GetText(), "") << "the foot needs no souls";
    EXPECT_FALSE(Shown(foot->Player_Num_Obj));
    const Ref<GVEActiveRewardItem> second = window->ItemList[1];
    EXPECT_TRUE(Shown(second->Player_Num_Obj)) << "60 souls stand between 50 and 120";
    // Between two milestones the marker hangs on the bar's handle. Exactly on a milestone it hangs
    // on the number instead, as the next test shows.
    EXPECT_EQ(second->Player_Num_Obj->Parent(), second->Handle_Obj.Lock());
    // The bar shows the way from this milestone to the next: (60 - 50) / (120 - 50) = 10 / 70,
    // about 0.14.
    EXPECT_FLOAT_EQ(second->NumExp->Value(), 10.f / 70);
    // The third milestone needs 120 souls, so its cell offers nothing yet.
    EXPECT_FALSE(Shown(window->ItemList[2]->cell_one->CanReceived));
    EXPECT_FALSE(Shown(window->ItemList.Last()->Slider_Obj)) << "the last milestone has no bar";
    Shot("gve-activity");

    const Ref<GVEActiveRewardItemCell> gold = foot->cell_one.Lock();
    ASSERT_EQ(gold->rewarditem, "gold");
    EXPECT_TRUE(Shown(gold->CanReceived));
    const int64_t coins = Player::player->gold->OwnCount();
    // Calls the cell's own claim method instead of sending a tap to the window.
    gold->GetReward();
    RunFrames(2);
    EXPECT_EQ(Player::player->gold->OwnCount(), coins + 2000);
    EXPECT_TRUE(gold->Received);
    // A claimed cell's button no longer takes taps, so the cell can't be claimed a second time
    // from the screen.
    EXPECT_FALSE(gold->button->IsInteractable());
    EXPECT_FALSE(Shown(gold->CanReceived));

    // No advert plays before the first mission has been won, so the diamonds stay to be claimed.
    const Ref<GVEActiveRewardItemCell> diamonds = foot->cell_two.Lock();
    ASSERT_EQ(diamonds->rewarditem, "diamond");
    const int64_t gems = Player::player->diamond->OwnCount();
    diamonds->GetReward();
    // Allows more frames than the gold needed, so that a payment which came a little late would
    // still be caught.
    RunFrames(10);
    EXPECT_EQ(Player::player->diamond->OwnCount(), gems);
    EXPECT_TRUE(Shown(diamonds->CanReceived));

    // Both steps must come before the claim: the won mission lets adverts play, and the scripted
    // outcome settles how the advert ends.
    ChapterController::Instance().FindMission(100101)->StoreStation(MissionStation::Complete);
    standin::Prompt::Script(standin::Topic::RewardedAd, standin::Outcome::Succeed);
    diamonds->GetReward();
    // The diamonds come when the advert has ended and not within the call, so the test waits for
    // the amount instead of counting frames.
    EXPECT_TRUE(support::RunUntil([&] { return Player::player->diamond->OwnCount() == gems + 10; }));
    EXPECT_TRUE(diamonds->Received);
    // Both cells of milestone 1 share one row, so the second claim must not have wiped the first
    // one's flag.
    EXPECT_TRUE(Claims(1)->cell_one && Claims(1)->cell_two);
}

// Takes 10 of the 60 souls away, which leaves exactly the 50 that milestone 2 asks for. The limit
// is inclusive: its cell can already be claimed.
TEST_F(DefenceMilestones, SoulsAtAMilestoneSetTheMarkerOnItsNumber) {
    Player::player->GetSoul(-10);
    const Ref<GVEActivityDetailUI> window = OpenActivity();
    const Ref<GVEActiveRewardItem> reached = window->ItemList[1];
    EXPECT_TRUE(Shown(reached->Player_Num_Obj));
    EXPECT_EQ(reached->Player_Num_Obj->Parent(), reached->Num_Parent_Obj.Lock());
    EXPECT_TRUE(Shown(reached->cell_one->CanReceived));
}

TEST_F(DefenceMilestones, TheCountdownRunsOnceHowEverOftenTheWindowOpensAndSaysWhenThePeriodIsOver) {
    // Zero and anything below it give the text for a period that is over, so a countdown that
    // overshoots its end never shows a negative time.
    EXPECT_EQ(GVEActivityRules::TimeText(0), Tr("PVPchallenge06"));
    EXPECT_EQ(GVEActivityRules::TimeText(-30), Tr("PVPchallenge06"));
    EXPECT_TRUE(GVEActivityRules::TimeText(90000).starts_with("<color=#FDD66D>"));
    EXPECT_EQ(GVEActivityRules::ScrollPosition(360, -1, 2000, 4320), 0) << "with nothing reached, the strip's start";
    // The item's offset is 360 * 8 = 2880. Half the view of 2000 is taken off to centre it, and
    // 1880 / 4320 gives about 0.44.
    EXPECT_FLOAT_EQ(GVEActivityRules::ScrollPosition(360, 8, 2000, 4320), (2880.f - 1000) / 4320);
    // Item 30 would give (10800 - 1000) / 4320, about 2.27, which is held to 1, the strip's end.
    EXPECT_EQ(GVEActivityRules::ScrollPosition(360, 30, 2000, 4320), 1);

    // The countdown listens to the game's update event, so the number of listeners tells how many
    // countdowns run. Other code may listen too, hence the count taken beforehand.
    const int before = GameHooks::OnGameUpdate.Count();
    const Ref<GVEActivityDetailUI> window = OpenActivity();
    EXPECT_EQ(GameHooks::OnGameUpdate.Count(), before + 1);
    // Opens the window again while it is still open. A second listener here would make the
    // countdown run twice.
    Windows().OpenWin(WinName::GVEActivityDetailUI, OpenFlag::Ignore);
    Settle();
    EXPECT_EQ(GameHooks::OnGameUpdate.Count(), before + 1);
    EXPECT_TRUE(window->Time->GetText().starts_with("<color=#FDD66D>"));
    // Closing must take the listener off again, or each further opening would leave one more
    // behind.
    PressBack();
    EXPECT_EQ(GameHooks::OnGameUpdate.Count(), before);
}

/// The defence's season board, with a player whom the stand-in server knows.
class DefenceSeasonBoard : public support::GameTest {
protected:
    // Waits for the season's data before the souls are given. The 300 souls then reach the server
    // through gve/finish and appear as the figure in the player's own row.
    void SetUp() override {
        LaunchSignedIn("test-token");
        GVEServer::Instance().InitServer();
        ASSERT_TRUE(RunUntilAnswered([] { return bool(GVEServer::Instance().gveseasonInfo); }));
        Player::player->GetSoul(300);
    }

    // Looks the view up at each call. It can still be found after the window has closed, and the
    // tests use that to inspect a closed board.
    Ref<GVESeasonAwardUI> Board() const { return Windows().ViewOf<GVESeasonAwardUI>(WinName::GVESeasonAwardUI); }
    static bool Shows(const Weak<Entity>& node) { return node && node->IsActive(); }
};

TEST_F(DefenceSeasonBoard, AFailedListHidesBothPanelsAndTheNextOpeningAsksAgain) {
    // The fault is good for one request, so the second opening gets a true answer without the
    // fault being cleared.
    host->Server().AddFault("gve/rank/current", {.status = 500, .times = 1});
    Open(WinName::GVESeasonAwardUI);
    ASSERT_TRUE(RunUntilAnswered([&] { return !Shows(Board()->Waiting); }));
    EXPECT_FALSE(Shows(Board()->content));
    PressBack();

    // Counted after the failed request, so the difference at the end is the retry alone.
    const int asked = host->Server().Received("gve/rank/current").Count();
    Open(WinName::GVESeasonAwardUI);
    ASSERT_TRUE(RunUntilAnswered([&] { return Shows(Board()->content); }));
    EXPECT_FALSE(Shows(Board()->Waiting));
    EXPECT_EQ(host->Server().Received("gve/rank/current").Count(), asked + 1);
    EXPECT_EQ(Board()->LeaderInfoList.Count(), GVEServer::Instance().leaderInfo.Count());
    // More than three entries, so that the list goes beyond the places that have medals.
    EXPECT_GT(Board()->LeaderInfoList.Count(), 3);
}

TEST_F(DefenceSeasonBoard, AnAnswerAfterTheWindowHasClosedChangesNothing) {
    // A stalled request gets no answer until the faults are cleared, which lets the test close the
    // window while the request is still under way.
    host->Server().AddFault("gve/rank/current", {.stall = true});
    Open(WinName::GVESeasonAwardUI);
    RunFrames(10);
    EXPECT_TRUE(Shows(Board()->Waiting));
    PressBack();
    // The closed window must let go of its waiting callback, or the late answer would still find
    // it.
    EXPECT_FALSE(Board()->waitcallback);
    bool answered = false;
    // The closed window shows no sign of the answer, so the test listens for the server's event
    // itself.
    GVEServer::Instance().RequestLeaderInfoSuc += [&] { answered = true; };
    host->Server().ClearFaults();
    ASSERT_TRUE(RunUntilAnswered([&] { return answered; }));
    // A few frames more, so that anything the answer might still set off in the window has
    // happened before the checks.
    RunFrames(5);
    EXPECT_TRUE(Board()->LeaderInfoList.IsEmpty());
    EXPECT_FALSE(Shows(Board()->content));
}

TEST_F(DefenceSeasonBoard, RowsShowMedalsThenPlacesTheirRewardsAndSharedPictures) {
    Open(WinName::GVESeasonAwardUI);
    ASSERT_TRUE(RunUntilAnswered([&] { return Shows(Board()->content); }));
    RunFrames(5);
    List<Ref<GVERankAwardCellInfiniteElement>> rows;
    for (const Ref<GVERankAwardCellInfiniteElement>& row :
         Board()->InfiniteList->entity->GetAllInChildren<GVERankAwardCellInfiniteElement>()) {
        // Rows that are not in use stay inactive under the list and have no place to show.
        if (row->entity->IsActive()) rows.Add(row);
    }
    // The order of the children need not be the order of the places, so the rows are sorted before
    // they are read by index.
    rows.SortBy([](const Ref<GVERankAwardCellInfiniteElement>& row) { return row->leaderInfo.index; });
    ASSERT_GT(rows.Count(), 3);
    // Places count from 0: 0, 1 and 2 show a medal and no number, while 3 shows its number, which
    // is the index plus one, "4".
    for (int place = 0; place < 4; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(rows[place]->leaderInfo.index, place);
        EXPECT_EQ(Shown(rows[place]->UI_RankScoreImage), place < 3);
        EXPECT_EQ(Shown(rows[place]->UI_RankScoreTxet), place >= 3);
    }
    EXPECT_EQ(rows[3]->UI_RankScoreTxet->GetText(), "4");
    // The table pays two rewards a place; the third slot stays as an empty frame.
    EXPECT_TRUE(Shown(rows[0]->UI_RankAward3));
    EXPECT_FALSE(Shown(rows[0]->UI_RankAward3->Diamond));
    EXPECT_TRUE(Shown(rows[0]->UI_RankAward1->Diamond));

    // The path is the dictionary's key. The row must show the very sprite kept there, so that rows
    // with the same portrait share one picture.
    const std::string portrait = "UI/Jibie/" + rows[0]->leaderInfo.head;
    ASSERT_TRUE(GVERankAwardCellInfiniteElement::spriteDic.Contains(portrait));
    EXPECT_EQ(rows[0]->UI_HeadImage->GetSprite(), GVERankAwardCellInfiniteElement::spriteDic[portrait]);
    EXPECT_EQ(rows[0]->UI_RankImage->GetSprite(), rows[0]->UI_HeadImage->GetSprite());

    const Ref<GVERankAwardCell> own = Board()->PlayerCell.Lock();
    EXPECT_EQ(own->UI_CupText->GetText(), "300");
    EXPECT_FALSE(Shown(own->UI_RankScoreImage)) << "the player's own row stands at no place";
    EXPECT_FALSE(Shown(own->UI_RankScoreTxet));
    EXPECT_FALSE(Board()->TimeText->GetText().empty());
    Shot("gve-season-award");

    PressBack();
    // The dictionary is static and outlives the window, so closing has to empty it, or its
    // pictures would stay held.
    EXPECT_TRUE(GVERankAwardCellInfiniteElement::spriteDic.IsEmpty());
}

TEST_F(DefenceSeasonBoard, ANewSeasonKeepsTheEndedSeasonsStandingForItsGift) {
    standin::Server& server = host->Server();
    // The upload of the 300 souls must have arrived before the season changes. It also settles the
    // count that is compared afterwards.
    ASSERT_TRUE(RunUntilAnswered([&] { return server.Received("gve/finish").Count() > 0; }));
    RunFrames(5);
    const int uploads = server.Received("gve/finish").Count();
    Events::GVENewSeasonStart.Dispatch();
    // A reference, so the wait sees the value change. It stands at -1 until the ended season's
    // place is known.
    const int& place = GVELeaderSystem::Instance().rankOnSeasonEnd;
    ASSERT_TRUE(RunUntilAnswered([&] { return place != -1; }));
    EXPECT_EQ(Player::player->GVE_Soul(), 0);
    EXPECT_EQ(server.Received("gve/finish").Count(), uploads) << "the reset travels with the season's entry";
    // Sixteen rivals have more than 300 souls, and one as many.
    EXPECT_GE(place, 17);
    // With sixteen rivals ahead the player comes 17th, or 18th if the rival with the same 300
    // souls is listed first.
    EXPECT_LE(place, 18);
}

TEST_F(DefenceSeasonBoard, TheRewardTableAndTheGiftWindowShowTheSeasonsRewards) {
    Open(WinName::GVESeasonAwardPopWin);
    RunFrames(5);
    const Ref<UIViewBase> table = Windows().ViewOf<UIViewBase>(WinName::GVESeasonAwardPopWin);
    List<Ref<GVERankAwardCellInfiniteElement>> bands;
    for (const Ref<GVERankAwardCellInfiniteElement>& band :
         table->entity->GetAllInChildren<GVERankAwardCellInfiniteElement>())
        if (band->entity->IsActive()) bands.Add(band);
    ASSERT_GE(bands.Count(), 4) << "the rows in view";
    bands.SortBy([](const Ref<GVERankAwardCellInfiniteElement>& band) { return band->leaderInfo.index; });
    EXPECT_TRUE(Shown(bands[0]->PopWin_RankScoreImage));
    // The first three bands stand for the medal places, so the fourth is the first one that
    // carries a text.
    EXPECT_EQ(bands[3]->PopWin_RankScoreTxet->GetText(), Tr("RankBand_Ten"));
    Shot("gve-season-rewards");
    PressBack();

    Open(WinName::GVEGiftPopWin);
    const Ref<GVEGiftPopWin> gift = Windows().ViewOf<GVEGiftPopWin>(WinName::GVEGiftPopWin);
    EXPECT_EQ(gift->title->GetText(), Tr("DevilWar_UI22"));
    // Each active entry adds 1, because a bool counts as 0 or 1 in a sum.
    int entries = 0;
    for (const Ref<SeasonEndRankAward>& entry : gift->awardParent->GetAllInChildren<SeasonEndRankAward>())
        entries += entry->entity->IsActive();
    EXPECT_EQ(entries, 2) << "the two rewards of the band, and none for the empty slot";
    Shot("gve-season-gift");
    const std::string before = Purse();
    Tap("GVEGiftPopWin/confirm");
    EXPECT_FALSE(Windows().IsOpen(WinName::GVEGiftPopWin));
    EXPECT_EQ(Purse(), before) << "the window only shows the gift";
}

class DefenceSeasonGift : public support::GameTest {
protected:
    // Launches nothing, because these tests set the date first and start the game more than once.
    void SetUp() override {}
};

// The first run plays in one season and quits. The second starts on a date in the next season and
// must still find the old season's souls and count, out of which the gift is made.
TEST_F(DefenceSeasonGift, ComesToAPlayerWhoDefendedThriceQuitAndReturnsAfterTheSeason) {
    constexpr char kToken[] = "test-token";
    options.date = DateTime(2025, 3, 20, 12);
    EarlierRun(
        [this] {
            GVEServer& server = GVEServer::Instance();
            server.InitServer();
            ASSERT_TRUE(RunUntilAnswered([&] { return static_cast<bool>(server.gveseasonInfo); }));
            Player::player->GetSoul(300);
            // The standing must have reached the server before this run ends, as the later run
            // asks the server about it.
            ASSERT_TRUE(RunUntilAnswered([this] { return host->Server().Received("gve/finish").Count() > 0; }));
            for (int defence = 0; defence < 3; ++defence) Player::player->AddGveEndTotalCount();
        },
        [this, kToken] { LaunchSignedIn(kToken); });
    options.date = DateTime(2025, 4, 2, 12);
    LaunchSignedIn(kToken);
    GVEServer& server = GVEServer::Instance();
    server.InitServer();
    ASSERT_TRUE(RunUntilAnswered([&] { return static_cast<bool>(server.gveseasonInfo); }));
    // The stored ID stays on the ended season until the gift has been taken, and this difference
    // shows that a gift is still due.
    const int ended = GVEServer::StoredSeasonId();
    ASSERT_NE(ended, server.gveseasonInfo->id);
    EXPECT_EQ(Player::player->GVE_Soul(), 300) << "the ended season's souls wait for its gift";
    LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
    Open(WinName::GVEmainUI);
    // The test opens the defence's main window and nothing more; the gift's window has to come up
    // on its own.
    ASSERT_TRUE(RunUntilAnswered([] { return Windows().IsOpen(WinName::GVESeasonEndGiftPopWin); }));
    Windows().ViewOf<GVESeasonEndGiftPopWin>(WinName::GVESeasonEndGiftPopWin)->GetReward();
    RunFrames(5);
    // Taking the gift closes the old season: the stored ID moves to the current one and the souls
    // go to 0, while the total of defences stays at 3.
    EXPECT_EQ(GVEServer::StoredSeasonId(), server.gveseasonInfo->id);
    EXPECT_EQ(Player::player->GVE_Soul(), 0);
    EXPECT_EQ(Player::player->data->gveEndTotalCount, 3);
}

TEST_F(DefenceSeasonGift, IsTheSameAfterAQuitWithItsWindowOpen) {
    constexpr char kToken[] = "test-token";
    // Carries the place from the earlier run to the later one. XDG_DATA_HOME must be set, since a
    // std::string can't be built from a null pointer.
    const std::string placeFile = std::string(std::getenv("XDG_DATA_HOME")) + "/gift-place";
    const auto awaitGift = [this] {
        GVEServer& server = GVEServer::Instance();
        server.InitServer();
        ASSERT_TRUE(RunUntilAnswered([&] { return static_cast<bool>(server.gveseasonInfo); }));
        LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
        Open(WinName::GVEmainUI);
        ASSERT_TRUE(RunUntilAnswered([] { return Windows().IsOpen(WinName::GVESeasonEndGiftPopWin); }));
    };
    // The stand-in server has kept the standing that the player's souls give.
    const auto standingKept = [] {
        // Polled while the server may not have written its file yet, so a missing level anywhere
        // on the path counts as not yet kept instead of failing.
        const Json state = Json::TryParse(Files::ReadText(Paths::Data("standin/server.json")));
        const Json* modes = state.Find("gve");
        const Json* player = modes ? modes->Find("7") : nullptr;
        const Json* now = player ? player->Find("now") : nullptr;
        return now && now->Has("score") && (*now)["score"].AsInt() == 300;
    };
    options.date = DateTime(2025, 3, 20, 12);
    EarlierRun(
        [&] {
            GVEServer& server = GVEServer::Instance();
            server.InitServer();
            ASSERT_TRUE(RunUntilAnswered([&] { return static_cast<bool>(server.gveseasonInfo); }));
            Player::player->GetSoul(300);
            // Waits for the kept standing and not just for the request, because the later launches
            // build on what the server has stored.
            ASSERT_TRUE(RunUntilAnswered(standingKept));
            for (int defence = 0; defence < 3; ++defence) Player::player->AddGveEndTotalCount();
            // The milestones' period, which resets the souls as well, has no say here.
            Player::player->SetGVEActivityTime(DateTime(2025, 4, 2, 12));
        },
        [this, kToken] { LaunchSignedIn(kToken); });
    // Again, on what the stand-in server has kept.
    const auto launchAgain = [this, kToken] {
        Launch();
        // The token is set once the server's time has arrived, so the sign-in that follows works
        // with the set date.
        ASSERT_TRUE(RunUntilAnswered([] { return NetTimeService::Instance().IsServerTime; }));
        LoginState::Instance().ServerToken = kToken;
    };
    options.date = DateTime(2025, 4, 2, 12);
    // The gift's window is open when the player quits.
    EarlierRun(
        [&] {
            awaitGift();
            // Notes the place and leaves the gift untaken, so that the next run finds it still
            // due.
            Files::Write(placeFile, std::to_string(GVELeaderSystem::Instance().rankOnSeasonEnd));
        },
        launchAgain);
    const int uninterrupted = std::stoi(Files::ReadText(placeFile));
    // This also rules out -1, which stands for a place not yet known.
    ASSERT_GT(uninterrupted, 0) << "the player stood on the ended season's board";

    launchAgain();
    awaitGift();
    // The second visit must not work out another place, for instance from a standing that has been
    // reset in the meantime.
    EXPECT_EQ(GVELeaderSystem::Instance().rankOnSeasonEnd, uninterrupted)
        << "the place that the gift pays for is the one that the season ended at";
    Windows().ViewOf<GVESeasonEndGiftPopWin>(WinName::GVESeasonEndGiftPopWin)->GetReward();
    RunFrames(5);
    EXPECT_EQ(Player::player->GVE_Soul(), 0);
}

}  // namespace
}  // namespace game
