/*
 * Checks the timing and layout of the windows that present seals just won. The seals are passed as
 * a list; a chest row after them puts an opening scene first, which waits for the player, while
 * false in that place leaves the screen unmasked. A few seals come out one by one in the large
 * list, and more of them are grouped with a count in the small one. The opening scene hangs under
 * the menus' own anchor and not under the window, so the tests also check that it goes away when
 * played or when its window closes.
 */
#include "apps/drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

class SealWindows : public support::GameTest {
protected:
    static Ref<SealInfo> SealOf(int id) { return SealSystem::Instance().GetSealInfo(id); }

    static Ref<Entity> View(WinName name) { return Windows().Get(name)->viewBase()->entity; }

    /// The items of the list under that path whose turn has come.
    static List<Ref<Entity>> Revealed(const std::string& list) {
        // An item can be active in the list while its content is still hidden. Only when the
        // content is switched on has its turn come, so both are asked for.
        return View(WinName::ShowGetSealsPopWin)->FindDescendant(list)->Children().Where([](const Ref<Entity>& item) {
            return item->IsActive() && item->Find("content")->IsActiveSelf();
        });
    }
};

TEST_F(SealWindows, AFewSealsAreRevealedLargeInTurnAndManyAreCountedSmall) {
    Open(WinName::ShowGetSealsPopWin, {List<Ref<SealInfo>>{SealOf(102), SealOf(203)}, false});
    const Ref<Entity> view = View(WinName::ShowGetSealsPopWin);
    EXPECT_FALSE(view->FindDescendant("mask")->IsActive()) << "a level-up's result leaves the screen free";
    EXPECT_FALSE(view->FindDescendant("Confirm_btn")->IsActive());
    // The wait ends as soon as anything is revealed, so the count taken next catches the moment
    // when the first seal is out and the second is not.
    ASSERT_TRUE(support::RunUntil([] { return !Revealed("Large").IsEmpty(); }, 1));
    EXPECT_EQ(Revealed("Large").Count(), 1) << "one at a time";
    EXPECT_FALSE(view->FindDescendant("Confirm_btn")->IsActive());
    // This is long enough for the second seal to follow. The confirm button was still hidden after
    // the first and must come with the last.
    RunSeconds(0.3f);
    EXPECT_EQ(Revealed("Large").Count(), 2);
    EXPECT_TRUE(view->FindDescendant("Confirm_btn")->IsActive());
    Shot("two-seals");
    Tap("ShowGetSealsPopWin/Confirm_btn");
    // Closing takes some frames, so the window is given time to go before it is asked whether it
    // is open.
    support::RunFrames(20);
    EXPECT_FALSE(Windows().IsOpen(WinName::ShowGetSealsPopWin));

    // A reward without a chest has no opening.
    Open(WinName::ShowGetSealsPopWin, {List<Ref<SealInfo>>{SealOf(101), SealOf(201), SealOf(101), SealOf(301)}});
    // The view taken at the first opening is read again here: the window keeps its entity when it
    // closes and is opened anew.
    EXPECT_TRUE(view->FindDescendant("mask")->IsActive()) << "a reward's seals hold the screen until all are out";
    RunSeconds(1);
    const List<Ref<Entity>> small = Revealed("Content");
    // Four seals make three entries, because 101 was won twice. Its entry comes first and reads
    // X2.
    ASSERT_EQ(small.Count(), 3);
    EXPECT_EQ(small[0]->Find("content/num")->Get<Label>()->GetText(), "X2");
    EXPECT_TRUE(Revealed("Large").IsEmpty());
    EXPECT_FALSE(view->FindDescendant("mask")->IsActive());
}

