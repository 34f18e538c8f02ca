/*
 * Tests the shop window's strip, where a small set of cells is recycled over a longer list of
 * goods. Opening it with a tab scrolls to that tab's section, unless a position is given as well.
 * As the strip moves, the cells are bound to other entries of the list, and the tests compare
 * those bindings with the scroll position. Won missions decide how many groups there are, so they
 * are set before the shop opens.
 */
#include "apps/drive/Sight.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Widget.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/VirtualListItem.h"
#include "game/ui/framework/UIController.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class GiftBag : public support::GameTest {
protected:
    Ref<GiftBagUI> Shop() const { return Windows().ViewOf<GiftBagUI>(WinName::GiftBagUI); }

    void OpenShop(GiftBagUIArgs args) {
        Open(args);
        driver->Wait(1);
        Settle();
    }

    static void Win(std::initializer_list<int> missions) {
        for (const int id : missions)
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
    }

    /// The goods index that each cell shows now, left to right.
    List<int> Bound() const {
        // Goods are found by their place in the list, so a cell still showing something outside it
        // would give an index that breaks the run of numbers.
        List<int> indices;
        const Ref<GiftBagUI> shop = Shop();
        for (const Ref<VirtualListItem>& cell : shop->items) indices.Add(shop->showList.IndexOf(cell->purchaseItem));
        return indices;
    }
};

TEST_F(GiftBag, CellsStandInGroupsWithTheSectionGapBetween) {
    OpenShop({NewGiftType::Special});
    const Ref<GiftBagUI> shop = Shop();
    // Cells are 513 apart, and each group of six adds a gap of 40: 5 × 513 = 2565, 6 × 513 + 40 =
    // 3118, 12 × 513 + 80 = 6236.
    EXPECT_EQ(shop->CellX(5), 2565);
    EXPECT_EQ(shop->CellX(6), 3118);
    EXPECT_EQ(shop->CellX(12), 6236);
}

TEST_F(GiftBag, SevenCellsShowEveryGoodAsTheStripScrolls) {
    OpenShop({NewGiftType::Special});
    const Ref<GiftBagUI> shop = Shop();
    ASSERT_EQ(shop->showList.Count(), 18) << "six of each kind";
    EXPECT_EQ(shop->cacheVirtualListItemList.Count(), GiftBagUI::itemCount);
    EXPECT_EQ(Bound().First(), 0);
    EXPECT_EQ(shop->sections[2]->AnchoredPosition().x, shop->ignoreWidth) << "the cells start where their section does";

    List<int> seen;
    // Adding 0.02 over and over gathers rounding error, so the limit lies slightly above 1 to keep
    // the last position in the loop.
    for (float position = 0; position <= 1.0001f; position += 0.02f) {
        shop->scrollRect->SetHorizontalPosition(position);
        driver->Wait(0.05f);
        for (const int index : Bound()) {
            if (!seen.Contains(index)) seen.Add(index);
        }
        const List<int> bound = Bound();
        // Neighbouring cells must show neighbouring goods at every position, which rules out gaps,
        // duplicates and a cell left behind by a recycling step.
        for (int cell = 1; cell < bound.Count(); ++cell)
            EXPECT_EQ(bound[cell], bound[cell - 1] + 1) << position << ": " << Join(bound, " ");
    }
    EXPECT_EQ(seen.Count(), 18);
    EXPECT_EQ(Bound().Last(), 17) << "recycling stops at the last goods";

    // Reopened at the far end, the cells catch up with the strip at once.
    PressBack();
    OpenShop({NewGiftType::adGift});
    EXPECT_GE(Bound().First(), 8) << Bound().First();
    // The view taken before closing is still the one on screen: scrolling it moves the cells that
    // Bound reads.
    shop->scrollRect->SetHorizontalPosition(0);
    driver->Wait(0.1f);
    EXPECT_EQ(Bound().First(), 0);
}

TEST_F(GiftBag, ATabScrollsToItsSectionAndAPositionWins) {
    OpenShop({NewGiftType::Diamonds});
    const Ref<GiftBagUI> shop = Shop();
    EXPECT_EQ(shop->currentIndex, 3);
    // A normalized position of 1 means scrolled by this distance, the content's width less the
    // part that is visible.
    const float travel = shop->content->Width() - shop->scrollRect->Viewport()->Width();
    // The strip stops 20 short of the section's start, which leaves a margin to its left.
    const float expected = (shop->sections[3]->AnchoredPosition().x - 20) / travel;
    EXPECT_NEAR(shop->scrollRect->NormalizedPosition().x, expected, 0.001f);
    Shot("shop-diamonds");

    PressBack();
    // The second argument is a normalized position and replaces the one the tab would give.
    OpenShop({NewGiftType::Packages, 0.12f});
    EXPECT_NEAR(shop->scrollRect->NormalizedPosition().x, 0.12f, 0.01f);
}

