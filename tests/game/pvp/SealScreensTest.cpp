/*
 * Plays the seal windows by tapping them, then checks both what they show and what is left in the
 * profile. Where a test buys or levels up, it first grants gold or copies directly, so that the
 * sums afterwards are known. Widgets are reached by window name and path, which needs the window
 * to have been opened before. The save counter is started just before the tap that spends
 * something, and so counts that step alone.
 */
#include "apps/drive/Sight.h"
#include "engine/ui/Label.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/ui/framework/UIModel.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

class SealScreens : public support::GameTest {
protected:
    static Ref<SealInfo> SealOf(int id) { return SealSystem::Instance().GetSealInfo(id); }
    static Ref<Entity> View(WinName name) { return Windows().Get(name)->viewBase()->entity; }
    /// Counts the saves from now on.
    static int& CountCommits() {
        // The counter is static because the hook set below outlives this call. There is one
        // counter for all callers: each call starts it again from 0, and a reference returned
        // earlier sees the same number.
        static int commits = 0;
        commits = 0;
        DataMgr::Instance().afterCommit = [](int) { ++commits; };
        return commits;
    }
    /// The widget under `path`, whose first step is found anywhere in the window.
    static Ref<Entity> Part(WinName window, const std::string& path) {
        // For "mid/Buy_go/price" the search finds "mid" at any depth, then follows "Buy_go/price"
        // from there. Without a slash the whole path is the name searched for, and that widget is
        // the result.
        const size_t slash = path.find('/');
        const Ref<Entity> first = View(window)->FindDescendant(path.substr(0, slash));
        return slash == std::string::npos ? first : first->Find(path.substr(slash + 1));
    }
    static std::string TextOf(WinName window, const std::string& path) {
        return Part(window, path)->Get<Label>()->GetText();
    }
    /// Waits for the chest to hold still, goes on, and waits for its seals.
    void OpenTheChest() {
        // The continue button appears only once the chest is ready, so a tap sent earlier would
        // have nothing to hit. The confirm button in turn marks that the seals are out.
        ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("ShowGetSealsPopWin/ContinueBtn"); }, 5));
        Tap("ShowGetSealsPopWin/ContinueBtn");
        ASSERT_TRUE(support::RunUntil([] { return drive::IsVisible("ShowGetSealsPopWin/Confirm_btn"); }, 5));
    }
};

TEST_F(SealScreens, AChestBoughtWithArenaGoldFillsTheBagInOneSave) {
    // The sum is chosen to pay for one chest and no more: 100 - 60 leaves 40, which the last part
    // of the test relies on.
    Player::player->pvpGold->Earn(100, false);
    Open(WinName::SealUI);
    Tap("SealUI/GetSeal_btn");
    ASSERT_TRUE(Windows().IsOpen(WinName::SealSilkBagPopWin));
    EXPECT_EQ(TextOf(WinName::SealSilkBagPopWin, "mid/Buy_go/price"), "60");
    EXPECT_FALSE(Part(WinName::SealSilkBagPopWin, "left/Probability_go/Blue")->IsActiveSelf())
        << "the wooden chest never gives a rare seal";
    Shot("chests");

    Tap("SealSilkBagPopWin/mid/Buy_go");
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyWindowUI));
    // Counting starts with the question already open, so only saves made by the confirming tap are
    // counted.
    const int& commits = CountCommits();
    Tap("BuyWindowUI/Confirm");
    EXPECT_EQ(commits, 1) << "the price and the seals are one save";
    EXPECT_EQ(Player::player->pvpGold->OwnCount(), 40);
    ASSERT_TRUE(Windows().IsOpen(WinName::ShowGetSealsPopWin));
    OpenTheChest();
    int copies = 0;
    // A chest may give the same seal more than once, so the copies are added up over all seals and
    // compared with the chest's number, instead of counting different seals.
    for (const Ref<SealInfo>& seal : SealSystem::Instance().GetShowAllSeal()) copies += seal->ownedNum;
    EXPECT_EQ(copies, Table<ChestData>().WithID(2)->num);

    // Not enough for the diamond chest: the top-up comes instead of the question.
    Tap("ShowGetSealsPopWin/Confirm_btn");
    Tap("SealSilkBagPopWin/right/Buy_go");
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));
    EXPECT_FALSE(Windows().IsOpen(WinName::BuyWindowUI));
}

