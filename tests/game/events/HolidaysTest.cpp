/*
 * Plays the holiday events through their windows on fixed dates: a winter festival, Halloween,
 * Thanksgiving and a day without any. Each fixture launches the game on its date, which decides
 * what the hub's entry opens and what is on sale. Tests then tap or call the buttons, close the
 * reward tips and compare the player's balances, purchase counters and saved fields. Purchases and
 * ads are answered by a scripted prompt, which has to be set up before the button is pressed.
 */
#include "apps/drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/ChristmasPanels.h"
#include "game/events/holiday/CurrencyHolidayShowUI.h"
#include "game/events/holiday/CurrencyItems.h"
#include "game/events/holiday/HalloweenShowUI.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/events/holiday/ThanksRows.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "standin/sdk/Prompt.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

// Looks the player up on each call, so the helpers below also read the right profile after a
// relaunch.
Player& Profile() { return *Player::player; }
int64_t Diamonds() { return Profile().diamond->OwnCount(); }
int Points() { return Profile().PlayerCurrencyIntegral(); }
int64_t Leaves() { return Profile().ThanksgivingDayIntegral->count; }

int BoughtCount(int id) {
    // An offer that was never bought may have no counter yet, which counts as zero.
    const Ref<PlayerGiftNumData> counter = PlayerGiftSystem::Instance().GetData(id);
    return counter ? counter->buyNum : 0;
}

template <class T>
List<Ref<T>> Shown(WinName window) {
    // Only active entities are kept, so rows on hidden pages are left out. The window must already
    // be open.
    return UIController::Instance().Get(window)->viewBase()->entity->GetAllInChildren<T>().Where(
        [](const Ref<T>& each) { return each->entity->IsActive(); });
}

void Press(const Ref<UIBtnBase>& button) {
    // A failed assertion leaves only this helper, not the test that called it. The click handler
    // is called directly, so the button need not be in view.
    ASSERT_TRUE(button->IsInteractable());
    button->onClick();
}

/// The game on a day of one holiday.
class Holiday : public support::GameTest {
protected:
    void LaunchOn(DateTime day) {
        // The date has to be set before the launch, since the holidays are worked out as the game
        // starts.
        options.date = day;
        Launch();
        Open(WinName::SubpageUI);
        support::RunSeconds(2);
        Settle();
    }

    /// Closes the windows that show what was received.
    void CollectTips() {
        Settle();
        // Each pass closes at most one window and does nothing when neither kind is open, so it
        // can be called whether or not a tip appeared. Up to five tips in a row are handled.
        for (int shown = 0; shown < 5; ++shown) {
            if (Windows().IsOpen(WinName::RewardTipWindowUI)) {
                Tap("RewardTipWindowUI/collectBtn");
            } else if (Windows().IsOpen(WinName::BuySuccessWindowUI)) {
                PressBack();
            }
        }
    }

    /// Lets the simulated ads and the holiday's ad placement play.
    static void AllowAds() {
        ChapterController::Instance().FindMission(100101)->SkipMission();
        standin::Prompt::Script(Topic::RewardedAd, Outcome::Succeed);
    }
};

class WinterFestival : public Holiday {
protected:
    // The id of the first goods in the shop, from which ShopItemFor counts its index.
    static constexpr int kFirstGoods = 9001;

    void SetUp() override { LaunchOn(DateTime(2021, 12, 20, 12)); }

    Ref<CurrencyHolidayShowUI> Screen() {
        // A purchase or its tips may have closed the screen, so it is opened only when needed and
        // callers can ask for it at any point.
        if (!Windows().IsOpen(WinName::CurrencyHolidayShowUI)) Open(WinName::CurrencyHolidayShowUI);
        return Windows().ViewOf<CurrencyHolidayShowUI>(WinName::CurrencyHolidayShowUI);
    }

