// Every kind of card in the shop buys through the simulated store and pays once, whatever the store answers and when.

#include "apps/drive/Sight.h"
#include "engine/ui/Widget.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/AdFreeItem.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/GiftCards.h"
#include "game/shop/ui/ShopCards.h"
#include "game/shop/ui/ShopContents.h"
#include "game/shop/ui/VirtualListItem.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class ShopCardPurchases : public support::GameTest {
protected:
    // Looked up at each call, so a test that closes and reopens the shop does not hold on to an
    // earlier view.
    Ref<GiftBagUI> Shop() const { return Windows().ViewOf<GiftBagUI>(WinName::GiftBagUI); }

    void OpenShop(NewGiftType tab) {
        Open(GiftBagUIArgs{tab});
        driver->Wait(1);
        Settle();
    }

    /// A finger on the widget; `settle` waits until nothing moves, which a store that is asking never lets happen.
    void TapWidget(const Ref<Widget>& widget, bool settle = true) {
        const std::optional<Vec2> point = drive::ReachablePoint(widget);
        ASSERT_TRUE(point) << widget->Name() << " cannot be reached\n" << drive::DescribeScreen();
        // A hold of zero length is a tap. It goes to a point on the screen and not to the button's
        // handler, so anything covering the button makes the test fail.
        driver->HoldAt(*point, 0);
        if (settle) Settle();
    }

    /// Runs until the store has answered, and closes the tips of what it paid.
    void Answered() {
        driver->Wait(1);
        Settle();
        // Five presses at most, so a window that refuses to close cannot hang the test. The loop
        // stops as soon as none of the three tips is open, because one more Back would close the
        // shop itself.
        for (int pressed = 0; pressed < 5; ++pressed) {
            if (!Windows().IsOpen(WinName::RewardTipWindowUI) && !Windows().IsOpen(WinName::BuySuccessWindowUI) &&
                !Windows().IsOpen(WinName::VIPComfirm))
                break;
            PressBack();
        }
    }

    /// The shown cell that holds goods of that kind, first from the left.
    Ref<VirtualListItem> CellOf(PurchaseItemType type) const {
        // Cells are also bound to goods outside the visible part of the strip, so a match counts
        // only if its buy button can be tapped. Without one the result is null, which callers
        // assert on before use.
        for (const Ref<VirtualListItem>& cell : Shop()->items) {
            if (cell->purchaseItem->type == type && drive::ReachablePoint(cell->buyBtn->entity.As<Widget>()))
                return cell;
        }
        return nullptr;
    }

    /// Lets the currency cells go straight to the store, as they do once the day's offer of VIP has been seen.
    static void SeenVipOffer() { Player::player->SetVipGiftPushTime(TimeUtil::GetLocalTimeNow()); }

    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }
};

TEST_F(ShopCardPurchases, ACurrencyCellPaysOnceAndARefusalNothing) {
    // Without this the first tap of the day would open the VIP offer instead of the store.
    SeenVipOffer();
    OpenShop(NewGiftType::Diamonds);
    const Ref<VirtualListItem> cell = CellOf(PurchaseItemType::Diamond);
    ASSERT_TRUE(cell);
    const int64_t amount = cell->purchaseItem->itemInfo().First()->count();
    // Both refusals use the same cell as the later success, so a button left blocked by a refused
    // order would show up there.
    for (const Outcome refusal : {Outcome::Cancel, Outcome::Fail}) {
        standin::Prompt::Script(Topic::Purchase, refusal);
        TapWidget(cell->buyBtn->entity.As<Widget>());
        Answered();
        EXPECT_EQ(Diamonds(), 0) << ToString(refusal);
    }
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    TapWidget(cell->buyBtn->entity.As<Widget>());
    Answered();
    // Three orders were placed and one was paid, so the balance is exactly one pack.
    EXPECT_EQ(Diamonds(), amount);
}