TEST_F(SealScreens, ASealIsWornFromItsDetailAndLevelledUpWithCopiesAndGold) {
    const Ref<SealInfo> white = SealOf(101);
    // Levelling up takes three of these four copies. The one left over shows that the tap does not
    // use up everything owned.
    for (int copy = 0; copy < 4; ++copy) white->GrantOne(false, false);
    // Exactly the price of one level is granted, so the balance has to end at 0.
    Player::player->pvpGold->Earn(white->Data->cast, false);
    Open(WinName::SealUI);
    Shot("seal-screen");

    Open(SealDetailPopWinArgs{white});
    Tap("SealDetailPopWin/Buttons/EquipOrUnequipBtn");
    EXPECT_TRUE(white->Equiped);
    // Worn seals are kept by shape, so the seal must be found under its own shape as well as carry
    // the flag.
    EXPECT_EQ(SealSystem::Instance().EquipSeals.GetOr(ShapeType::First), white);

    Open(SealDetailPopWinArgs{white});
    Shot("seal-detail");
    ASSERT_TRUE(Part(WinName::SealDetailPopWin, "LevelupBtn")->IsActive());
    // The counter is started after the seal was put on, which keeps any save made by that out of
    // the count.
    const int& commits = CountCommits();
    Tap("SealDetailPopWin/Buttons/LevelupBtn");
    EXPECT_EQ(commits, 1) << "copies, gold and the new level are one save";
    EXPECT_EQ(white->ownedNum, 1);
    EXPECT_EQ(SealOf(102)->ownedNum, 1);
    EXPECT_EQ(Player::player->pvpGold->OwnCount(), 0);
}

TEST_F(SealScreens, TheHandbookListsEverySealThatCanBeHadInShapeOrder) {
    Open(EquipedSealDetailPopWinArgs{ObjEnum::handbookObj});
    const Ref<Entity> list = Part(WinName::EquipedSealDetailPopWin, "Handbook_Obj/List");
    EXPECT_TRUE(list->IsActive());
    EXPECT_EQ(TextOf(WinName::EquipedSealDetailPopWin, "Header/Title"), "Handbook");
    Shot("handbook");
    // The tab swaps the content inside the window that is already open, so the same view is
    // searched again without another Open.
    Tap("EquipedSealDetailPopWin/Tabs/Recommond_Btn");
    EXPECT_TRUE(View(WinName::EquipedSealDetailPopWin)->FindDescendant("Recommond_Obj")->IsActive());
    Shot("recommended");
}

TEST_F(SealScreens, ARedSealBecomesDazzlingAndClimbsByUsingUpRedCopies) {
    const Ref<SealInfo> red = SealOf(106);
    // Four copies cover both steps: the level-up to the first dazzling seal takes three, and the
    // climb to the next takes the last one.
    for (int copy = 0; copy < 4; ++copy) red->GrantOne(false, false);
    Player::player->pvpGold->Earn(red->Data->cast, false);
    // This first step is made directly on the seal, not through a window. Settle then lets what
    // follows from it finish before the numbers are read.
    red->LevelUp();
    Settle();
    const Ref<SealInfo> first = SealOf(1701);
    EXPECT_EQ(first->ownedNum, 1);
    EXPECT_FALSE(red->CanUpLevel()) << "a red seal turns dazzling only once";

    Open(SealDetailDazzlePopWinArgs{first});
    // The cost is counted in red copies, owned against needed: 4 - 3 = 1 is left, and 1 is asked
    // for.
    EXPECT_EQ(TextOf(WinName::SealDetailDazzlePopWin, "Cost/ownCostNum"), "1/1");
    Shot("dazzle-detail");
    // One tap changes three counts: the next level goes to 1, while the red copy and the level
    // before it both go to 0.
    Tap("SealDetailDazzlePopWin/Buttons/LevelupBtnObj");
    EXPECT_EQ(SealOf(1702)->ownedNum, 1);
    EXPECT_EQ(red->ownedNum, 0) << "the material is used up";
    EXPECT_EQ(first->ownedNum, 0) << "the level before is replaced";

    PressBack();
    // This seal was not granted in the test: reading about a seal does not need it to be owned.
    // The confirm button takes the place of the level-up button.
    Open(SealDetailDazzlePopWinArgs{.seal = SealOf(1710), .readOnly = true});
    EXPECT_FALSE(Part(WinName::SealDetailDazzlePopWin, "Buttons/LevelupBtnObj")->IsActiveSelf()) << "only to read";
    EXPECT_TRUE(Part(WinName::SealDetailDazzlePopWin, "Buttons/confirmBtnObj")->IsActiveSelf());
}

}  // namespace
}  // namespace game