    /// The page waits for the content that it shows to be downloaded.
    void Show(int tab) {
        Screen()->OnTabClick(tab, true);
        // The order must match the tab indices: 0 and 2 are the packs, 1 the tasks and 3 the shop.
        static const char* const kPages[] = {"giftTab", "taskTab", "gift2Tab", "ShopTab"};
        const Ref<Entity> page = Screen()->entity->Find(std::string("Body/Pages/") + kPages[tab]);
        ASSERT_TRUE(support::RunUntilAnswered([&] { return page->IsActive(); }));
        Settle();
    }

    /// The goods of this festival are listed in the order of their ids.
    Ref<CurrencyShopItem> ShopItemFor(int goodsID) {
        Show(3);
        const List<Ref<CurrencyShopItem>> items = Shown<CurrencyShopItem>(WinName::CurrencyHolidayShowUI);
        // Goods 9002 is items[1]. An id past the end of the list gives null, and ids must not be
        // lower than kFirstGoods.
        const int index = goodsID - kFirstGoods;
        return index < items.Count() ? items[index] : nullptr;
    }

    Ref<CurrencyTask> TaskShowing(const std::string& title) {
        Show(1);
        for (const Ref<CurrencyTask>& task : Screen()->entity->GetAllInChildren<CurrencyTask>()) {
            // Rows are told apart by their translated title, so the caller must pass the same key
            // and numbers that the row shows. Null means that no row matched.
            if (task->entity->Find("title")->Get<Label>()->GetText() == title) return task;
        }
        return nullptr;
    }
};

TEST_F(WinterFestival, TheHubLeadsToTheFestivalAndItsFourTabs) {
    Tap("holidayUIItem");
    ASSERT_TRUE(Windows().IsOpen(WinName::CurrencyHolidayShowUI));
    Shot("festival-pack");
    for (const std::string tab : {"Tasks", "Packs", "Shop"}) {
        // The tabs are tapped by name, and the pack tab needs no tap because the window opens on
        // it.
        Tap("CurrencyHolidayShowUI/thanksTabContent/" + tab);
        Shot("festival-" + tab);
    }
    // The shop shows once the PVP and defence content that it sells has been downloaded.
    EXPECT_TRUE(support::RunUntilAnswered([] { return drive::IsVisible("CurrencyHolidayShowUI/ShopTab"); }));
    Tap("CurrencyHolidayShowUI/tipsBtn");
    EXPECT_TRUE(Windows().IsOpen(WinName::RuleWindow));
    Shot("festival-rules");
}

TEST_F(WinterFestival, AWeaponIdOpensTheTabThatSellsIt) {
    struct Case {
        int weapon;
        int tab;
    };
    // 140313 is the weapon of the pack on tab 0, and 440105 is found on tab 2. 101 ends on tab 0
    // as well.
    for (const Case& expected : {Case{440105, 2}, Case{140313, 0}, Case{101, 0}}) {
        SCOPED_TRACE(expected.weapon);
        Open(CurrencyHolidayShowUIArgs{expected.weapon});
        Settle();
        EXPECT_EQ(Windows().ViewOf<CurrencyHolidayShowUI>(WinName::CurrencyHolidayShowUI)->currentSelectTabIndex,
                  expected.tab);
        PressBack();
    }
}

TEST_F(WinterFestival, AQuantityCostsItsPointsButCountsOnePurchase) {
    // One unit costs 100 points and gives 50 diamonds. The quantity starts at 1 and two taps make
    // it 3, so 300 of the 350 points go, 150 diamonds come and 50 points are left.
    Profile().AddCurrencyIntegral(350);
    const int64_t diamonds = Diamonds();
    const Ref<CurrencyShopItem> item = ShopItemFor(9002);
    ASSERT_TRUE(item);
    item->Click();
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyCurrencyGoodWindowUI));
    Tap("BuyCurrencyGoodWindowUI/addBtn");
    Tap("BuyCurrencyGoodWindowUI/addBtn");
    Shot("festival-quantity");
    // Either a hidden button or a disabled one will do, as long as a fourth unit cannot be added.
    EXPECT_FALSE(drive::IsVisible("BuyCurrencyGoodWindowUI/addBtn") &&
                 Windows()
                     .ViewOf<UIViewBase>(WinName::BuyCurrencyGoodWindowUI)
                     ->entity->Find("Frame/Body/moreObj/addBtn")
                     ->Get<UIBtnBase>()
                     ->IsInteractable())
        << "a fourth is more than the points cover";
    Tap("BuyCurrencyGoodWindowUI/ConfirmButton");
    CollectTips();
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(Diamonds(), diamonds + 150);
    // The counter goes up by one for each purchase, not for each unit bought.
    EXPECT_EQ(BoughtCount(9002), 1);

    // What is left does not cover one more: the tip, and nothing taken.
    ShopItemFor(9002)->Click();
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::BuyCurrencyGoodWindowUI));
    // Calls the purchase itself without the window, so it must check the points again and leave
    // both the balance and the counter alone.
    ShopItemFor(9002)->BuyCallback(1);
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(BoughtCount(9002), 1);
}