TEST_F(ShopCardPurchases, AnAnswerAfterTheShopClosedStillPaysOnce) {
    SeenVipOffer();
    OpenShop(NewGiftType::Coins);
    const Ref<VirtualListItem> cell = CellOf(PurchaseItemType::Gold);
    ASSERT_TRUE(cell);
    const int64_t before = Player::player->gold->OwnCount();
    const int64_t amount = cell->purchaseItem->itemInfo().First()->count();
    // With no scripted outcome the store keeps asking on screen, which lets the test act between
    // the order and its answer.
    standin::Prompt::Script(Topic::Purchase, std::nullopt);
    // Does not settle, because the open question never lets the screen come to rest.
    TapWidget(cell->buyBtn->entity.As<Widget>(), false);
    ASSERT_TRUE(driver->WaitUntil([] { return drive::IsVisible("SimulatedSucceed"); }, 3));
    // Closes the shop while the store is still asking, so the answer arrives when the cell that
    // placed the order is no longer shown.
    Windows().Back();
    driver->Wait(1);
    Tap("SimulatedSucceed");
    Answered();
    EXPECT_EQ(Player::player->gold->OwnCount(), before + amount);
    EXPECT_FALSE(Windows().IsOpen(WinName::GiftBagUI));
}

TEST_F(ShopCardPurchases, AMoneySpecialIsMarkedSoldEvenWhenItsCellWasReboundMeanwhile) {
    OpenShop(NewGiftType::Special);
    const Ref<GiftBagUI> shop = Shop();
    Ref<VirtualListItem> cell;
    for (const Ref<VirtualListItem>& each : shop->items) {
        // Each match replaces the one before, so the last money offer among the cells is used. It
        // may lie outside the view, hence the Reveal below.
        if (!each->purchaseItem->IsDiamondBuy && each->type == NewGiftType::Special) cell = each;
    }
    ASSERT_TRUE(cell) << "the special offers hold a pack sold for money";
    // Keeps the goods themselves, because the cell's purchaseItem will point elsewhere after the
    // scroll.
    const Ref<PurchaseItem> goods = cell->purchaseItem;
    shop->scrollRect->Reveal(cell->entity.As<Widget>());
    driver->Wait(0.2f);
    standin::Prompt::Script(Topic::Purchase, std::nullopt);
    TapWidget(cell->buyBtn->entity.As<Widget>(), false);
    ASSERT_TRUE(driver->WaitUntil([] { return drive::IsVisible("SimulatedSucceed"); }, 3));
    // Scrolling to the far end recycles the cell for other goods while its order is still open.
    shop->scrollRect->SetHorizontalPosition(1);
    driver->Wait(0.2f);
    ASSERT_NE(cell->purchaseItem, goods) << "the cell shows other goods by now";
    Tap("SimulatedSucceed");
    Answered();
    EXPECT_TRUE(goods->SoldOut);
    // The sold mark belongs to the goods that were ordered. Marking whatever the cell shows on the
    // answer would block an offer nobody bought.
    EXPECT_FALSE(cell->purchaseItem->SoldOut);
    const List<Ref<PurchaseItem>>& specials = SpeacialSystem::Instance().itemDataArray;
    // The comparison is by identity: the special system's own entry has to be the sold object, not
    // a copy of it.
    EXPECT_TRUE(specials.Any([&](const Ref<PurchaseItem>& offer) { return offer == goods && offer->SoldOut; }));
}

