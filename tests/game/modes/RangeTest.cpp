// The shooting range played as a player would: in from the level selection, a ring or two shot by hand or by the
// automatic fire, and out with the prize or after a miss.

#include "game/battle/BattleController.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gamble/GambleAspects.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/battle/kinds/gamble/GambleTarget.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/ChapterConfig.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/modes/gamble/ui/GambleEnterBtn.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/modes/gamble/ui/RangeWindows.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/menu/MenuShared.h"
#include "support/Game.h"

namespace game {
namespace {

using Kind = GambleRewardItem::RewardType;
using State = BattleGambleState;

/// Notes what the range asks of the screens, and lets the windows answer as they would.
class RangeRecorder : public RangeWindows {
public:
    List<std::string> asked;

    void ShowRangeReady(bool end) override {
        asked.Add(end ? "end view" : "start view");
        RangeWindows::ShowRangeReady(end);
    }
    void OfferRangeRevival() override {
        asked.Add("revival");
        RangeWindows::OfferRangeRevival();
    }
    void ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) override {
        asked.Add("payout");
        RangeWindows::ShowRangePayout(gold, pvpGold, diamond, std::move(then));
    }
    void Leave(const BattleExit& exit) override {
        asked.Add("leave");
        RangeWindows::Leave(exit);
    }
};

class Range : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        ChapterController::Instance().FindMission(100110)->StoreStation(MissionStation::Complete);
        Player::player->diamond->Earn(200, false);
        // The entry waits for the server's time.
        ASSERT_TRUE(driver->WaitUntil(&Menu::IsOnline));
    }

    static GambleSystem& Run() { return GambleSystem::Instance(); }
    static BattleGambleController& Battle() { return *game::Battle<BattleGambleController>(); }
    static int64_t Diamonds() { return Player::player->data->diamond; }
    static int64_t Gold() { return Player::player->data->gold; }

    /// From the level selection, paying the ticket, to the first ring with its boards up.
    void EnterByTicket() {
        Open(WinName::LevelSelectUI);
        Shot("range-entry");
        Tap("curChapterItem/Gamble");
        ASSERT_TRUE(Windows().IsOpen(rangeui::GambleStartChallengeWindowUI));
        Shot("range-start-challenge");
        Tap("moneyEnterButton");
        Tap("BuyWeaponWindowUI/Confirm");
        driver->WaitForWindow("GambleReadyUI");
        Settle();
        Shot("range-ready");
        Tap("StartButton");
        driver->WaitForWindow("GambleHudUI");
        ASSERT_TRUE(driver->WaitUntil([] { return Battle().battleGambleState() == State::RoundRuning; }));
        driver->Wait(2);
    }

    /// The closing sequence shows what was paid, then each weapon won.
    void CloseTheTipsUntilTheHub() {
        for (int tries = 0; tries < 20 && !Windows().IsOpen(WinName::SubpageUI); ++tries) {
            driver->Wait(1.5f);
            if (Windows().IsOpen(WinName::RewardTipWindowUI) || Windows().IsOpen(WinName::BuySuccessWindowUI))
                PressBack();
        }
        driver->WaitForWindow("SubpageUI");
    }

    /// Makes every board of the ring that runs the empty one, and waits for the miss and its window.
    void MissTheNextRing() {
        ASSERT_TRUE(driver->WaitUntil([] { return Battle().battleGambleState() == State::RoundRuning; }));
        for (Ref<GambleRewardItem>& item : Run().roundRewards.rewards) item = New<GambleRewardItem>();
        driver->Wait(2);
        ShootOnceByAutomaticFire();
        ASSERT_TRUE(GambleSystem::IsWaitingAfterLoss());
        // In the moments before the die window, the back key takes no prize.
        driver->PressKey(Key::Escape);
        EXPECT_FALSE(Windows().IsOpen(rangeui::GambleReceivePrizeOutUI));
        driver->WaitForWindow("GambleDieUI");
        Settle();
    }

    /// The boards that stand, by their place.
    static List<Ref<GambleTarget>> Boards() {
        List<Ref<GambleTarget>> boards;
        for (const Weak<GambleTarget>& board : BattleCtrl<GambleTargetController>()->targets) boards.Add(board.Lock());
        return boards;
    }

    /// Lets the automatic fire shoot one ring, and switches it off again.
    void ShootOnceByAutomaticFire() {
        const int ring = GambleSystem::Run().currentRingNum;
        Tap("stopAutomaticBtn");
        ASSERT_TRUE(driver->WaitUntil([&] {
            return Battle().battleGambleState() != State::RoundRuning || GambleSystem::Run().currentRingNum != ring;
        }));
        // A miss switches it off by itself, and a paid run covers the switch.
        if (drive::IsVisible("automaticBtn") && !GambleSystem::IsPaid()) Tap("automaticBtn");
    }
};