TEST_F(WinterFestival, AHeadFrameSellsOnceForGood) {
    // Twice the price of 300, so the points left over would pay for a second one. The item is
    // blocked because the frame is owned, not because points are short.
    Profile().AddCurrencyIntegral(600);
    ShopItemFor(9001)->Click();
    Settle();
    Tap("BuyCurrencyGoodWindowUI/ConfirmButton");
    CollectTips();
    EXPECT_EQ(Points(), 300);
    EXPECT_TRUE(Profile().OwnHead.Contains(102));
    Settle();
    EXPECT_TRUE(ShopItemFor(9001)->entity->Find("CantBuy")->IsActive());
}

TEST_F(WinterFestival, ATaskPaysOnceADayAndNoMoreAfterFifteenClaims) {
    Profile().SetPvPFirstDaytime(DateTime::Now());
    // One win more than the task asks for, yet the label below must stop at 3/3.
    Profile().SetPVPState(4);
    const Ref<CurrencyTask> task = TaskShowing(Tr("holiday_task_pvp", 3));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->holidayTaskState, HolidayTaskState::GetReward);
    EXPECT_EQ(task->entity->Find("completeProgress")->Get<Label>()->GetText(), "3/3");
    task->ClickGoBtn();
    CollectTips();
    // The second click finds the reward taken, so the points stay at 30.
    task->ClickGoBtn();
    EXPECT_EQ(Points(), 30);
    EXPECT_EQ(task->holidayTaskState, HolidayTaskState::Completed);

    // A later day starts over, whatever was counted before the list was looked at.
    Profile().SetPvPFirstDaytime(DateTime::Now().AddDays(-1));
    // TaskShowing selects the tab again, and that refresh has to notice yesterday's date and drop
    // the count to zero.
    const Ref<CurrencyTask> nextDay = TaskShowing(Tr("holiday_task_pvp", 3));
    EXPECT_EQ(nextDay->holidayTaskState, HolidayTaskState::Running);
    EXPECT_EQ(Profile().data->PVPFirstNum, 0);

    // With 15 claims on record the task counts as Completed, even though the day's three wins
    // would otherwise make it ready to collect.
    Profile().Write(&PlayerData::Christmas_2022pvp, 15);
    Profile().SetPVPState(3);
    EXPECT_EQ(TaskShowing(Tr("holiday_task_pvp", 3))->holidayTaskState, HolidayTaskState::Completed);
}

TEST_F(WinterFestival, TheAdTaskPaysAfterTheVideoAndStopsForTheDay) {
    AllowAds();
    const Ref<CurrencyTask> task = TaskShowing(Tr("holiday_task_ad"));
    ASSERT_TRUE(task);
    task->ClickADS();
    // The video plays after the click returns, so the reward is there only once some time has run.
    support::RunSeconds(2);
    CollectTips();
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(Profile().data->ChristmasAdsNum, 1);
    EXPECT_TRUE(task->entity->Find("max")->IsActive());
}

