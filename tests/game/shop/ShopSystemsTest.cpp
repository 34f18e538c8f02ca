#include "game/app/settings/SettingContentType.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

class ShopSystems : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        for (const int id : {100101, 100102, 100103, 100104, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    static int64_t Gold() { return Player::player->data->gold; }
    static int64_t Diamonds() { return Player::player->data->diamond; }
};

TEST_F(ShopSystems, ACodePaysOncePerPlayerThroughTheSettings) {
    Open(WinName::SettingWindowUI, {SettingContentType::CDKey});
    const auto redeem = [&](const std::string& code) {
        driver->Tap("InputCDKey");
        driver->Type(code);
        Tap("ExchangeCDKeyButton");
        ASSERT_TRUE(support::RunUntilAnswered([] { return !RedeemManager::Instance().redeems.IsEmpty(); }));
        driver->Wait(4);
        Settle();
    };
    redeem("welcome2025");
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Diamonds(), 50);
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();

    int answers = 0;
    std::optional<Redemption> second;
    RedeemManager::Instance().Redeem("WELCOME2025", [&](std::optional<Redemption> result) {
        ++answers;
        second = result;
    });
    ASSERT_TRUE(support::RunUntilAnswered([&] { return answers > 0; }));
    EXPECT_FALSE(second) << "the server refuses a code used before";
    RedeemManager::Instance().Redeem("NOSUCHCODE", [&](std::optional<Redemption> result) { ++answers; });
    ASSERT_TRUE(support::RunUntilAnswered([&] { return answers > 1; }));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(ShopSystems, AnAdLadderPaysEachStepOnceAndNothingAfterTheLast) {
    ShopAdRewardSystem& ladders = ShopAdRewardSystem::Instance();
    const Ref<ShopAdReward> gold = ladders.dic[ShopAdRewardType::T2];
    ASSERT_TRUE(gold->data);
    const int64_t step1 = gold->data->goldReward;
    ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1.9f);
    EXPECT_EQ(Gold(), step1) << "the first step needs one ad; a multiplier of 1.9 pays once";
    EXPECT_EQ(gold->curIndex, 2);
    // Steps of one, two and three ads: six in all.
    for (int ad = 0; ad < 5; ++ad) ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1);
    EXPECT_TRUE(gold->isGetOver());
    const int64_t paid = Gold();
    EXPECT_EQ(Player::player->data->shopPlayAdCount, 3);
    ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1);
    EXPECT_EQ(Gold(), paid) << "an ad counted after the last step";
    EXPECT_EQ(Player::player->data->shopPlayAdCount, 3);
    const Ref<PlayerShopAdRewardData> row = ShopAdRewardSystem::GetPlayerShopAdRewardData(ShopAdRewardType::T2);
    EXPECT_EQ(row->curIndex, 3);
    EXPECT_EQ(row->curAdCount, 3);
}

TEST_F(ShopSystems, TheSpecialSetHoldsSixAndASaleIsKept) {
    SpeacialSystem& special = SpeacialSystem::Instance();
    special.Flash();
    ASSERT_GE(special.GetSpeacialGift().Count(), 6);
    EXPECT_EQ(special.FlashTime, DateTime(2025, 3, 2, 5)) << "a refresh at noon turns at 05:00 tomorrow";
    EXPECT_TRUE(special.GetSuperSpecialGift());

    const Ref<PurchaseItem> first = special.GetSpeacialGift().First();
    const Ref<SpeacialData> row = Table<SpeacialData>().Where([](const SpeacialData& slot) { return slot.index == 0; });
    const double discount = row->discount;
    special.SaveSingleData(true, row->GiftID, 1);
    EXPECT_TRUE(row->isbuy);
    EXPECT_EQ(row->discount, discount) << "a discount of exactly 1 is not stored";
    // An offer that was never stored changes nothing.
    special.SaveSingleData(true, 987654, 0.5f);
    EXPECT_EQ(Table<SpeacialData>().GetTableLength(), 6);
    EXPECT_FALSE(special.HaveFreePurchase() && first->SoldOut);
}

TEST_F(ShopSystems, WonMissionsFillThePotUpToItsSize) {
    SavingPotController& pots = SavingPotController::Instance();
    SavingPotInfo& pot = *pots.goldPig;
    const Ref<Mission> unlocking = ChapterController::Instance().FindMission(100105);
    const Ref<Mission> another = ChapterController::Instance().FindMission(100104);
    pots.OnMissionResult(unlocking);
    EXPECT_TRUE(pot.IsUnlock);
    EXPECT_EQ(pot.currentValue, pot.number()) << "the unlocking mission already fills it";
    while (!pot.IsFull()) pots.OnMissionResult(another);
    EXPECT_EQ(pot.currentValue, pot.max());
    pots.OnMissionResult(another);
    EXPECT_EQ(pots.lastAddMoeny, 0);
    EXPECT_EQ(Table<SavingPotData>().Where()->currentValue, pot.max());

    pot.GiveUpSavingPot();
    EXPECT_EQ(pot.currentValue, 0);
    EXPECT_TRUE(pot.IsUnlock);
}

}  // namespace
}  // namespace game