// A chest drops in with a coin for each of its first three seals, and waits for the player before they come out.
TEST_F(SealWindows, AChestOpensWithACoinForEachOfItsFirstSealsBeforeTheyAreCounted) {
    const Ref<ChestData> chest = Table<ChestData>().WithID(3);
    Open(WinName::ShowGetSealsPopWin, {List<Ref<SealInfo>>{SealOf(101), SealOf(203), SealOf(101), SealOf(306)}, chest});
    const Ref<Entity> view = View(WinName::ShowGetSealsPopWin);
    EXPECT_TRUE(view->FindDescendant("mask")->IsActive()) << "a chest's seals hold the screen until all are out";
    // The scene is looked for under the menus' anchor, since it is not a child of the window's
    // view.
    const Ref<ChestTimeLine> opening = UIController::commpont()->SealSilkBagPos->GetInChildren<ChestTimeLine>();
    ASSERT_TRUE(opening) << "the chest opens over the menus";
    ASSERT_EQ(opening->xiangzi.Count(), 3);
    // All three chest models are present in the scene, and exactly one may be switched on. The
    // chest's prefab number is the index of that one.
    EXPECT_EQ(opening->xiangzi.Where([](const Weak<Entity>& model) { return model->IsActiveSelf(); }).Count(), 1);
    EXPECT_TRUE(opening->xiangzi[chest->prefab]->IsActiveSelf()) << "the model of the chest opened";
    for (const Weak<Entity>& coin : opening->jinbi) EXPECT_TRUE(coin->IsActiveSelf()) << "three coins for four seals";
    // In shape order the first three are two white seals and a blue one: the red one brings no coin.
    EXPECT_EQ(opening->lizi->color, opening->lizi_materials[2]);
    // The seals 101, 203, 101, 306 are put in the order 101, 101, 203, 306, so coin 2 belongs to
    // the blue seal and coin 0 to a white one.
    EXPECT_EQ(opening->jinbi_guangxiao[2]->color, opening->jinbi_materials[2]);
    EXPECT_EQ(opening->jinbi_guangxiao[0]->color, opening->jinbi_materials[0]);

    ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("ShowGetSealsPopWin/ContinueBtn"); }, 5));
    Shot("seal-chest-opening");
    // Waiting this long without a tap shows that the opening does not run on by itself: nothing
    // may be revealed yet.
    RunSeconds(3);
    EXPECT_TRUE(Revealed("Content").IsEmpty()) << "the chest waits for as long as the player does";
    // Here the back key does what the continue button does, so the window has to stay open and go
    // on to its seals.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(WinName::ShowGetSealsPopWin)) << "the back key opens the chest instead of leaving";
    RunSeconds(0.4f);
    Shot("seal-chest-burst");
    ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("ShowGetSealsPopWin/Confirm_btn"); }, 5));
    // The handle tests false once its component has been destroyed, even though the variable
    // itself is still held.
    EXPECT_FALSE(opening) << "the opening is gone once played";
    // The two copies of 101 share an entry, so four seals again give three.
    EXPECT_EQ(Revealed("Content").Count(), 3);
    EXPECT_FALSE(view->FindDescendant("mask")->IsActive());
    Shot("chest-seals");
}

TEST_F(SealWindows, AChestLeftWaitingLeavesWithItsWindow) {
    Open(WinName::ShowGetSealsPopWin, {List<Ref<SealInfo>>{SealOf(101)}, Table<ChestData>().WithID(1)});
    // A weak handle does not keep the scene alive, so it can show whether closing the window
    // really let it go.
    const Weak<ChestTimeLine> opening = UIController::commpont()->SealSilkBagPos->GetInChildren<ChestTimeLine>();
    ASSERT_TRUE(opening);
    Windows().CloseWin(WinName::ShowGetSealsPopWin);
    // The scene need not be gone the moment CloseWin returns, so the check waits until things have
    // settled.
    Settle();
    EXPECT_FALSE(opening);
}

TEST_F(SealWindows, ADazzleSealShowsOnTheGroundOfItsShape) {
    // The row is copied before its quality and level are changed. Writing to the table's own row
    // would alter seal 306 for everything else that reads it.
    const Ref<game::Seal> row = New<game::Seal>(*SealOf(306)->Data);
    row->quality = SealQuality::dazzle;
    row->level = 7;
    Open(WinName::ShowGetSealDazzlePopWin, {New<SealInfo>(row)});
    const Ref<Entity> view = View(WinName::ShowGetSealDazzlePopWin);
    const List<Ref<Entity>> shapes = view->FindDescendant("Shapes")->Children();
    ASSERT_EQ(shapes.Count(), 4);
    // The copy keeps the shape of seal 306, which is the third, so only the ground at index 2 may
    // be on. That ground also carries the level text.
    for (int shape = 0; shape < 4; ++shape) EXPECT_EQ(shapes[shape]->IsActiveSelf(), shape == 2) << shape;
    EXPECT_EQ(shapes[2]->Find("Text")->Get<Label>()->GetText(), "7");
    EXPECT_EQ(view->FindDescendant("qualityText")->Get<Label>()->GetText(), "Dazzling");
    Shot("dazzle");
}

}  // namespace
}  // namespace game
