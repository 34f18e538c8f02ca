/*
 * Runs the shop's systems in a launched game against a simulated server and store, and checks what
 * the player ends up owning. Most tests call the singletons directly, while the first one types
 * its code into the settings window. Redemptions answer through a callback, so each test waits for
 * the answer before it reads balances. Expected gold and diamonds are mostly absolute numbers,
 * which holds only because a launched player starts with none of either. Purchases are steered by
 * scripting the store's next outcome before the buy.
 */
#include "apps/drive/Sight.h"
#include "game/app/settings/SettingContentType.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "standin/sdk/Prompt.h"
#include "standin/server/Server.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

class ShopSystems : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        // The result of FindMission is dereferenced unchecked, so each of these ids has to exist
        // in the loaded content.
        for (const int id : {100101, 100102, 100103, 100104, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    static int64_t Gold() { return Player::player->data->gold; }
    static int64_t Diamonds() { return Player::player->data->diamond; }
};

TEST_F(ShopSystems, ACodePaysOncePerPlayerThroughTheSettings) {
    Open(SettingWindowUIArgs{SettingContentType::CDKey});
    // An ASSERT inside this lambda leaves only the lambda, so after a timeout the test goes on to
    // the balance checks, which then fail as well.
    const auto redeem = [&](const std::string& code) {
        driver->Tap("InputCDKey");
        driver->Type(code);
        Tap("ExchangeCDKeyButton");
        // The list of pending rewards filling up is the sign that the server has answered; the
        // balances change only when those rewards are paid.
        ASSERT_TRUE(support::RunUntilAnswered([] { return !RedeemManager::Instance().redeems.IsEmpty(); }));
        driver->Wait(4);
        Settle();
    };
    redeem("welcome2025");
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Diamonds(), 50);
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();

    // Typed again, in any case, the code is known as used; an unknown code is told apart from it.
    std::vector<RedeemOutcome> answers;
    // Outcomes are appended as they arrive, so the comparison below also requires the two answers
    // to come in the order of the calls.
    const auto answer = [&](const Redemption& result) { answers.push_back(result.outcome); };
    // This spelling differs from the redeemed one by a capital and a space, so the used-code check
    // has to ignore both.
    RedeemManager::Instance().Redeem("Welcome 2025", answer);
    RedeemManager::Instance().Redeem("NOSUCHCODE", answer);
    ASSERT_TRUE(support::RunUntilAnswered([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector{RedeemOutcome::Used, RedeemOutcome::Refused}));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(ShopSystems, ACodesRewardsThatTheContentLacksAreLeftOutAndTheRestPaidOnce) {
    // Diamonds, a card and a weapon that no content has, a card of no rarity, and gold.
    host->Server().AddFault(
        "activity/redeem",
        {.body = R"({"code":200,"data":{"reward":[{"id":0,"count":50,"property":1},{"id":999999,"count":1,)"
                 R"("property":6},{"id":999999,"count":1,"property":4},{"id":0,"count":1,"property":6,"quality":99},)"
                 R"({"id":0,"count":1000,"property":2}]}})",
         .times = 1});
    std::optional<Redemption> answer;
    RedeemManager::Instance().Redeem("WELCOME2025", [&](const Redemption& result) { answer = result; });
    ASSERT_TRUE(support::RunUntilAnswered([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->outcome, RedeemOutcome::Granted);
    // Both card entries were dropped, one for its id and one for its quality, so the answer must
    // not announce cards.
    EXPECT_FALSE(answer->cards);
    ASSERT_EQ(answer->rewards.Count(), 2);
    // Gold was fifth in the body and is now second of two: dropped entries leave no gap and the
    // order is kept.
    EXPECT_EQ(answer->rewards.Last().property, PropertyType::Gold);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(RedeemManager::JudgeUsedCDkey("WELCOME2025")) << "the code is paid with what it could pay";
}

TEST_F(ShopSystems, ACodesWeaponIsGivenWithoutCountingForTheNewcomersTasks) {
    const Ref<WeaponInfo> bow = WeaponSystem::Instance().GetWeapon(120102);
    ASSERT_FALSE(bow->IsOwned());
    // The handlers stay registered on global events and may outlive this test body, so they share
    // ownership of the counter instead of referring to a local.
    const auto told = std::make_shared<int>(0);
    Events::Newbie_OwnWeapon.Register([told] { ++*told; });
    Events::Newbie_OwnTypeWeapon.Register([told] { ++*told; });

    // The reward is put straight into the pending list, which skips the server and leaves only the
    // payout under test.
    RedeemManager::Instance().redeems = {{PropertyType::Weapon, 120102, 1}};
    RedeemManager::Instance().GetAllReward();
    EXPECT_TRUE(bow->IsOwned());
    // Ownership is checked twice, on the live weapon and in the player's table, since a payout
    // that missed the table would not be saved.
    EXPECT_TRUE(Table<PlayerWeaponData>().Where([](const PlayerWeaponData& row) { return row.weaponID == 120102; }));
    EXPECT_EQ(*told, 0);
}

TEST_F(ShopSystems, AnOverlongCodeIsNeitherTypedInFullNorSent) {
    Open(WinName::SettingWindowUI, {SettingContentType::CDKey});
    driver->Tap("InputCDKey");
    driver->Type(std::string(1000, 'A'));
    EXPECT_EQ(std::ssize(drive::TextOf("InputCDKey")), RedeemManager::kLongestCode);

    const int requestsBefore = host->Server().Received().Count();
    std::optional<RedeemOutcome> answer;
    // Calling the manager directly goes around the input field's limit, so the manager has to
    // refuse the length itself. It still answers through the callback, and the unchanged request
    // count shows that nothing was sent.
    RedeemManager::Instance().Redeem(std::string(1'000'000, 'A'),
                                     [&](const Redemption& result) { answer = result.outcome; });
    ASSERT_TRUE(support::RunUntilAnswered([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, RedeemOutcome::Refused);
    EXPECT_EQ(host->Server().Received().Count(), requestsBefore);
}

TEST_F(ShopSystems, AnAdLadderPaysEachStepOnceAndNothingAfterTheLast) {
    ShopAdRewardSystem& ladders = ShopAdRewardSystem::Instance();
    const Ref<ShopAdReward> gold = ladders.dic[ShopAdRewardType::T2];
    ASSERT_TRUE(gold->data);
    // Read before the ad is counted, because that ad completes the step and moves the ladder on to
    // index 2.
    const int64_t step1 = gold->data->goldReward;
    // The multiplier is cut down to a whole number: 1.9 counts as 1, where rounding would have
    // paid the step twice.
    ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1.9f);
    EXPECT_EQ(Gold(), step1) << "the first step needs one ad; a multiplier of 1.9 pays once";
    EXPECT_EQ(gold->curIndex, 2);
    // Steps of one, two and three ads: six in all.
    for (int ad = 0; ad < 5; ++ad) ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1);
    // The first ad finished step one; the five since then cover the two of step two and the three
    // of step three.
    EXPECT_TRUE(gold->isGetOver());
    const int64_t paid = Gold();
    // After six ads the count is 3, in line with the steps paid and not with the ads watched.
    EXPECT_EQ(Player::player->data->shopPlayAdCount, 3);
    ladders.OnWatchAdEnd(ShopAdRewardType::T2, 1);
    EXPECT_EQ(Gold(), paid) << "an ad counted after the last step";
    EXPECT_EQ(Player::player->data->shopPlayAdCount, 3);
    const Ref<PlayerShopAdRewardData> row = ShopAdRewardSystem::GetPlayerShopAdRewardData(ShopAdRewardType::T2);
    // The stored row stays on the last step with its three ads counted. A finished ladder is not
    // marked by an index past the end.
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
    // The row is shared with the table, so the changes SaveSingleData makes show through it. The
    // discount is therefore copied out before the call.
    const Ref<SpeacialData> row = Table<SpeacialData>().Where([](const SpeacialData& slot) { return slot.index == 0; });
    const double discount = row->discount;
    special.SaveSingleData(true, row->GiftID, 1);
    EXPECT_TRUE(row->isbuy);
    EXPECT_EQ(row->discount, discount) << "a discount of exactly 1 is not stored";
    // An offer that was never stored changes nothing.
    special.SaveSingleData(true, 987654, 0.5f);
    // The unknown id must not add a row either: the table keeps one row for each of its six slots.
    EXPECT_EQ(Table<SpeacialData>().GetTableLength(), 6);
    EXPECT_FALSE(special.HaveFreePurchase() && first->SoldOut);
}

TEST_F(ShopSystems, WonMissionsFillThePotUpToItsSize) {
    SavingPotController& pots = SavingPotController::Instance();
    SavingPotInfo& pot = *pots.goldPig;
    const Ref<Mission> unlocking = ChapterController::Instance().FindMission(100105);
    const Ref<Mission> another = ChapterController::Instance().FindMission(100104);
    // One result does two things here: it unlocks the pot and then adds the amount that a won
    // mission is worth.
    pots.OnMissionResult(unlocking);
    EXPECT_TRUE(pot.IsUnlock);
    EXPECT_EQ(pot.currentValue, pot.number()) << "the unlocking mission already fills it";
    while (!pot.IsFull()) pots.OnMissionResult(another);
    // Exact equality shows that the last addition is cut at the pot's size instead of running over
    // it.
    EXPECT_EQ(pot.currentValue, pot.max());
    pots.OnMissionResult(another);
    EXPECT_EQ(pots.lastAddMoeny, 0);
    // The stored row has to follow the value in memory, or the savings would be lost at the next
    // start.
    EXPECT_EQ(Table<SavingPotData>().Where()->currentValue, pot.max());

    // Giving up empties the pot but keeps it unlocked, so it can fill again without the unlocking
    // mission.
    pot.GiveUpSavingPot();
    EXPECT_EQ(pot.currentValue, 0);
    EXPECT_TRUE(pot.IsUnlock);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ShopSystems, APaidOfferGivesEveryLineWithItsBonusRounded) {
    const Ref<PortraitData> head = New<PortraitData>();
    head->ID = 99;
    head->icon = "Head_Archer";
    Table<PortraitData>().WhereList().Add(head);
    const Ref<PurchaseItemData> row = New<PurchaseItemData>();
    row->ID = 999001;
    row->type = PurchaseItemType::GiftPackage;
    row->diamond = 25;
    row->score = 15;
    row->vip = 1;
    row->portrait = 99;
    const Ref<PurchaseItem> offer = New<PurchaseItem>(row);
    // Each of the four fields set above becomes a line of its own: diamonds, points, VIP and
    // portrait.
    ASSERT_EQ(offer->m_itemList.Count(), 4);

    // 25 × 1.5 is 37.5 and 15 × 1.5 is 22.5: both round to even.
    offer->SpecialDisCount = 1.5f;
    const int points = Player::player->PlayerCurrencyIntegral();
    offer->GetObjDirect(1);
    EXPECT_EQ(Diamonds(), 38);
    // The points tell the rounding apart. Rounding halves up would also give 38 diamonds, but 23
    // points instead of 22.
    EXPECT_EQ(Player::player->PlayerCurrencyIntegral(), points + 22) << "holiday points are given";
    EXPECT_TRUE(Player::player->OwnHead.Contains(99)) << "the portrait is given";
    Settle();
    EXPECT_TRUE(Windows().IsOpen(WinName::RewardTipWindowUI));
}

TEST_F(ShopSystems, AFailedPotPurchaseLeavesNothingForTheNextOne) {
    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    pot.IsUnlock = true;
    pot.currentValue = 300;
    pot.SaveData();
    int first = 0;
    int second = 0;
    int failures = 0;
    standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Fail);
    // The success callback given here must go away with the failed purchase; if it stayed
    // registered, the next success would run it and pay twice.
    pot.BuyIap(1, "Piggy", Completion<std::string>([&](std::string) { ++first; }),
               Completion<std::string>([&](std::string) { ++failures; }));
    driver->Wait(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(pot.currentValue, 300);

    standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Succeed);
    pot.BuyIap(1, "Piggy", Completion<std::string>([&](std::string) { ++second; }));
    driver->Wait(3);
    Settle();
    EXPECT_EQ(first, 0) << "the failed purchase's callback";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Diamonds(), 300);
    EXPECT_EQ(pot.currentValue, 0);
    EXPECT_TRUE(pot.haveBuy);
    // Buying sets haveBuy, which moves the pot from its first configuration to its second, so the
    // size changes with it.
    EXPECT_EQ(pot.max(), 900) << "the second configuration applies from now on";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ShopSystems, ADroppedPotOrderCountsThePriceOfTheConfigurationBought) {
    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    pot.IsUnlock = true;
    pot.currentValue = 300;
    pot.SaveData();
    // Product and price are read before the order is delivered, because delivery sets haveBuy and
    // from then on the pot describes the later configuration.
    const std::string bought = pot.sku();
    const float price = pot.currentChangedData().product->usd_price;
    ASSERT_NE(pot.savingPotChangedData2.product->sku(), bought) << "the later configuration sells another product";
    // Priced apart, so that the price counted tells the products apart.
    pot.savingPotChangedData2.product->usd_price = price + 2;
    const float before = Player::player->data->buyIapExpenditure;

    // The order is handed over without a BuyIap in this run. Its fields are separated by bars, and
    // the second one names the product bought.
    pot.ConsumeOrderSuccess("true|" + bought + "|0|token|unsigned|SIM.4242");
    EXPECT_EQ(Diamonds(), 300);
    EXPECT_TRUE(pot.haveBuy);
    // Had the price been looked up after the switch, the total would be 2 higher.
    EXPECT_FLOAT_EQ(Player::player->data->buyIapExpenditure, before + price);
}

}  // namespace
}  // namespace game