TEST_F(ShopCardPurchases, ADiamondSpecialAsksForMoreThenBuysTheWeaponOnce) {
    OpenShop(NewGiftType::Special);
    Ref<VirtualListItem> cell;
    for (const Ref<VirtualListItem>& each : Shop()->items) {
        // The check on cell keeps the first match. An offer needs both a diamond price and a
        // weapon, as only a weapon leads through the confirmation window used below.
        if (each->purchaseItem->IsDiamondBuy && !each->purchaseItem->WeaponList.IsEmpty() && !cell) cell = each;
    }
    ASSERT_TRUE(cell);
    const Ref<PurchaseItem> goods = cell->purchaseItem;
    const int64_t cost = VirtualListItem::DiamondCost(*goods);
    TapWidget(cell->buyBtn->entity.As<Widget>());
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI)) << "too few diamonds";
    PressBack();

    // Five more than the cost, so the 5 left over show that the price was taken exactly once.
    Player::player->diamond->GetObjDirect(cost + 5);
    TapWidget(cell->buyBtn->entity.As<Widget>());
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyWeaponWindowUI));
    Tap("BuyWeaponWindowUI/Confirm");
    Answered();
    EXPECT_TRUE(goods->WeaponList.First()->IsOwned());
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_TRUE(goods->SoldOut);
    // The third tap must neither ask again nor take from the 5 diamonds left.
    TapWidget(cell->buyBtn->entity.As<Widget>());
    EXPECT_FALSE(Windows().IsOpen(WinName::BuyWeaponWindowUI)) << "a sold offer does nothing";
    EXPECT_EQ(Diamonds(), 5);
}

TEST_F(ShopCardPurchases, TheDaysFirstPackOffersVipAndEitherSidePaysOnce) {
    // SeenVipOffer is left out on purpose: the offer appears only while its push time is not
    // today's.
    OpenShop(NewGiftType::Diamonds);
    const Ref<VirtualListItem> cell = CellOf(PurchaseItemType::Diamond);
    ASSERT_TRUE(cell);
    const int64_t amount = cell->purchaseItem->itemInfo().First()->count();
    TapWidget(cell->buyBtn->entity.As<Widget>());
    ASSERT_TRUE(Windows().IsOpen(WinName::FirstBuyPopWin));
    Shot("first-buy");
    EXPECT_EQ(drive::TextOf("FirstBuyPopWin/Right/Amount/Count"), std::to_string(FirstBuyPopWin::VipAmount(amount)));
    // The way out comes a moment after the offer.
    EXPECT_FALSE(drive::IsVisible("FirstBuyPopWin/Close"));
    EXPECT_TRUE(support::RunUntil([] { return drive::IsVisible("FirstBuyPopWin/Close"); }, 3));

    // A declined payment is told; a cancelled one is not.
    const auto told = [] { return drive::IsVisible("TipText") && drive::ShowsText("TipText", Tr("pay_failed")); };
    // Cancel goes first, so a tip left over from the failure cannot be taken for one caused by the
    // cancellation.
    for (const auto [refusal, tells] : {std::pair{Outcome::Cancel, false}, {Outcome::Fail, true}}) {
        if (!Windows().IsOpen(WinName::FirstBuyPopWin)) {
            // The offer is already open in the first round. In the second it has to be brought
            // back, and since it shows once a day its time is moved to yesterday.
            Player::player->SetVipGiftPushTime(TimeUtil::GetLocalTimeNow().AddDays(-1));
            TapWidget(cell->buyBtn->entity.As<Widget>());
        }
        ASSERT_TRUE(Windows().IsOpen(WinName::FirstBuyPopWin));
        standin::Prompt::Script(Topic::Purchase, refusal);
        Tap("FirstBuyPopWin/Buy");
        // For a cancellation this waits the full second and expects nothing, so a tip that comes
        // late is caught too.
        EXPECT_EQ(support::RunUntil(told, 1), tells) << ToString(refusal);
        Answered();
        driver->Wait(2);
        EXPECT_FALSE(Player::player->IsVip());
        EXPECT_EQ(Diamonds(), 0);
    }

    TapWidget(cell->buyBtn->entity.As<Widget>());
    EXPECT_FALSE(Windows().IsOpen(WinName::FirstBuyPopWin)) << "once a day";
    // Lets the store finish with this tap before the next order. It must pay nothing, or the exact
    // balance at the end would not hold.
    Answered();

    Player::player->SetVipGiftPushTime(TimeUtil::GetLocalTimeNow().AddDays(-1));
    TapWidget(cell->buyBtn->entity.As<Widget>());
    ASSERT_TRUE(Windows().IsOpen(WinName::FirstBuyPopWin));
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Tap("FirstBuyPopWin/Buy");
    Answered();
    EXPECT_TRUE(Player::player->IsVip());
    EXPECT_EQ(Diamonds(), FirstBuyPopWin::VipAmount(amount)) << "the pack with its VIP bonus";
    // The pack is shared with the shop, so a bonus left on it would also raise later purchases
    // made without VIP.
    EXPECT_EQ(cell->purchaseItem->SpecialDisCount, 1) << "the bonus is the order's, not the pack's";
}

