/*
 * Starts the game on chosen dates to check what a new day does to shop offers, ad rewards and
 * pushed gifts. Progress made in an earlier run reaches the next one through the save, and the
 * date set before the launch decides what is kept, reset or removed. The last test stays within
 * one day and covers the free offer paid for by an ad.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class ShopDays : public support::GameTest {
protected:
    // Launches nothing, as each test needs a date of its own first.
    void SetUp() override {}

    void LaunchOn(DateTime date) {
        // Has to come before Launch, which works out the shop's day from it.
        options.date = date;
        Launch();
        for (const int id : {100101, 100102, 100103, 100104, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    void EarlierRun(DateTime date, const std::function<void()>& play) {
        GameTest::EarlierRun(play, [this, date] { LaunchOn(date); });
    }

    // Looked up anew at each call, so after another launch it gives the ladder of the current run.
    static Ref<ShopAdReward> GoldLadder() { return ShopAdRewardSystem::Instance().dic[ShopAdRewardType::T2]; }
};

TEST_F(ShopDays, OffersAndAdLaddersTurnAtFiveOnlyAtTheNextStart) {
    EarlierRun(DateTime(2025, 3, 1, 12), [] {
        // From noon on the 1st, the next 05:00 falls on the 2nd.
        EXPECT_EQ(SpeacialSystem::Instance().FlashTime, DateTime(2025, 3, 2, 5));
        // One watched ad moves the ladder from step 1 to step 2.
        ShopAdRewardSystem::Instance().OnWatchAdEnd(ShopAdRewardType::T2, 1);
        EXPECT_EQ(GoldLadder()->curIndex, 2);
    });
    EarlierRun(DateTime(2025, 3, 2, 4, 59), [this] {
        EXPECT_EQ(SpeacialSystem::Instance().FlashTime, DateTime(2025, 3, 2, 5)) << "kept before 05:00";
        EXPECT_EQ(GoldLadder()->curIndex, 2);
        EXPECT_EQ(Player::player->data->shopPlayAdCount, 1);
        // The day turns while the game runs: nothing changes until the next start.
        driver->Wait(90);
        // 90 seconds from 04:59 lead to 05:00:30, past the turn, yet the step stays.
        EXPECT_EQ(GoldLadder()->curIndex, 2);
    });
    LaunchOn(DateTime(2025, 3, 2, 5, 1));
    // At 05:01 the stored time has passed, so it moves on to the next day and the ladder and both
    // ad counts start again.
    EXPECT_EQ(SpeacialSystem::Instance().FlashTime, DateTime(2025, 3, 3, 5));
    EXPECT_EQ(GoldLadder()->curIndex, 1);
    EXPECT_EQ(GoldLadder()->curAdCount, 0);
    EXPECT_EQ(Player::player->data->shopPlayAdCount, 0);
}

TEST_F(ShopDays, AGiftIsPushedOnceADayAndEndsWithItsTime) {
    EarlierRun(DateTime(2025, 3, 1, 12), [] {
        GiftSpecialSystem& gifts = GiftSpecialSystem::Instance();
        // Set before the push, because the cups decide which gift is picked.
        Player::player->SetCupNum(250);
        gifts.PushGift(static_cast<int>(GigtPushEnum::PVP));
        ASSERT_EQ(gifts.showList.Count(), 1);
        EXPECT_EQ(gifts.showList.First()->PurchaseID, 310003) << "the first row above the player's cups";
        gifts.PushGift(static_cast<int>(GigtPushEnum::PVP));
        // The second push on the same day adds no row.
        EXPECT_EQ(Table<GiftShopData>().GetTableLength(), 1);
    });
    EarlierRun(DateTime(2025, 3, 1, 23), [] {
        EXPECT_EQ(GiftSpecialSystem::Instance().showList.Count(), 1) << "still on offer";
        // Eleven hours later, in a new run, the push of that day still counts, so the save has to
        // carry it.
        EXPECT_FALSE(GiftSpecialSystem::Instance().CanPush(static_cast<int>(GigtPushEnum::PVP)));
    });
    // The gift lasts a day, and ended while the game was closed.
    LaunchOn(DateTime(2025, 3, 2, 12, 1));
    // A day and one minute after the push the gift is over. The launch also removes its row, which
    // makes a new push possible.
    EXPECT_TRUE(GiftSpecialSystem::Instance().showList.IsEmpty());
    EXPECT_EQ(Table<GiftShopData>().GetTableLength(), 0);
    EXPECT_TRUE(GiftSpecialSystem::Instance().CanPush(static_cast<int>(GigtPushEnum::PVP)));
}

TEST_F(ShopDays, AFreeOfferPaysOnceForAWatchedAd) {
    LaunchOn(DateTime(2025, 3, 1, 12));
    const Ref<FreeTimerPurchaseItem> free = PurchaseSystem::Instance().GetFreePurchase(PurchaseItemType::Diamond);
    ASSERT_TRUE(free);
    int claimed = 0;
    standin::Prompt::Script(Topic::RewardedAd, Outcome::Cancel);
    free->BuyFree(1, Completion<std::string>([&](std::string) { ++claimed; }));
    driver->Wait(2);
    Settle();
    // A cancelled ad neither runs the callback nor pays, and it does not use up the offer: the
    // same object is claimed below.
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(Player::player->data->diamond, 0);

    standin::Prompt::Script(Topic::RewardedAd, Outcome::Succeed);
    free->BuyFree(1, Completion<std::string>([&](std::string) { ++claimed; }));
    driver->Wait(2);
    Settle();
    // The callback of the cancelled try shares this counter, so 1 also shows that it did not run
    // late.
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Player::player->data->diamond, 20) << "ten diamonds, doubled for the ad";
}

}  // namespace
}  // namespace game
