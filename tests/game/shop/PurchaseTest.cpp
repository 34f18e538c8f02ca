/*
 * Buys offers through the purchase system and checks what the save holds afterwards: diamonds,
 * purchase records and delivered order ids. Answers come from a scripted prompt, or a result text
 * is handed straight to an offer as if a dropped order had been restored. Order ids are what keeps
 * a payment from being delivered twice, also across starts of the game. Tests over several runs
 * play the earlier ones first and then launch once more.
 */
#include "apps/drive/Sight.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

constexpr int kDiamondPack = 100002;  // 450 diamonds
constexpr int kGoldPack = 200001;     // 500 gold at chapter 1

class ShopPurchases : public support::GameTest {
protected:
    // Launches nothing, because a test may have to play earlier runs before its own launch.
    void SetUp() override {}

    void EarlierRun(const std::function<void()>& play) {
        // The base class has to be named, since this function hides the one it calls. The launcher
        // passed along gives each earlier run the same completed missions.
        GameTest::EarlierRun(play, [this] { LaunchPastTheFirstMissions(); });
    }

    void LaunchPastTheFirstMissions() {
        Launch();
        for (const int id : {100101, 100102, 100103, 100104, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    /// Buys the offer with that id, the store answering as told, and counts the callbacks.
    void Buy(int id, Outcome outcome) {
        // Scripted before the purchase starts, as the prompt takes its answer from here.
        standin::Prompt::Script(Topic::Purchase, outcome);
        const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(id);
        // Both counters belong to the fixture and add up over several purchases; nothing sets them
        // back.
        offer->BuyIap(1, "Shop", Completion<std::string>([this](std::string) { ++bought; }),
                      Completion<std::string>([this](std::string) { ++failed; }));
        driver->Wait(1);
        Settle();
    }

    static int64_t Diamonds() { return Player::player->data->diamond; }
    /// Those that older saves kept in a preference, then those of the save, each after a "_".
    static std::string OrderIds() {
        // Each id has a "_" before it, so splitting n ids gives n + 1 parts, the first one empty.
        // This holds as long as no id contains a "_" itself.
        std::string ids = LocalFileMgr::GetString("PushGiftOrderIDs");
        for (const Ref<PlayerDeliveredOrderData>& row : Table<PlayerDeliveredOrderData>().WhereList()) {
            ids += "_" + row->orderId;
        }
        return ids;
    }

    int bought = 0;
    int failed = 0;
};

TEST_F(ShopPurchases, APurchasePaysOnceAndARefusalNothing) {
    LaunchPastTheFirstMissions();
    const int64_t before = Diamonds();
    Buy(kDiamondPack, Outcome::Cancel);
    Buy(kDiamondPack, Outcome::Fail);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(failed, 2);
    // A refused purchase must not leave a mark of ownership either.
    EXPECT_FALSE(PurchaseSystem::Instance().IsBuyIap(21100002));

    Buy(kDiamondPack, Outcome::Succeed);
    Buy(kDiamondPack, Outcome::Succeed);
    // The same pack pays in full each time: 2 x 450 = 900 on top of the old balance.
    EXPECT_EQ(Diamonds(), before + 2 * 450);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(failed, 2) << "a failure leaves nothing behind for the next purchase";
    const Ref<PlayerIapData> record = Table<PlayerIapData>().Where();
    ASSERT_TRUE(record);
    // Both purchases are counted in one row.
    EXPECT_EQ(record->buyCount, 2);
    // Two orders read "_a_b", which splits into "", "a" and "b".
    EXPECT_EQ(Split(OrderIds(), '_').Count(), 3) << OrderIds();
}

TEST_F(ShopPurchases, AFailedPaymentIsToldAndACancelledOneIsNot) {
    LaunchPastTheFirstMissions();
    // Visibility is checked along with the text, as a hidden tip may still hold its old words.
    const auto told = [] { return drive::IsVisible("TipText") && drive::ShowsText("TipText", Tr("pay_failed")); };
    for (const auto [outcome, tells] : {std::pair{Outcome::Cancel, false}, {Outcome::Fail, true}}) {
        standin::Prompt::Script(Topic::Purchase, outcome);
        // No callbacks are given, so the tip has to come from the purchase itself and not from a
        // caller.
        PurchaseSystem::Instance().GetPurchaseItems(kDiamondPack)->BuyIap(1, "Shop", {}, {});
        // For the failure this ends as soon as the tip shows. For the cancel it has to run its
        // full time without one.
        EXPECT_EQ(support::RunUntil(told, 1), tells) << ToString(outcome);
        driver->Wait(2);
    }
}

TEST_F(ShopPurchases, AnOrderPaidButNotDeliveredArrivesAtTheNextStartOnce) {
    const std::string balance = Paths::Data("balance.txt");
    EarlierRun([&] {
        // Paid, but the answer never comes, so this run ends without diamonds and the order stays
        // open in the store.
        Buy(kDiamondPack, Outcome::Stall);
        EXPECT_EQ(bought, 0);
        EXPECT_EQ(Diamonds(), 0);
    });
    EarlierRun([&] {
        // A dropped currency pack comes with a bonus.
        EXPECT_GE(Diamonds(), 450);
        // One order gives two parts.
        EXPECT_EQ(Split(OrderIds(), '_').Count(), 2) << OrderIds();
        // The bonus makes the exact amount unknown here, so it is handed to the next run in a
        // file.
        Files::Write(balance, std::to_string(Diamonds()));
    });
    LaunchPastTheFirstMissions();
    // An order still open at this start would be paid again and raise the balance.
    EXPECT_EQ(std::to_string(Diamonds()), Files::Read(balance)) << "delivered once";
    EXPECT_EQ(Split(OrderIds(), '_').Count(), 2) << OrderIds();
}

TEST_F(ShopPurchases, ADroppedOrderIsMatchedByItsWholeId) {
    LaunchPastTheFirstMissions();
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(kDiamondPack);
    // One order already delivered, stored the way older saves did it.
    LocalFileMgr::SetString("PushGiftOrderIDs", "_SIM.12345");
    const int64_t before = Diamonds();
    // Six fields parted by "|": the success, the sku, three that do not matter here, and the order
    // id at the end.
    const auto result = [&](const std::string& order) { return "true|" + offer->sku + "|0|token|unsigned|" + order; };

    offer->ConsumeOrderSuccess(result("SIM.12345"));
    EXPECT_EQ(Diamonds(), before) << "delivered already";
    // "SIM.123" is the beginning of "SIM.12345". A plain search in the joined ids would take it
    // for delivered and the player would lose a paid pack.
    offer->ConsumeOrderSuccess(result("SIM.123"));
    EXPECT_EQ(Diamonds(), before + 450) << "a part of a delivered id is another order";
    offer->ConsumeOrderSuccess(result("SIM.123"));
    // The sku belongs to another offer, so this one pays nothing and records no order.
    offer->ConsumeOrderSuccess("true|another.sku|0|token|unsigned|SIM.9");
    EXPECT_EQ(Diamonds(), before + 450);
    // The old id stays in the preference and the new one goes to the table; the repeat and the
    // foreign order left no trace.
    EXPECT_EQ(OrderIds(), "_SIM.12345_SIM.123");
}

// An order delivered at a later start leaves the save as the purchase answered at once does: the offer bought, a
// holiday pack counted, Thanksgiving's task to buy an offer done.
TEST_F(ShopPurchases, ALateOrderIsRecordedAsAnAnsweredOneIs) {
    struct Case {
        int offer;
        int counted;
        bool thanksgivingTask;
    };
    LaunchPastTheFirstMissions();
    int order = 0;
    for (const Case& late : {Case{1500001, 1, false}, Case{1600001, 1, false}, Case{1400011, 1, true},
                             Case{CheckPassActivitySystem::kPremiumOffer, 0, false}}) {
        SCOPED_TRACE(late.offer);
        // Cleared for each case, as the flag set by one would otherwise carry over to the next.
        Player::player->SetBuyChestGetState(false);
        const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(late.offer);
        ASSERT_TRUE(offer);
        ASSERT_FALSE(offer->IsBuyIap(0));
        // The growing number keeps the ids apart; a repeated one would count as delivered and be
        // skipped.
        offer->ConsumeOrderSuccess(fmt::format("true|{}|0|token|unsigned|SIM.late{}", offer->sku, ++order));
        EXPECT_TRUE(offer->IsBuyIap(0));
        const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(late.offer);
        // An offer that is not counted may have no row at all, which reads as 0.
        EXPECT_EQ(counter ? counter->buyNum : 0, late.counted);
        EXPECT_EQ(Player::player->data->IsBuyChest, late.thanksgivingTask);
    }
}

TEST_F(ShopPurchases, MasterOffersAreSharedAndLookupsAreCopies) {
    LaunchPastTheFirstMissions();
    const PurchaseSystem& shop = PurchaseSystem::Instance();
    const List<Ref<PurchaseItem>> gold = shop.GetPurchaseItems(PurchaseItemType::Gold);
    ASSERT_GE(gold.Count(), 2);
    // Asked by type, the shop hands out the same objects each time, so a change to one is seen
    // everywhere.
    EXPECT_EQ(gold.First(), shop.GetPurchaseItems(PurchaseItemType::Gold).First());
    // Asked by id, it makes a new object for each call.
    EXPECT_NE(shop.GetPurchaseItems(kGoldPack), shop.GetPurchaseItems(kGoldPack));
    const Ref<PurchaseItem> copy = shop.GetPurchaseItems(gold.First()->sku);
    ASSERT_TRUE(copy);
    // The copy can be changed for one use, such as a discount, while the shared offer keeps its 1.
    copy->SpecialDisCount = 3;
    EXPECT_EQ(gold.First()->SpecialDisCount, 1);

    const List<Ref<PurchaseItem>> others = shop.GetPurchaseItemsWithOutID(PurchaseItemType::Gold, kGoldPack);
    // Exactly one offer is left out, and the check below makes sure it is the right one.
    EXPECT_EQ(others.Count(), gold.Count() - 1);
    EXPECT_FALSE(others.Any([](const Ref<PurchaseItem>& item) { return item->ID == kGoldPack; }));
}

}  // namespace
}  // namespace game