TEST_F(WinterFestival, APackSellsOnceThroughTheStoreWithItsPoints) {
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    const int64_t diamonds = Diamonds();
    // Called only to open the window, since the tap below needs it on screen.
    Screen();
    Tap("CurrencyHolidayShowUI/giftTab/Offer/buyGiftButton");
    support::RunSeconds(3);
    CollectTips();
    EXPECT_EQ(Diamonds(), diamonds + 1200);
    EXPECT_EQ(Points(), 300);
    EXPECT_TRUE(WeaponSystem::Instance().GetWeapon(140313)->IsOwned());
    EXPECT_EQ(BoughtCount(1500004), 1);
    // Brings the window back if the purchase closed it. A sold pack shows a text in place of its
    // price and its button is disabled.
    Screen();
    EXPECT_EQ(drive::TextOf("CurrencyHolidayShowUI/giftPrice"), Tr("mall_new07"));
    EXPECT_FALSE(Screen()->entity->Find("Body/Pages/giftTab/Offer/buyGiftButton")->Get<UIBtnBase>()->IsInteractable());
}

TEST_F(WinterFestival, TheChristmasWindowSellsItsWeaponsForDiamondsAndTheAnnouncementLeadsToTheFestival) {
    Open(WinName::ChristmasShowUI);
    Shot("christmas-first");
    Tap("ChristmasShowUI/shopButton");
    Shot("christmas-weapons");
    const Ref<Entity> card =
        Windows().ViewOf<UIViewBase>(WinName::ChristmasShowUI)->entity->Find("Body/SecondPage/Cards/weapon_1");
    const Ref<UIBtnBase> buy = card->Find("Buy")->Get<UIBtnBase>();
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(340102);
    // The player has no diamonds yet, so the press must lead to the window that recommends buying
    // some.
    Press(buy);
    Settle();
    EXPECT_FALSE(weapon->IsOwned()) << "too few diamonds buy nothing";
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    PressBack();
    // The balance was zero until now, so after the price of 980 exactly 1020 must remain.
    Profile().diamond->Earn(2000, false);
    Press(buy);
    CollectTips();
    EXPECT_TRUE(weapon->IsOwned());
    EXPECT_EQ(Diamonds(), 2000 - 980);
    EXPECT_FALSE(buy->IsInteractable());

    Open(WinName::BuyChristmasWeaponUI);
    Shot("christmas-weapon-window");
    Tap("BuyChristmasWeaponUI/Exit_btn");
    EXPECT_FALSE(Windows().IsOpen(WinName::BuyChristmasWeaponUI));

    Open(WinName::HalloweenPopUI);
    Shot("festival-announcement");
    // The announcement names the holiday that runs, not the autumn one whose panel it shares.
    EXPECT_EQ(drive::TextOf("HalloweenPopUI/holidayName"), "Christmas");
    Tap("HalloweenPopUI/JumpBtn");
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyHolidayShowUI));
}

TEST_F(WinterFestival, TheTabsReadInLongerLanguages) {
    for (const LanguageEnum language : {LanguageEnum::Russian, LanguageEnum::Germany, LanguageEnum::Hindi}) {
        LanguageController::Instance().ChangeLanguage(language);
        // The window is not closed between languages, so a tab has to take its new text even on a
        // screen that was already built. Tr gives the text of the language just chosen.
        Show(0);
        Shot("festival-pack-" + ToString(language));
        Show(1);
        Shot("festival-tasks-" + ToString(language));
        EXPECT_EQ(drive::TextOf("CurrencyHolidayShowUI/thanksTabContent/Shop"), Tr("holiday_tab_shop"));
    }
}

TEST_F(WinterFestival, ThePointsOutliveTheRun) {
    Profile().AddCurrencyIntegral(77);
    Profile().SetChristmasNum(1);
    // Both the host and the driver of the first run have to go before the next launch. The date in
    // the options stays, so the second run starts in the same festival and must read the points
    // from the saved profile.
    host.reset();
    driver.reset();
    Launch();
    EXPECT_EQ(Points(), 77);
    EXPECT_EQ(Profile().data->ChristmasAdsNum, 1);
}