TEST_F(ShopCardPurchases, AGiftPackCountsItsPurchaseOnce) {
    OpenShop(NewGiftType::GigBag);
    const Ref<GiftContent> gifts = Shop()->GigBagContent->Get<GiftContent>();
    const Ref<GiftGoodsItem> card = gifts->itemList.First().Lock();
    const int id = card->id;
    const int64_t before = Diamonds();
    standin::Prompt::Script(Topic::Purchase, Outcome::Fail);
    TapWidget(card->buyButton->entity.As<Widget>());
    Answered();
    // A gift has no record until it is bought, so a refusal must leave none behind, not even one
    // with a count of zero.
    EXPECT_FALSE(PlayerGiftSystem::Instance().GetData(id));
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    TapWidget(card->buyButton->entity.As<Widget>());
    Answered();
    const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->buyNum, 1);
    EXPECT_GT(Diamonds(), before);
}

TEST_F(ShopCardPurchases, TheSuperGiftSellsOnce) {
    OpenShop(NewGiftType::Packages);
    const Ref<PackagesContent> packages = Shop()->PackagesContent->Get<PackagesContent>();
    const Ref<SuperSpecialGoodsItem> card = packages->superSpecialGoodsItem.Lock();
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    TapWidget(card->buyButton->entity.As<Widget>());
    Answered();
    const int64_t paid = Diamonds();
    EXPECT_GT(paid, 0);
    // The sale is kept in the player's data as well as on the card, whose button is switched off
    // and relabelled.
    EXPECT_TRUE(Player::player->data->SpecialGiftSoldOut);
    EXPECT_FALSE(card->buyButton->IsInteractable());
    EXPECT_EQ(drive::TextOf("SuperGift/buyButton"), Tr("mall_new07"));
}

TEST_F(ShopCardPurchases, AnAdLadderPaysItsStepWhenTheLastAdOfItIsWatched) {
    // The shop's ads are offered once the first missions are behind the player.
    for (const int id : {100101, 100102, 100103, 100104, 100105})
        ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
    OpenShop(NewGiftType::adGift);
    const Ref<AdGiftContent> free = Shop()->AdGiftContent->Get<AdGiftContent>();
    Ref<AdFreeItem> card;
    for (const Weak<AdFreeItem>& each : free->cacheList) {
        if (each->shopAdRewardType == ShopAdRewardType::T3) card = each.Lock();
    }
    ASSERT_TRUE(card && card->shopAdReward && card->shopAdReward->data);
    // Needed ads and reward are read up front, because completing the step moves the ladder on to
    // other data.
    const int needed = card->shopAdReward->data->needAdCount;
    // Widened before multiplying, so the product is computed in 64 bits.
    const int64_t pays = static_cast<int64_t>(card->shopAdReward->data->diamondReward) * card->value;

    standin::Prompt::Script(Topic::RewardedAd, Outcome::Cancel);
    TapWidget(card->adBtn->entity.As<Widget>());
    Answered();
    // An ad that was broken off does not count towards the step.
    EXPECT_EQ(card->shopAdReward->curAdCount, 0);

    standin::Prompt::Script(Topic::RewardedAd, Outcome::Succeed);
    for (int ad = 0; ad < needed; ++ad) {
        // Checked before each ad: with n ads needed, the balance must still be zero after n - 1 of
        // them.
        EXPECT_EQ(Diamonds(), 0) << ad;
        TapWidget(card->adBtn->entity.As<Widget>());
        Answered();
    }
    EXPECT_EQ(Diamonds(), pays);
}

