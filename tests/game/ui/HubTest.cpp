/*
 * Drives a running game through its hub and reads the result off the screen by widget name, then
 * tests two recycling scroll lists on a bare widget tree. A Hub test usually puts the profile,
 * missions or static flags in the needed state, opens or reopens windows, lets game time pass with
 * RunSeconds, and then reads text, visibility or rectangles. The ListStage tests wire a scroller
 * while its view is inactive, activate it, feed it items and compare the live cells with computed
 * counts and positions.
 */
#include "apps/drive/Sight.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/widgets/PooledLists.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/menu/TopMenu.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

class Hub : public support::GameTest {};

TEST_F(Hub, TheTopBarFollowsTheProfile) {
    Shot("hub");
    // Earning the difference brings the balance to exactly 2,500,000 whatever the profile began
    // with, so the shortened text is predictable.
    Player::player->gold->Earn(2'500'000 - Player::player->gold->OwnCount());
    RunSeconds(1.1f);
    EXPECT_EQ(drive::TextOf("goldNum"), "2500K");

    EnergyValue& stamina = *Player::player->energyValue;
    EXPECT_EQ(drive::TextOf("powerText"), fmt::format("{0}/{0}", stamina.MaxEnergy()));
    // Taking away the pool's own value empties it, which sets the refill timer going; two readings
    // 2.5 seconds apart must then differ.
    stamina.ChangeEnergy(static_cast<float>(-stamina.energyValue));
    const std::string wait = drive::TextOf("TimerText");
    RunSeconds(2.5f);
    EXPECT_NE(drive::TextOf("TimerText"), wait);
}

TEST_F(Hub, TheTopBarSpansTheWindowAfterAResize) {
    const Vec2 screen = engine::Screen::Size();
    // The destructor puts the old size back even when an ASSERT below returns from the test early,
    // so later tests don't inherit a resized window.
    const struct Restore {
        Vec2 size;
        ~Restore() { engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); }
    } restore{screen};
    Windows().PopupWin(WinName::SettingWindowUI);
    RunSeconds(1);
    for (const auto& [width, height] : {std::pair{1440, 1080}, {2520, 1080}, {1920, 1080}, {2560, 1080}}) {
        engine::Screen::SetSize(width, height);
        RunSeconds(0.2f);
        for (const char* part : {"TopMenu/MaskContent", "TopMenu/contentRect"}) {
            const auto found = drive::FindVisible(part);
            ASSERT_EQ(found.Count(), 1) << part;
            const Rect rect = found[0]->ScreenRect();
            EXPECT_NEAR(rect.x, 0, 1) << part << " at " << width << "x" << height;
            EXPECT_NEAR(rect.width, static_cast<float>(width), 1) << part << " at " << width << "x" << height;
        }
    }
}

TEST_F(Hub, TheLeftColumnKeepsEveryEntryAboveTheFeaturesAtEveryShape) {
    const Vec2 screen = engine::Screen::Size();
    const struct Restore {
        Vec2 size;
        ~Restore() { engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); }
    } restore{screen};
    for (int id = 100101; id <= 100110; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
    // The hub counts its entries as it opens.
    Open(WinName::LevelSelectUI);
    Open(WinName::SubpageUI);
    RunSeconds(1);
    // 2520 comes twice so that the wide shape is entered once from 1920 and once from 1440; a
    // layout that depends on the previous size would show here.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {2520, 1080}, {1440, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Screen::SetSize(width, height);
        RunSeconds(0.2f);
        const Rect shop = drive::RequireVisible("BtnPackages").First()->ScreenRect();
        ASSERT_TRUE(drive::IsVisible("Offers/AdsButton")) << "the column at its fullest";
        for (const char* entry : {"Offers/AdsButton", "freeBtn", "newSignBtn", "NewbieTaskButton"}) {
            const auto found = drive::FindVisible(entry);
            ASSERT_EQ(found.Count(), 1) << entry;
            const Rect rect = found[0]->ScreenRect();
            // Screen y grows upwards: an entry's lower edge must not fall below the top of the
            // shop button, and its upper edge must stay within the window's height.
            EXPECT_GE(rect.Min().y, shop.Max().y) << entry << " meets the features' row";
            EXPECT_LE(rect.Max().y, static_cast<float>(height)) << entry;
        }
    }
}

