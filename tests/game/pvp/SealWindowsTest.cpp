#include "engine/ui/Label.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/ui/framework/UIBtnBase.h"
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
    ASSERT_TRUE(support::RunUntil([] { return !Revealed("Large").IsEmpty(); }, 1));
    EXPECT_EQ(Revealed("Large").Count(), 1) << "one at a time";
    EXPECT_FALSE(view->FindDescendant("Confirm_btn")->IsActive());
    RunSeconds(0.3f);
    EXPECT_EQ(Revealed("Large").Count(), 2);
    EXPECT_TRUE(view->FindDescendant("Confirm_btn")->IsActive());
    Shot("two-seals");
    Tap("ShowGetSealsPopWin/Confirm_btn");
    support::RunFrames(20);
    EXPECT_FALSE(Windows().IsOpen(WinName::ShowGetSealsPopWin));

    const Ref<ChestData> chest = Table<ChestData>().Where();
    Open(WinName::ShowGetSealsPopWin, {List<Ref<SealInfo>>{SealOf(101), SealOf(201), SealOf(101), SealOf(301)}, chest});
    EXPECT_TRUE(view->FindDescendant("mask")->IsActive()) << "a chest's seals hold the screen until all are out";
    RunSeconds(1);
    const List<Ref<Entity>> small = Revealed("Content");
    ASSERT_EQ(small.Count(), 3);
    EXPECT_EQ(small[0]->Find("content/num")->Get<Label>()->GetText(), "X2");
    EXPECT_TRUE(Revealed("Large").IsEmpty());
    EXPECT_FALSE(view->FindDescendant("mask")->IsActive());
    Shot("chest-seals");
}

TEST_F(SealWindows, ADazzleSealShowsOnTheGroundOfItsShape) {
    const Ref<game::Seal> row = New<game::Seal>(*SealOf(306)->Data);
    row->quality = SealQuality::dazzle;
    row->level = 7;
    Open(WinName::ShowGetSealDazzlePopWin, {New<SealInfo>(row)});
    const Ref<Entity> view = View(WinName::ShowGetSealDazzlePopWin);
    const List<Ref<Entity>> shapes = view->FindDescendant("Shapes")->Children();
    ASSERT_EQ(shapes.Count(), 4);
    for (int shape = 0; shape < 4; ++shape) EXPECT_EQ(shapes[shape]->IsActiveSelf(), shape == 2) << shape;
    EXPECT_EQ(shapes[2]->Find("Text")->Get<Label>()->GetText(), "7");
    EXPECT_EQ(view->FindDescendant("qualityText")->Get<Label>()->GetText(), "Dazzling");
    Shot("dazzle");
}

}  // namespace
}  // namespace game