TEST_F(WinterFestival, ATierPictureIsThatOfTheNearestOfferAndATieGoesToTheLarger) {
    const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::Diamond);
    ASSERT_GE(offers.Count(), 3);
    const auto amount = [&](int i) { return offers[i]->m_itemList.First()->count(); };
    // The middle between the two smallest offers. With offers of 100 and 200 it would be 150: that
    // amount takes the larger picture, while 149 is nearer to the smaller.
    const int64_t tie = amount(0) + (amount(1) - amount(0)) / 2;
    // An odd gap would round the middle down, which puts it nearer to the smaller offer and leaves
    // no tie to test.
    ASSERT_EQ((amount(1) - amount(0)) % 2, 0) << "the first two offers leave no tie";
    EXPECT_EQ(CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, amount(0)), offers[0]->icon);
    EXPECT_EQ(CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, tie), offers[1]->icon);
    EXPECT_EQ(CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, tie - 1), offers[0]->icon);
    // Below the smallest offer there is no picture at all, although that offer would be the
    // nearest. Above the largest, its picture is used.
    EXPECT_EQ(CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, amount(0) - 1), "");
    EXPECT_EQ(CurrencyShopItem::TierIcon(PurchaseItemType::Diamond, 1'000'000), offers.Last()->icon);
}

TEST_F(WinterFestival, AThanksgivingOfferGivesBothKindsOfPoints) {
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(1400021);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->type, PurchaseItemType::ThanksDiamond);
    // Hands over the goods without the store, so the score must be credited by the offer itself.
    // It goes to the points and the leaves alike, even though the game runs on a December day.
    offer->GetObjDirect(1);
    EXPECT_EQ(Points(), offer->score);
    EXPECT_EQ(Leaves(), offer->score);
    EXPECT_EQ(Profile().data->ThanksgivingDayIntegral, offer->score) << "the leaves are kept";
}

class Halloween : public Holiday {
protected:
    void SetUp() override { LaunchOn(DateTime(2021, 10, 25, 12)); }
};

TEST_F(Halloween, TheAnnouncementNamesHalloween) {
    Open(WinName::HalloweenPopUI);
    EXPECT_EQ(drive::TextOf("HalloweenPopUI/holidayName"), "Halloween");
}

TEST_F(Halloween, TheDaysAdPaysDiamondsOnce) {
    AllowAds();
    Tap("holidayUIItem");
    ASSERT_TRUE(Windows().IsOpen(WinName::HalloweenShowUI));
    Shot("halloween-gift");
    Tap("HalloweenShowUI/activityPageBtn");
    Shot("halloween-daily");
    const int64_t diamonds = Diamonds();
    // Taken after the daily page is open, because Shown skips the panels of pages that are hidden.
    const Ref<ChristmasDiamond> panel = Shown<ChristmasDiamond>(WinName::HalloweenShowUI).First();
    Press(panel->entity->Find("Buy")->Get<UIBtnBase>());
    support::RunSeconds(2);
    CollectTips();
    // Watching any ad may pay a little of its own besides.
    const int64_t paid = Diamonds();
    // At least the panel's price, not exactly that, because of the extra that an ad may bring.
    EXPECT_GE(paid, diamonds + panel->price);
    EXPECT_EQ(Profile().data->ChristmasAdsNum, 1);
    EXPECT_TRUE(panel->entity->Find("max")->IsActive());
    EXPECT_FALSE(panel->entity->Find("Buy")->Get<UIBtnBase>()->IsInteractable());
    // Goes past the disabled button, so the panel has to remember by itself that today's ad was
    // used. Here the balance must match exactly.
    panel->Click();
    support::RunSeconds(2);
    EXPECT_EQ(Diamonds(), paid) << "a second ad the same day pays nothing";
}

TEST_F(Halloween, TheChosenPageStandsLitWithItsNameInGold) {
    Open(HalloweenShowUIArgs{});
    // Both pages are chosen in turn, so the lit state has to move with the choice and is not just
    // how the first page happens to look.
    for (const char* page : {"giftPageBtn", "activityPageBtn"}) {
        SCOPED_TRACE(page);
        Tap(std::string("HalloweenShowUI/") + page);
        const Ref<Entity> chosen = drive::RequireVisible(page).First();
        const Ref<Entity> plate = chosen->Find("bg");
        ASSERT_TRUE(plate->IsActive());
        EXPECT_EQ(plate->Get<Image>()->tint, Color::kWhite) << "not greyed as a disabled button";
        const Ref<Label> name = plate->FindDescendant("SelectedLabel")->Get<Label>();
        EXPECT_EQ(name->color, Color::FromBytes(255, 192, 81));
        EXPECT_TRUE(chosen->Find("marker")->IsActive());
    }
}

