// The shooting range played as a player would: in from the level selection, a ring or two shot by hand or by the
// automatic fire, and out with the prize or after a miss.

#include "game/battle/BattleController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/modes/gamble/BattleGambleController.h"
#include "game/modes/gamble/GambleAspects.h"
#include "game/modes/gamble/GambleSystem.h"
#include "game/modes/gamble/GambleTarget.h"
#include "game/player/Role.h"
#include "support/Game.h"

namespace game {
namespace {

using Kind = GambleRewardItem::RewardType;
using State = BattleGambleState;

class Range : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        ChapterController::Instance().FindMission(100110)->StoreStation(MissionStation::Complete);
        Player::player->diamond->Earn(200, false);
    }

    static GambleSystem& Run() { return GambleSystem::Instance(); }
    static BattleGambleController& Battle() { return BattleGambleController::Instance(); }
    static int64_t Diamonds() { return Player::player->data->diamond; }
    static int64_t Gold() { return Player::player->data->gold; }

    /// From the level selection, paying the ticket, to the first ring with its boards up.
    void EnterByTicket() {
        Open(WinName::LevelSelectUI);
        Tap("curChapterItem/Gamble");
        ASSERT_TRUE(Windows().IsOpen(WinName::GambleStartChallengeWindowUI));
        Tap("moneyEnterButton");
        Tap("BuyWeaponWindowUI/Confirm");
        driver->WaitForWindow("GambleReadyUI");
        Settle();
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
        Tap("automaticBtn");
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
    Tap("GambleHudUI/CancelButton");
    Tap("ReceivePrizeBtn");
    CloseTheTipsUntilTheHub();
    EXPECT_EQ(Gold(), gold + won.gold);
    EXPECT_EQ(Diamonds(), diamonds + (won.diamond > 0 ? won.diamond + 20 : 0));
    EXPECT_EQ(GambleSystem::Run().gambleState, GambleState::Start);
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 1);
    EXPECT_FALSE(Battle().IsRunning());
}

}  // namespace
}  // namespace game
