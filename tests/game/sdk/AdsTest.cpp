/*
 * Drives the ad controller and the weekly ad rewards without windows, with the outcome of an ad
 * scripted in advance. Watch shows an ad and counts its two possible callbacks, and tests then
 * move time forward to see when a placement opens again. Player data and the controllers are
 * shared state, so earlier ads in a test count towards its later limits and tiers.
 */
#include "SdkFixture.h"
#include "engine/io/Http.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/sdk/GA.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;
using standin::Prompt::Script;
using support::RunFrames;
using support::RunSeconds;

class SdkAds : public support::SdkFixture {
protected:
    // Both kinds of ad succeed unless a test scripts another outcome before it calls Watch.
    SdkAds() {
        Script(Topic::RewardedAd, Outcome::Succeed);
        Script(Topic::Interstitial, Outcome::Succeed);
    }

    static void Win(int missionID) {
        ChapterController::Instance().FindMission(missionID)->StoreStation(MissionStation::Complete);
    }

    void Watch(RewardAdsType type) {
        // The first callback runs for a reward and the second when the ad cannot start; a
        // cancelled or failed video runs neither.
        ads.ShowAds(type, "test", [this] { ++rewards; }, [this] { ++refusals; });
        RunFrames();
    }

    UIAdsController& ads = UIAdsController::Instance();
    WatchAdRewardSystem& week = WatchAdRewardSystem::Instance();
    int rewards = 0;
    int refusals = 0;
};

TEST_F(SdkAds, APlacementWaitsForItsMissionAndItsCoolDown) {
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::Energy));
    Win(100101);
    EXPECT_TRUE(ads.CanPlay(RewardAdsType::Energy));

    Watch(RewardAdsType::Energy);
    int refreshes = 0;
    // Registered after the ad was shown, so the one refresh counted is the end of the cool-down,
    // between 59 and 61 seconds.
    ads.GetAdsItem(RewardAdsType::Energy)->RegistRefresh([&] { ++refreshes; });
    RunSeconds(59);
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::Energy));
    RunSeconds(2);
    EXPECT_TRUE(ads.CanPlay(RewardAdsType::Energy));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(SdkAds, TheDailyLimitOutlastsARestartAndEndsAtMidnight) {
    Win(100101);
    Watch(RewardAdsType::GambleFree);
    // A newly made item stands for a restart: it knows of the play, so the count is kept outside
    // the item.
    EXPECT_EQ(New<AdsItem>(AdsRules{.type = RewardAdsType::GambleFree})->currentPlayTime, 1);
    RunSeconds(590);
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::GambleFree));
    // 590 + 15 = 605 seconds have passed, and the cool-down ended in the last 15 of them.
    RunSeconds(15);
    EXPECT_TRUE(ads.CanPlay(RewardAdsType::GambleFree));

    Watch(RewardAdsType::GambleFree);
    RunSeconds(2);
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::GambleFree));
}

TEST_F(SdkAds, ThePVPOfferNeedsAMatchAfterEachPlay) {
    Win(100101);
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::PVPMainWindow));
    Events::Event_PVP_CompletePVP.Dispatch(false);
    EXPECT_TRUE(ads.CanPlay(RewardAdsType::PVPMainWindow));
    Watch(RewardAdsType::PVPMainWindow);
    // Time alone does not open the offer again; the match before was used up by this play.
    RunSeconds(301);
    EXPECT_FALSE(ads.CanPlay(RewardAdsType::PVPMainWindow));
}

TEST_F(SdkAds, OnlyAFinishedVideoRewards) {
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Succeed}) {
        Script(Topic::RewardedAd, outcome);
        Watch(RewardAdsType::Shop);
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(refusals, 0);
}

TEST_F(SdkAds, AnAdThatCannotStartCountsNothing) {
    Player::player->SetUnAD(true);
    Watch(RewardAdsType::CompleteInterstitial);
    Watch(RewardAdsType::GVEUIButton);
    HttpRequest::SetOffline(true);
    Watch(RewardAdsType::Shop);
    EXPECT_EQ(refusals, 3);
    // Refused ads leave the player's total untouched, though each of the three calls ran its
    // refusal callback.
    EXPECT_EQ(Player::player->data->adsAllNum, 0);
}

TEST_F(SdkAds, MilestonesAreReportedOnlyForVideos) {
    // Ad 10 is an interstitial, so eleven ads make ten videos. Milestones go by the count of ads
    // of both kinds: the fifth is a video and is reported, but the tenth is not a video, and the
    // video at ad 11 does not make up for it.
    for (int ad = 1; ad <= 11; ++ad) Watch(ad == 10 ? RewardAdsType::PVPWinInterstitial : RewardAdsType::Shop);
    EXPECT_EQ(Reported(GA::RewardVideo).Count(), 10);
    EXPECT_EQ(Reported(GA::RewardVideo5).Count(), 1);
    EXPECT_EQ(Reported(GA::RewardVideo10).Count(), 0);
    EXPECT_EQ(Reported("custom_ad_impression")[9]["data"]["ad_format"], "int_video");
}

TEST_F(SdkAds, AWeeklyTierPaysOnceAndTheWeekTurnsOnMonday) {
    // Five hours and ten minutes are left of the week, so the six hours added below pass its end.
    EXPECT_NEAR(week.remainTimer->RemainTime(), 5 * 3600 + 10 * 60, 5);
    const int64_t before = Player::player->diamond->OwnCount();
    Watch(RewardAdsType::Shop);
    week.GetReward(1);
    // One ad is not enough for this tier. After the second it pays 10 diamonds, and the repeated
    // claim adds nothing.
    EXPECT_EQ(Player::player->diamond->OwnCount(), before);

    Watch(RewardAdsType::Shop);
    week.GetReward(1);
    week.GetReward(1);
    EXPECT_EQ(Player::player->diamond->OwnCount(), before + 10);

    WallClock::Advance(TimeSpan::FromHours(6));
    // Init is run again after the clock has moved, and it is here that the new week clears the
    // count and the reached tiers.
    week.Init(New<AsyncLoadProcess>());
    EXPECT_FALSE(week.watchAdRewardList()[0].isReach);
    EXPECT_EQ(Player::player->data->watchAdLoopCount, 0);
}

}  // namespace
}  // namespace game