TEST_F(Halloween, TheAnnouncementLeadsToTheEvent) {
    Open(WinName::HalloweenPopUI);
    Shot("halloween-announcement");
    EXPECT_TRUE(drive::IsVisible("HalloweenPopUI/halloween"));
    Tap("HalloweenPopUI/JumpBtn");
    EXPECT_TRUE(Windows().IsOpen(WinName::HalloweenShowUI));
    EXPECT_FALSE(Windows().IsOpen(WinName::HalloweenPopUI));
}

TEST_F(Halloween, TheGiftSellsOnceAndTheGVEDiamondsWaitForTenBattles) {
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Open(HalloweenShowUIArgs{});
    Tap("HalloweenShowUI/buyBtn");
    support::RunSeconds(3);
    CollectTips();
    EXPECT_EQ(BoughtCount(1600001), 1);
    EXPECT_TRUE(Profile().OwnHead.Contains(101));
    // Opened again after the purchase so that the price text is checked on a fresh view.
    Open(HalloweenShowUIArgs{});
    EXPECT_EQ(drive::TextOf("HalloweenShowUI/priceText"), Tr("mall_new07"));

    Open(WinName::HalloweenShowUI);
    Tap("HalloweenShowUI/activityPageBtn");
    const Ref<GVEOneDayNumDiamond> gve = Shown<GVEOneDayNumDiamond>(WinName::HalloweenShowUI).First();
    const int64_t diamonds = Diamonds();
    // No battles have been counted yet, so the click must pay nothing.
    gve->Click();
    EXPECT_EQ(Diamonds(), diamonds);
    // The time goes with the count: it marks the battles as today's, so they are not dropped as an
    // earlier day's.
    Profile().SetGveOneDaytime(DateTime::Now());
    Profile().SetGveOneDayCount(12);
    gve->Refresh();
    // 12 battles are shown as 10 of 10, since the progress stops at the goal.
    EXPECT_EQ(gve->entity->Find("getNum")->Get<Label>()->GetText(), Tr("promname47", 10, 10));
    gve->Click();
    // The second click finds the reward taken, so the price is added just once.
    gve->Click();
    EXPECT_EQ(Diamonds(), diamonds + gve->price);
    EXPECT_TRUE(gve->entity->Find("CantGet")->IsActive());
}

class Thanksgiving : public Holiday {
protected:
    void SetUp() override { LaunchOn(DateTime(2021, 11, 22, 12)); }

    template <class Row>
    Ref<Row> TaskRow() {
        // Gives the first row of the wanted type in the window, which must be open at this point.
        return Windows().ViewOf<HalloweenShowUI>(WinName::HalloweenShowUI)->entity->GetInChildren<Row>();
    }
};

TEST_F(Thanksgiving, AnyPurchaseDoesTheChestTaskWhichPaysLeaves) {
    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Tap("holidayUIItem");
    ASSERT_TRUE(Windows().IsOpen(WinName::HalloweenShowUI));
    Shot("thanks-tasks");
    Tap("HalloweenShowUI/thanksTabContent/Gold");
    Shot("thanks-gold");
    // The first item on the gold tab, whose score is that of offer 1400011 below.
    const Ref<TanksShopItem> row = Shown<TanksShopItem>(WinName::HalloweenShowUI).First();
    row->Click();
    support::RunSeconds(3);
    CollectTips();
    const int score = PurchaseSystem::Instance().GetPurchaseItems(1400011)->score;
    EXPECT_EQ(Leaves(), score);
    EXPECT_TRUE(Profile().data->IsBuyChest);

    Tap("HalloweenShowUI/thanksTabContent/Tasks");
    const Ref<ThanksBuyChestTask> task = TaskRow<ThanksBuyChestTask>();
    // Buying gold was enough: any purchase sets IsBuyChest, and the task then waits to be
    // collected. Collecting adds 50 leaves to the score of the offer.
    EXPECT_EQ(task->thanksTask, HolidayTaskState::GetReward);
    Press(task->entity->Find("goBtnObj/goBtn")->Get<UIBtnBase>());
    CollectTips();
    EXPECT_EQ(Leaves(), score + 50);
    EXPECT_EQ(task->thanksTask, HolidayTaskState::Completed);
}

