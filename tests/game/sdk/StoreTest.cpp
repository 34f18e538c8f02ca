/*
 * Tests the store facade from price query to purchase, dropped order and subscription, and the
 * statistics snapshot that goes with a purchase. Buy scripts the prompt and collects "bought" or
 * "failed" in results. Restarting the simulated SDK leaves it only its files, which shows what the
 * store itself remembers. A purchase without an answer blocks the next one until a valid message
 * ends it.
 */
#include "SdkFixture.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/sdk/subscriptions/SubscribeGoods.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;
using standin::Prompt::Script;
using support::RunFrames;

constexpr char kPack[] = "test.pack.199";
constexpr char kPot[] = "test.bank.299";
constexpr char kWeekOfVip[] = "test.vip.week";

class SdkStore : public support::SdkFixture {
protected:
    SdkStore() {
        store.InitGoodsInfo(kPack, "0");
        store.InitGoodsInfo(kPot, "0");
        store.InitGoodsInfo(kWeekOfVip, "1");
        RunFrames();
    }

    // Without an outcome the prompt stays open for a tap.
    void Buy(const std::string& sku, std::optional<Outcome> outcome) {
        Script(Topic::Purchase, outcome);
        store.Buy(
            sku, "Pack", 1.99, [this](std::string) { results.Add("bought"); },
            [this](std::string) { results.Add("failed"); });
        RunFrames(2);
    }

    /// Pays, and loses the store's answer.
    void DropOrder(const std::string& sku) {
        Buy(sku, Outcome::Stall);
        // Ends the wait in the game while the paid order stays in the store. Without this message
        // the purchase would stay pending and the next Buy would be refused.
        Receive("PayCallBack", "false");
    }

    int UnconsumedOrders() {
        RestartDevice();
        // Emptied first, so the count comes from the new query alone and not from orders listed
        // before.
        store.DropOrderList.Clear();
        store.QueryPurchases();
        RunFrames();
        return store.DropOrderList.Count();
    }

    // Bound once, after the base class has launched the game. A second Launch inside a test does
    // not rebind it.
    Player& player = *Player::player;
    PaySDKBase& store = *sdk.MyPaySDK;
    List<std::string> results;
};

TEST_F(SdkStore, PricesComeFromTheStore) {
    const Ref<IapData> product = New<IapData>();
    product->googlePlay = kPack;
    product->usd_price = 1.99f;
    Table<IapData>().WhereList().Add(product);
    JavaObject device;
    device.Bind("Brevolin.iap.IAPManager", "Instance");
    device.Call("queryProductDetails");
    RunFrames();

    EXPECT_EQ(store.GetPriceWithoutSymbol(kPack), "1.99");
    // Three fields with the price in the wrong place: the message is ignored and the price stays
    // $1.99.
    Receive("ItemDeTials", std::string("$5|") + kPack + "|short");
    EXPECT_EQ(store.GetPriceBySku(kPack), "$1.99");
    EXPECT_EQ(store.GetPriceBySku("unknown"), "");
    EXPECT_EQ(store.GetPriceWithoutSymbol("unknown"), "0");
}

TEST_F(SdkStore, OnlyASuccessCountsAnOrder) {
    store.SetGoodsPurchaseExtra("snapshot");
    // An unregistered sku runs neither callback, whatever is scripted: four purchases here give
    // three results.
    Buy("unknown", Outcome::Succeed);
    Buy(kPack, Outcome::Cancel);
    Buy(kPack, Outcome::Fail);
    // The snapshot outlives refusals; a success clears it.
    EXPECT_EQ(store.mPayExtra, "snapshot");
    Buy(kPack, Outcome::Succeed);

    EXPECT_EQ(Join(results, " "), "failed failed bought");
    EXPECT_EQ(store.mPayExtra, "");
    EXPECT_EQ(player.data->OrderTotal, 1);
    EXPECT_EQ(UnconsumedOrders(), 0);
}

TEST_F(SdkStore, APendingPurchaseRefusesAnotherAndIgnoresRubbish) {
    Buy(kPack, Outcome::Stall);
    Buy(kPack, Outcome::Succeed);
    // An empty text, a first field that is no bool and a message of five fields instead of six all
    // leave the purchase pending.
    for (const char* rubbish : {"", "maybe|a|b|c|d|e", "true|a|b|c|d"}) Receive("PayCallBack", rubbish);
    EXPECT_TRUE(results.IsEmpty());

    Receive("PayCallBack", "TRUE|a|b|c|d|e");
    Buy(kPack, Outcome::Fail);
    EXPECT_EQ(Join(results, " "), "bought failed");
}