TEST_F(Hub, TheArenaCharacterBringsTheArenaBarOnlyOnceTheArenaIsOpen) {
    Player& player = *Player::player;
    EnergyValue& campaign = *player.energyValue;
    // Two points below its starting value, the campaign pool gives a text that shows which pool
    // the bar is reading.
    campaign.ChangeEnergy(-2);
    UI3DManager::Instance().SwitchUIPlayerModel(UIplayerName::player_UI_PVP);
    // The bar is opened anew before each reading, so what is checked is the choice it makes on
    // opening.
    const auto reopen = [] {
        TopMenu::Instance().Open(false, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
        RunSeconds(0.2f);
    };
    reopen();
    ASSERT_TRUE(player.PVPLock());
    EXPECT_EQ(drive::TextOf("powerText"), fmt::format("{}/{}", campaign.energyValue, campaign.MaxEnergy()));
    EXPECT_TRUE(drive::IsVisible("lvNum"));
    EXPECT_FALSE(drive::IsVisible("pvpLvNum"));

    const Ref<Mission> arenaKey = ChapterController::Instance().FindMission(200102);
    ASSERT_TRUE(arenaKey);
    // Completing this mission is the one change between the two readings; the arena character
    // stays selected throughout, so the swapped level number comes from the lock alone.
    arenaKey->StoreStation(MissionStation::Complete);
    ASSERT_FALSE(player.PVPLock());
    reopen();
    EXPECT_TRUE(drive::IsVisible("pvpLvNum"));
    EXPECT_FALSE(drive::IsVisible("lvNum"));
}

TEST_F(Hub, TheModeCardBehindShowsItsWholeNameAboveTheOneInFront) {
    ChapterController::Instance().FindMission(200102)->StoreStation(MissionStation::Complete);
    Open(WinName::LevelSelectUI);
    Open(WinName::SubpageUI);
    // The tap on changeBtn at the end of a pass swaps the two cards, so the second pair expects
    // them in the opposite order.
    for (const auto& [front, back] : {std::pair{"beachlandBtn", "PvpBtn"}, {"PvpBtn", "beachlandBtn"}}) {
        const Rect name = drive::RequireVisible(std::string(back) + "/Name").First()->ScreenRect();
        const Rect cover = drive::RequireVisible(front).First()->ScreenRect();
        EXPECT_FALSE(name.Overlaps(cover)) << back << "'s name under " << front;
        Shot(fmt::format("hub-modes-{}", front));
        Tap("changeBtn");
        RunSeconds(0.6f);
    }
}

TEST_F(Hub, LockedEntriesSayWhyAndOpenNothing) {
    const std::pair<const char*, const char*> entries[] = {
        {"beachlandBtn", "NewbieTask37"}, {"talentLockBtn", "Talent64"}, {"cardButton", "Talent64"}};
    for (const auto& [button, key] : entries) {
        // The last two entries expect the same text, so the pause before each tap keeps one tip
        // apart from the next.
        RunSeconds(1.2f);
        driver->Tap(button);
        RunSeconds(0.3f);
        EXPECT_EQ(drive::TextOf("TipText"), Tr(key)) << button;
        EXPECT_EQ(Windows().CurrentWinName(), WinName::SubpageUI);
    }
}

TEST_F(Hub, NoMarkCallsToAWindowThatIsNotThereYet) {
    ShopAdRewardSystem::isClickShopAdFreeRedDot = true;
    Events::Event_PlayAds.Dispatch();
    RunSeconds(0.2f);
    // The mark must show exactly when the gift bag window has a template, so the test holds with
    // or without one.
    EXPECT_EQ(drive::IsVisible("giftBagRedDots"), Windows().Get(WinName::GiftBagUI)->HasTemplate());
}

TEST_F(Hub, TheTitleMenuCleansTheNameAndLeadsBack) {
    Player::player->ChangeName("R*ob*in", false);
    Open(WinName::MainUI);
    Shot("title");
    EXPECT_EQ(Player::player->data->nickName, "Robin");
    Tap("PlayButton");
    RunSeconds(1);
    EXPECT_EQ(Windows().CurrentWinName(), WinName::SubpageUI);
    EXPECT_TRUE(TopMenu::Instance().entity->IsActive()) << "the old window's closing must not hide the bar";
}

TEST_F(Hub, TheAdvertisementAfterAWinComesBeforeTheWindowsOfTheArrival) {
    for (int id = 100101; id <= 100105; ++id) {
        ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
    }
    Open(WinName::LevelSelectUI);
    Events::Event_BattleResult.Dispatch(true, 100105);
    // Set before going back, since the return to the hub is the arrival at which both the
    // advertisement and the sign-in window are due.
    NewSignSystem::isPopNewSign = true;
    PressBack();
    RunSeconds(1);
    EXPECT_TRUE(drive::IsVisible("SimulatedSucceed"));
    EXPECT_FALSE(Windows().IsOpen(WinName::NewSignWindowUI)) << "the sign-in waits under no advertisement";

    Tap("SimulatedSucceed");
    RunSeconds(1);
    EXPECT_TRUE(Windows().IsOpen(WinName::NewSignWindowUI));
}

TEST_F(Hub, TheWaitOverlayHoldsInputUntilItsLatestTimeIsUp) {
    WaitLoadingTools::ActiveWithTime(1);
    // The two holds overlap and don't add up: at 2 s the first has run out but the second still
    // freezes input, and at 3.2 s input is free, where a sum of 4 s would still hold it.
    WaitLoadingTools::ActiveWithTime(3);
    RunSeconds(2);
    EXPECT_TRUE(Windows().isFreezed());
    RunSeconds(1.2f);
    EXPECT_FALSE(Windows().isFreezed());
}

struct NumberCell : ScrollViewPool_Item {
    // Stays -1 until the grid refreshes the cell, which the range check in the grid test would
    // reject.
    int number = -1;
    void Refresh(const Args& args) override { number = args[0].As<int>(); }
};
REGISTER_CLASS(NumberCell);

// Content is created under View, so View has to be declared first: members are initialised in
// declaration order.
struct ListStage : testing::Test {
    Ref<Widget> view = Entity::Create<Widget>("View");
    Ref<Widget> content = Entity::Create<Widget>("Content", view);
    Ref<Widget> pattern = Entity::Create<Widget>("Pattern");

    // Leaves the view inactive so that a test can set the remaining fields before activating it.
    // Anchors and pivot at the top left make an offset of 0 show the start of the content.
    template <class View>
    Ref<View> MakeScroller(float height) {
        view->SetActive(false);
        view->SetSize({400, height});
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        const Ref<View> scroller = view->AddComponent<View>();
        scroller->content = content;
        return scroller;
    }
    // A larger y moves the content up and brings later rows into view; the frames that follow let
    // the list react.
    void ScrollTo(float y) {
        content->SetAnchoredY(y);
        support::RunFrames();
    }
};

TEST_F(ListStage, AGridReusesItsCellsAndKeepsEachItemInItsPlace) {
    MakeScroller<ScrollView>(250);
    const Ref<ScrollViewPool> grid = view->AddComponent<ScrollViewPool>();
    grid->content = content;
    grid->cell = pattern->AddComponent<NumberCell>();
    grid->horizontalCellNum = 3;
    grid->cellSpace = grid->cellHorizontalSpace = 10;
    grid->down = 20;
    view->SetActive(true);
    // Each item's value equals its index, so a cell's number also tells which place it belongs in.
    Args numbers;
    while (numbers.Count() < 100) numbers.Add(numbers.Count());
    grid->Refresh(numbers);
    // 100 items in 3 columns take 34 rows, each 110 high with its spacing, plus the 20 set as
    // down: 3760.
    EXPECT_EQ(content->Height(), 34 * 110 + 20);

    // Four rows are live at a time. At 500 they are rows 4 to 7, items 12 to 23; at 3500 they are
    // the last four, from item 90, and hold 10 cells because the final row has just item 99.
    for (const auto& [y, lowest, count] : {std::tuple(0, 0, 12), {3500, 90, 10}, {500, 12, 12}}) {
        ScrollTo(static_cast<float>(y));
        const auto cells = content->GetAllInChildren<NumberCell>();
        ASSERT_EQ(cells.Count(), count) << y;
        for (const Ref<NumberCell>& cell : cells) {
            EXPECT_TRUE(cell->number >= lowest && cell->number < lowest + count) << y;
            // Item 4 sits in column 1 of row 1, so it belongs at (160, -180). The integer division
            // by 3 gives the row.
            EXPECT_EQ(cell->entity.As<Widget>()->AnchoredPosition(),
                      Vec2(50 + cell->number % 3 * 110, -70 - cell->number / 3 * 110));
        }
    }
}

TEST_F(ListStage, AnInfiniteListHasElementsOnlyForWhatIsInView) {
    const Ref<InfiniteListScrollRect> list = MakeScroller<InfiniteListScrollRect>(100);
    list->ElementTemplate = pattern->AddComponent<InfiniteListElement>();
    view->SetActive(true);
    List<Ref<InfiniteListData>> rows;
    while (rows.Count() < 10) rows.Add(New<InfiniteListData>());
    list->AddDatas(rows);
    // Adding a row that is already in the list must not lengthen it: ten rows of 25 make the 250
    // expected next, and a view 100 high shows four.
    list->AddData(rows[0]);
    EXPECT_EQ(content->Height(), 250);
    EXPECT_EQ(content->GetAllInChildren<InfiniteListElement>().Count(), 4);

    ScrollTo(150);
    // Scrolled to the end, the view covers the last four rows, so removing the final one leaves
    // three active elements.
    list->RemoveData(rows[9]);
    EXPECT_EQ(content->GetAllInChildren<InfiniteListElement>().Count(), 3);
    list->ClearData();
    EXPECT_EQ(content->Children().Count(), 4) << "the idle elements are kept";
}

}  // namespace
}  // namespace game