TEST_F(Thanksgiving, LeavesBuyTheQuillDartsInTheWeaponStore) {
    // Gives the leaves directly, so no purchase is needed to reach the price of the darts.
    Profile().ThanksgivingDayIntegral->GetObjDirect(1200);
    Open(WinName::HalloweenShowUI);
    Tap("HalloweenShowUI/exchangeBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyingWeaponsUI));
    Tap("BuyingWeaponsUI/exchangeBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyWeaponWindowUI));
    Tap("BuyWeaponWindowUI/Confirm");
    CollectTips();
    const Ref<WeaponInfo> darts = WeaponSystem::Instance().GetWeapon(340109);
    EXPECT_TRUE(darts->IsOwned());
    EXPECT_EQ(Leaves(), 1200 - darts->score);
    // The leaves spent are also summed in the profile, apart from the balance that is left.
    EXPECT_EQ(Profile().data->ThanksgivingDayIntegralCost, darts->score);
}

TEST_F(Thanksgiving, TheDaysAdWatchedElsewhereDoesTheAdTask) {
    // Writes what a watched ad leaves behind, without playing one. The row must read today's date
    // and count from the profile and show itself as done.
    Profile().SetChristmastime(DateTime::Now());
    Profile().SetChristmasNum(1);
    Open(WinName::HalloweenShowUI);
    const Ref<ThanksAdsTask> task = TaskRow<ThanksAdsTask>();
    EXPECT_TRUE(task->entity->Find("completeObj")->IsActive());
    EXPECT_FALSE(task->entity->Find("goBtnObj")->IsActive());
    EXPECT_EQ(task->entity->Find("completeProgress")->Get<Label>()->GetText(), "1/1");
}

TEST_F(Thanksgiving, TheSealShopStaysShutWhileTheArenaIsLocked) {
    Open(WinName::HalloweenPopUI);
    Shot("thanks-announcement");
    EXPECT_TRUE(drive::IsVisible("HalloweenPopUI/thanksGiveing"));
    PressBack();
    Open(WinName::HalloweenShowUI);
    for (const std::string tab : {"Diamonds", "Coins"}) {
        Tap("HalloweenShowUI/thanksTabContent/" + tab);
        Shot("thanks-" + tab);
    }
    const Ref<HalloweenShowUI> window = Windows().ViewOf<HalloweenShowUI>(WinName::HalloweenShowUI);
    // Tab 2 is chosen first so that the refusal can be seen: a click on the locked tab 4 must
    // leave the index at 2.
    window->OnTabClick(2);
    window->OnTabClick(4);
    EXPECT_EQ(window->currentSelectTabIndex, 2);
    Tap("HalloweenShowUI/ruleBtn");
    EXPECT_TRUE(Windows().IsOpen(WinName::RuleWindow));
}

class NoHoliday : public Holiday {
protected:
    // A date on which no holiday runs, so the hub has no entry to tap.
    void SetUp() override { LaunchOn(DateTime(2025, 3, 1, 12)); }
};

TEST_F(NoHoliday, TheEntryIsGoneAndTheScreensShowNoEvent) {
    EXPECT_FALSE(HolidaySystem::Instance().isHoliday);
    EXPECT_FALSE(drive::IsVisible("holidayUIItem"));
    // The window can still be opened directly. It must cope with having no event and choose no
    // tab, which the index -1 stands for.
    Open(WinName::CurrencyHolidayShowUI);
    EXPECT_EQ(Windows().ViewOf<CurrencyHolidayShowUI>(WinName::CurrencyHolidayShowUI)->currentSelectTabIndex, -1);
}

}  // namespace
}  // namespace game