// Spans several starts of the game with one player, to check that orders paid in one run are
// delivered in a later one.
class ShopCardsAcrossRuns : public ShopCardPurchases {
protected:
    // Empty on purpose. Each test starts the game itself, as the earlier runs have to come before
    // the launch that is examined.
    void SetUp() override {}

    void LaunchPastTheCards() {
        Launch();
        for (const int id : {100101, 100102, 100103, 100104, 100105})
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
    }
};

TEST_F(ShopCardsAcrossRuns, APrivilegeCardPaidButNotAnsweredStartsAtTheNextStartOnce) {
    // The first function is what happens in the earlier run, the second is how that run is
    // started.
    GameTest::EarlierRun(
        [&] {
            OpenShop(NewGiftType::Packages);
            const Ref<PackagesContent> packages = Shop()->PackagesContent->Get<PackagesContent>();
            const Ref<PrivilegeCardItem> week = packages->privilegeCardItem.First().Lock();
            ASSERT_TRUE(week->entity->IsActive());
            standin::Prompt::Script(Topic::Purchase, Outcome::Fail);
            TapWidget(week->buyBtn->entity.As<Widget>());
            Answered();
            EXPECT_FALSE(PrivilegeCardSystem::Instance().IsInEffect());
            // A stalled purchase is paid but gives no answer during this run, so the card must not
            // start yet.
            standin::Prompt::Script(Topic::Purchase, Outcome::Stall);
            TapWidget(week->buyBtn->entity.As<Widget>(), false);
            driver->Wait(1);
            EXPECT_FALSE(PrivilegeCardSystem::Instance().IsInEffect());
        },
        [this] { LaunchPastTheCards(); });
    // This run buys nothing. The card is in effect only because the start delivered the order left
    // open before.
    GameTest::EarlierRun([&] { EXPECT_TRUE(PrivilegeCardSystem::Instance().IsInEffect()); },
                         [this] { LaunchPastTheCards(); });
    LaunchPastTheCards();
    // The third start shows that the order was closed on delivery; otherwise it would be delivered
    // again here.
    EXPECT_TRUE(PrivilegeCardSystem::Instance().IsInEffect());
    EXPECT_EQ(PrivilegeCardSystem::Instance().GetRemainDays(), 6) << "started once";
}

TEST_F(ShopCardsAcrossRuns, AGiftPackPaidButNotAnsweredCountsOnceAtTheNextStart) {
    int id = 0;
    GameTest::EarlierRun(
        [&] {
            OpenShop(NewGiftType::GigBag);
            const Ref<GiftGoodsItem> card = Shop()->GigBagContent->Get<GiftContent>()->itemList.First().Lock();
            standin::Prompt::Script(Topic::Purchase, Outcome::Stall);
            TapWidget(card->buyButton->entity.As<Widget>(), false);
            driver->Wait(1);
            // The count comes with the delivery and not with the tap, so there is no record while
            // the answer is outstanding.
            EXPECT_FALSE(PlayerGiftSystem::Instance().GetData(card->id));
        },
        [this] { LaunchPastTheCards(); });
    LaunchPastTheCards();
    OpenShop(NewGiftType::GigBag);
    // Both runs take the first card of the list, and the id is read again from the shop of this
    // run.
    id = Shop()->GigBagContent->Get<GiftContent>()->itemList.First()->id;
    const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(id);
    ASSERT_TRUE(record) << "counted with its delivery";
    // Exactly one, though the pack was ordered in one run and delivered in another.
    EXPECT_EQ(record->buyNum, 1);
}

}  // namespace
}  // namespace game