TEST_F(SdkStore, EveryDroppedOrderIsRestoredOnceAfterARestart) {
    DropOrder(kPot);
    DropOrder(kPot);
    ASSERT_EQ(UnconsumedOrders(), 2);
    results.Clear();

    store.ConsumeOrder();
    // Called again before a frame has run. Two orders must still count as 2, not 4.
    store.ConsumeOrder();
    Buy(kPack, Outcome::Fail);
    EXPECT_TRUE(results.IsEmpty()) << "a purchase has to wait for the restore";
    EXPECT_TRUE(store.DropOrderList.IsEmpty());
    EXPECT_EQ(player.data->OrderTotal, 2);

    Buy(kPack, Outcome::Fail);
    EXPECT_EQ(results.Count(), 1);
    EXPECT_EQ(UnconsumedOrders(), 0);
}

TEST_F(SdkStore, VipFollowsTheStoreUntilItLapses) {
    const auto askStore = [&] {
        // Makes the answer come from the store's files and not from the SDK's memory.
        RestartDevice();
        Player::vipGoods()->Init();
        RunFrames();
        return player.IsVip();
    };
    Buy(kWeekOfVip, Outcome::Succeed);
    EXPECT_TRUE(askStore());
    // Eight days outlast the one week that was bought.
    WallClock::Advance(TimeSpan::FromDays(8));
    EXPECT_FALSE(askStore());
}

TEST_F(SdkStore, AStateMessageReachesOnlyItsOwnSubscription) {
    for (const char* ignored : {"vip", "VIP_true", "vip_yes", "vipPlus_true"}) Receive("QuerySubsState", ignored);
    EXPECT_FALSE(player.IsVip());
    // The last message of the loop was valid for VIP Plus and must not touch plain VIP.
    EXPECT_TRUE(player.IsVipPlus());
    // Plain VIP is addressed as "0" here, and the state may be in capitals.
    Receive("QuerySubsState", "0_TRUE");
    EXPECT_TRUE(player.IsVip());
}

TEST_F(SdkStore, TheSnapshotKeepsItsFieldsInPlace) {
    PayStatistics::UpdateLoseTotal(100102);
    PayStatistics::UpdateGemConsume(30);
    player.AddWinPVPCount();
    player.UpDataIapExpenditure(1.5f);

    const List<std::string> fields = Split(PayStatistics::Result("Shop", "1.99"), '|');
    // Fields are known by position alone, so one inserted in the middle would shift all after it.
    // Empty ones, such as field 17, still hold their place.
    ASSERT_EQ(fields.Count(), 37);
    const std::pair<int, const char*> expected[] = {{2, "100101"}, {6, "30"}, {8, "0"},  {9, "100102"},   {11, "1"},
                                                    {13, "False"}, {17, ""},  {19, "1"}, {27, "Android"}, {34, "1.5"}};
    for (const auto& [index, value] : expected) EXPECT_EQ(fields[index], value) << index;
}

TEST_F(SdkStore, ARunLaterInTheProcessNamesNoMissionOfTheRunBefore) {
    PayStatistics::UpdateWinTotal(100101);
    PayStatistics::UpdateLoseTotal(100102);
    // The process lives on, so statistics held in memory have to be reset by the new launch;
    // otherwise both mission ids would reappear.
    engine::FrameLoop::Shutdown();
    Launch();
    const List<std::string> fields = Split(PayStatistics::Result("Shop", "1.99"), '|');
    ASSERT_EQ(fields.Count(), 37);
    EXPECT_EQ(fields[8], "0");
    EXPECT_EQ(fields[9], "0");
}

TEST_F(SdkStore, ThePlayerDecidesHowAPurchaseEnds) {
    for (const char* button : {"SimulatedCancel", "SimulatedSucceed", "SimulatedFail"}) {
        Buy(kPack, std::nullopt);
        EXPECT_EQ(drive::TextOf("subjectText"), "$1.99");
        Tap(button);
        RunFrames();
    }
    EXPECT_EQ(Join(results, " "), "failed bought failed");
}

}  // namespace
}  // namespace game