TEST_F(GiftBag, BeforeTheArenaOpensThereAreThreeGroups) {
    OpenShop({NewGiftType::Special});
    EXPECT_TRUE(Player::player->PVPLock());
    // Three groups of six; the arena's goods are left out of the list and its tab is hidden.
    EXPECT_EQ(Shop()->showList.Count(), 18);
    EXPECT_FALSE(drive::IsVisible("GiftBagUI/Tabs/PvpGold"));
    Shot("shop-special");
}

TEST_F(GiftBag, EveryTabOpensOnItsSection) {
    for (const auto& [tab, name] : {std::pair{NewGiftType::Packages, "packages"},
                                    {NewGiftType::GigBag, "gifts"},
                                    {NewGiftType::Coins, "gold"},
                                    {NewGiftType::adGift, "free"}}) {
        OpenShop({tab});
        // Tabs are numbered from one and sections from zero, hence the subtraction.
        EXPECT_EQ(Shop()->currentIndex, static_cast<int>(tab) - 1) << name;
        Shot(std::string("shop-") + name);
        PressBack();
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(GiftBag, EverySectionHoldsOnlyItsOwnGoodsOnceCardsAndTheArenaAreOpen) {
    // The wins have to come before opening, because the groups checked below depend on them.
    Win({100101, 100102, 100103, 100104, 100105, 200101, 200102});
    ASSERT_FALSE(Player::player->PVPLock());
    OpenShop({NewGiftType::Special});
    const Ref<GiftBagUI> shop = Shop();
    ASSERT_EQ(shop->showList.Count(), 24) << "six of each kind, the card packs among the specials";
    const PurchaseItemType kinds[] = {PurchaseItemType::Diamond, PurchaseItemType::Gold, PurchaseItemType::pvpGold};
    // Starts behind the specials, whose kinds are mixed. Index 6 gives 6 / 6 - 1 = 0, diamonds; 12
    // gives gold and 18 arena coins.
    for (int index = GiftBagUI::perItemCount; index < 24; ++index)
        EXPECT_EQ(shop->showList[index]->type, kinds[index / GiftBagUI::perItemCount - 1]) << index;

    // A cell re-bound from gold to arena coins shows the coin's badge, not the gold's.
    Tap("GiftBagUI/Tabs/PvpGold");
    driver->Wait(1);
    const Ref<Sprite> coin = Assets::Load<Sprite>("UI/Gift/JingJiBi_ICON");
    int coins = 0;
    for (const Ref<VirtualListItem>& cell : shop->items) {
        if (cell->type != NewGiftType::PvpGold) continue;
        ++coins;
        EXPECT_EQ(cell->goodsIconImage->GetSprite(), coin) << cell->purchaseItem->ID;
    }
    // Without this the loop would also pass when no cell shows arena goods at all.
    EXPECT_GT(coins, 0);
    Shot("shop-arena");
}

TEST_F(GiftBag, ATabShowsNoneOfTheNextSection) {
    OpenShop({NewGiftType::GigBag});
    const Ref<GiftBagUI> shop = Shop();
    for (const int tab : {0, 1, 6}) {
        shop->OnButtonClick(tab);
        driver->Wait(1);
        // The content moves left as the strip scrolls, so its position is negative and is turned
        // round to give the distance.
        const float scrolled = -shop->content->AnchoredPosition().x;
        const float view = shop->scrollRect->Viewport()->Width();
        for (int next = tab + 1; next < shop->sections.Count(); ++next) {
            // Sections that are not open yet take no part; the next active one is what could come
            // into view.
            if (!shop->sections[next]->IsActive()) continue;
            // Its start, measured from the left edge of the view, has to lie at or beyond the
            // right edge.
            EXPECT_GE(shop->sections[next]->AnchoredPosition().x - scrolled, view) << tab << " shows " << next;
            break;
        }
    }
}

}  // namespace
}  // namespace game