TEST_F(Range, TheTicketLeadsInAndTheFirstRingAlwaysPays) {
    const int64_t before = Diamonds();
    EnterByTicket();
    EXPECT_EQ(Diamonds(), before - 20);
    EXPECT_EQ(GambleSystem::Run().gambleState, GambleState::Continue);
    EXPECT_EQ(Boards().Count(), 4);
    EXPECT_TRUE(Boards().All([](const Ref<GambleTarget>& board) { return board->CanBeAutoTarget(); }));

    ShootOnceByAutomaticFire();
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 2);
    const CurrentReward won = Run().currentReward;
    EXPECT_GT(won.gold + won.diamond, 0);

    // The prize is paid once, and the first run gives its ticket back with the diamonds.
    driver->Wait(4);
    const int64_t gold = Gold(), diamonds = Diamonds();
    Shot("range-hud");
    Tap("GambleHudUI/CancelButton");
    Shot("range-prize");
    Tap("ReceivePrizeBtn");
    CloseTheTipsUntilTheHub();
    EXPECT_EQ(Gold(), gold + won.gold);
    EXPECT_EQ(Diamonds(), diamonds + (won.diamond > 0 ? won.diamond + 20 : 0));
    EXPECT_EQ(GambleSystem::Run().gambleState, GambleState::Start);
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 1);
    EXPECT_FALSE(Battle().IsRunning());
}

TEST_F(Range, AMissWaitsForARevivePricedByTheTableOrAQuitThatRefundsAFirstRun) {
    EnterByTicket();
    ShootOnceByAutomaticFire();
    MissTheNextRing();
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 2);
    Shot("range-die");

    const int64_t before = Diamonds();
    EXPECT_EQ(drive::TextOf("costDiamondNum"), "10");
    Tap("continueBtn");
    EXPECT_EQ(Diamonds(), before - 10);
    EXPECT_FALSE(GambleSystem::IsWaitingAfterLoss());
    EXPECT_EQ(GambleSystem::Run().ResurrectionTimes, 1);
    EXPECT_EQ(GambleSystem::Run().costDiamond, 30);
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 2);

    // The first shot after a revive always wins; the next miss costs the second price.
    driver->Wait(2);
    ShootOnceByAutomaticFire();
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 3);
    MissTheNextRing();
    EXPECT_EQ(drive::TextOf("costDiamondNum"), "20");

    const int64_t gold = Gold(), diamonds = Diamonds();
    Tap("quitBtn");
    driver->WaitForWindow("SubpageUI");
    EXPECT_EQ(Gold(), gold) << "what a lost run won is lost";
    EXPECT_EQ(Diamonds(), diamonds + 30) << "a first run gives back what it cost";
    EXPECT_FALSE(GambleSystem::IsFirstTimeGamble());
    EXPECT_EQ(GambleSystem::Run().gambleState, GambleState::Start);
}

TEST_F(Range, TheRangeAsksTheBattlesScreensForEachOfItsWindows) {
    const Ref<RangeRecorder> recorder = New<RangeRecorder>();
    InstallRangeScreens(recorder);
    EnterByTicket();
    ShootOnceByAutomaticFire();
    MissTheNextRing();
    Tap("quitBtn");
    driver->WaitForWindow("SubpageUI");
    EXPECT_EQ(recorder->asked, (List<std::string>{"start view", "revival", "leave"}));
}

TEST_F(Range, ARunLeftWhileItsRewardFliesStaysPaidOnceAndTheDelaysDieWithTheBattle) {
    EnterByTicket();
    ShootOnceByAutomaticFire();
    const int64_t gold = Gold();
    const CurrentReward won = Run().currentReward;
    // At once, before the reward has flown in.
    Tap("GambleHudUI/CancelButton");
    Tap("ReceivePrizeBtn");
    // The prize window cannot be opened again once the run is paid.
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(rangeui::GambleReceivePrizeOutUI));
    CloseTheTipsUntilTheHub();
    driver->Wait(6);
    EXPECT_EQ(Gold(), gold + won.gold);
    EXPECT_FALSE(Battle().IsRunning());
    EXPECT_FALSE(Windows().IsOpen(rangeui::GambleReadyUI));
    EXPECT_FALSE(Windows().IsOpen(rangeui::GambleDieUI));
}

