/*
 * Plays the ad windows as a player would, tapping the ad button and answering the simulated ad,
 * then checks what was paid and which window is still open. SetUp has to finish some missions
 * first, because ad placements stay shut until their mission is won. WatchAd is the shared step,
 * and its answer is the name of the button to tap.
 */
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/CumulativeAdRewardUI.h"
#include "game/sdk/ads/DoubleComfirmRewardUI.h"
#include "game/sdk/ads/UIAdsController.h"
#include "support/Game.h"

namespace game {
namespace {

class SdkAdWindows : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        for (const int id : {100101, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    /// The wait overlay freezes the windows during an ad, so nothing settles until the panel is answered.
    void WatchAd(const std::string& answer) {
        driver->Tap("adBtn");
        driver->Wait(0.2f);
        Shot("SimulatedAd");
        Tap(answer);
        driver->Wait(1);
    }

    static bool IsOpen(WinName name) { return Windows().winList().Contains(Windows().Get(name)); }
};

TEST_F(SdkAdWindows, TheRewardIsDoubledOnlyForAFinishedAd) {
    int doublings = 0;
    Open(DoubleComfirmRewardUIArgs{Completion<>([&] { ++doublings; }), 450.0f});
    Shot("DoubleComfirmRewardUI");
    EXPECT_EQ(drive::TextOf("adBtnText"), "+450");

    WatchAd("SimulatedCancel");
    EXPECT_TRUE(IsOpen(WinName::DoubleComfirmRewardUI));
    // The cancelled ad left the window open, so the same offer can be tried again.
    WatchAd("SimulatedSucceed");
    EXPECT_EQ(doublings, 1);
    EXPECT_FALSE(IsOpen(WinName::DoubleComfirmRewardUI));
}

TEST_F(SdkAdWindows, AnAdRechargesTheEagleEye) {
    // The clock has just started with 600 to run, so it can be over below only because the ad
    // ended it.
    const Ref<Clock> coolDown = Clock::AddOrUpdate("EagleEye", TimerMgr::GetNow(), 600);
    Open(WinName::AdRefashEagleEyeUI);
    Shot("AdRefashEagleEyeUI");
    WatchAd("SimulatedSucceed");
    EXPECT_TRUE(coolDown->IsTimeOut());
}

TEST_F(SdkAdWindows, AReachedTierIsClaimedOnce) {
    Player& player = *Player::player;
    player.Write(&PlayerData::watchAdLoopCount, 5);
    int claims = 0;
    Open(CumulativeAdRewardUIArgs{Completion<>([&] { ++claims; })});
    // Both balances are read before the ad, as the diamonds arrive with the ad and not with a
    // later tap.
    const int64_t diamonds = player.diamond->OwnCount();
    const int64_t gold = player.gold->OwnCount();

    WatchAd("SimulatedSucceed");
    EXPECT_EQ(player.diamond->OwnCount(), diamonds + 10);
    // The reward tip is closed so that it does not stand over the tiers for the next tap.
    Windows().CloseWinImmediately(WinName::RewardTipWindowUI);
    Tap("Tier1");
    Windows().CloseWinImmediately(WinName::RewardTipWindowUI);
    // The three taps bring 300 gold and one claim between them, so repeating the tap on Tier1 pays
    // nothing more.
    Tap("Tier1");
    Tap("Tier3");
    EXPECT_EQ(player.gold->OwnCount(), gold + 300);
    EXPECT_EQ(claims, 1);

    driver->Wait(60);
    driver->Aim("adBtn");
    Shot("CumulativeAdRewardUI");
}

}  // namespace
}  // namespace game