TEST_F(Range, TheHundredthRingClearsTheRangePaysTwiceTheSpendingBackOnceAndHidesTheEntry) {
    EnterByTicket();
    ShootOnceByAutomaticFire();
    driver->Wait(4);
    // As if the run had climbed to its last ring, which shows four weapons.
    GambleSystem::SaveRingNum(GambleSystem::kLastRing);
    ASSERT_TRUE(driver->WaitUntil([] { return Battle().battleGambleState() == State::RoundPause; }) ||
                Battle().battleGambleState() == State::RoundRuning);
    Battle().StartNextRound();
    const CurrentReward before = Run().currentReward;
    driver->Wait(2);
    ShootOnceByAutomaticFire();
    EXPECT_TRUE(GambleSystem::Run().isClearance);
    EXPECT_TRUE(GambleSystem::IsPaid());
    EXPECT_EQ(Run().currentReward.weaponIds.Count(), before.weaponIds.Count() + 1);

    // Neither the exit nor a second payout: the end view closes the run.
    const int64_t diamonds = Diamonds();
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(rangeui::GambleReceivePrizeOutUI));
    driver->WaitForWindow("GambleReadyUI");
    Settle();
    EXPECT_EQ(drive::TextOf("allDiamond"), "20");
    Shot("range-cleared");
    Tap("endButton");
    CloseTheTipsUntilTheHub();
    EXPECT_EQ(Diamonds(), diamonds) << "the payout came with the last ring, and nothing more";
    Open(WinName::LevelSelectUI);
    EXPECT_FALSE(drive::IsVisible("curChapterItem/Gamble"));
}

TEST_F(Range, ARevivePaidForWithDiamondsBoughtAfterAShortageGoesThrough) {
    EnterByTicket();
    ShootOnceByAutomaticFire();
    MissTheNextRing();
    Player::player->diamond->Spend(Diamonds());
    Tap("continueBtn");
    EXPECT_TRUE(GambleSystem::IsWaitingAfterLoss());
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    // The diamonds arrive, and the tips of their purchase end.
    Player::player->diamond->Earn(50, false);
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_FALSE(GambleSystem::IsWaitingAfterLoss());
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_EQ(GambleSystem::Run().ResurrectionTimes, 1);
}

TEST_F(Range, TheEntryCentresItsAnchorsAndTakesItsPlaceFromTheParentsRectangleAndPivot) {
    Open(WinName::LevelSelectUI);
    const List<Ref<Widget>> found = drive::FindVisible("curChapterItem/Gamble");
    ASSERT_EQ(found.Count(), 1);
    const Ref<Widget> entry = found.First();
    const Ref<GambleEnterBtn> button = entry->Get<GambleEnterBtn>();
    const MissionInfo* record = button->config->Find(
        CurrentChapter()->index, [](const MissionInfo& info) { return info.mode == ModeType::Gamble; });
    ASSERT_TRUE(record);
    const Ref<Widget> parent = entry->Parent().As<Widget>();
    // A parent whose pivot is off its centre shows the rule: the place moves by the rectangle's origin.
    parent->SetPivot({0.25f, 1});
    button->Refresh();
    EXPECT_EQ(entry->AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(entry->AnchorMax(), Vec2(0.5f));
    const Vec2 origin = parent->LocalRect().Min();
    EXPECT_EQ(entry->AnchoredPosition(), Vec2(origin.x * 0.25f, origin.y * -0.5f) + record->position);
}

TEST_F(Range, TheRulesOpenFromTheWayInAndTheBackKeyClosesThem) {
    Open(WinName::LevelSelectUI);
    Tap("curChapterItem/Gamble");
    Tap("tipsButton");
    ASSERT_TRUE(Windows().IsOpen(rangeui::GambleTipsUI));
    Shot("range-rules");
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(rangeui::GambleTipsUI));
    EXPECT_TRUE(Windows().IsOpen(rangeui::GambleStartChallengeWindowUI));
}

}  // namespace
}  // namespace game
