// The battle pass window: the day's tasks count what the player does, their rewards raise the score, the track pays
// its levels, and the premium half is bought through the store.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RankTables.h"
#include "game/pass/CheckPassActivitySystem.h"
#include "game/pass/ui/CheckPassActivityWin.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

// The weapon whose Rest part is upgraded to advance the UpEquipment task.
constexpr int kBow = 130101;

class BattlePass : public support::GameTest {
protected:
    // These helpers read the live state at each call, so a test must keep an earlier value in a
    // local to compare against it.
    static CheckPassActivitySystem& Pass() { return CheckPassActivitySystem::Instance(); }
    static int64_t Score() { return Pass().score->count; }
    static int64_t Gold() { return Player::player->data->gold; }
    static int64_t Diamonds() { return Player::player->data->diamond; }

    void OpenFromTheHub() {
        Tap("checkPassBtn");
        driver->WaitForWindow("CheckPassActivityWin");
        Settle();
    }

    /// The row of the day's task of that kind.
    static int TaskOf(const std::string& kind) {
        // The index is negative if today's tasks include none of that kind; callers check this
        // before using it.
        return Pass().checkPassTaskList.FindIndex([&](const CheckPassTaskData& task) { return task.taskType == kind; });
    }
};

TEST_F(BattlePass, AnUpgradeCountsItsTaskWhoseRewardRaisesTheScoreThatPaysTheTrack) {
    // Pays for the upgrades that are bought with gold further down.
    Player::player->gold->Earn(20000, false);
    OpenFromTheHub();
    EXPECT_EQ(Pass().checkPassTaskList.Count(), 4);
    EXPECT_EQ(Pass().checkPassTaskList.Last().taskType, "CompleteAllTask");
    // The reward page is filled as the window opens, with a row for each of the fifteen levels.
    Tap("Tabs/Reward");
    const auto window = Windows().ViewOf<CheckPassActivityWin>(WinName::CheckPassActivityWin);
    // Counts active rows alone, so that a row kept in the content but switched off is left out.
    EXPECT_EQ(window->Content->Children().CountIf([](const Ref<Entity>& row) { return row->IsActiveSelf(); }), 15);
    EXPECT_TRUE(drive::IsVisible("highCheckLock"));
    Shot("battle-pass-rewards");
    Tap("Tabs/Activity");
    Shot("battle-pass-tasks");

    const int upgrade = TaskOf("UpEquipment");
    ASSERT_GE(upgrade, 0);
    // Rows are numbered from 1 and the list from 0, so index 0 is Task1.
    const std::string row = "taskObj/Task" + std::to_string(upgrade + 1);
    EXPECT_TRUE(drive::IsVisible(row + "/GoOnBtn"));
    PressBack();
    const Ref<WeaponInfo> bow = WeaponSystem::Instance().GetWeapon(kBow);
    for (int i = 0; i < Pass().checkPassTaskList[upgrade].targetNum; ++i) {
        // The next level is asked for on each pass, because every upgrade moves the part on by
        // one.
        ASSERT_TRUE(bow->partInfo[WeaponPartName::Rest]->nextLevel()->Update(PurchaseType::Gold));
        driver->Wait(0.5f);
    }
    // The hub has to be showing again before its pass button can be tapped.
    driver->WaitForWindow("SubpageUI");
    OpenFromTheHub();
    // Read after the upgrades, so that the rise can come only from claiming the task's reward.
    const int64_t before = Score();
    Tap(row + "/GetRewardBtn");
    EXPECT_GT(Score(), before);
    EXPECT_TRUE(CheckPassActivitySystem::IsTaskTaken(upgrade));
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    EXPECT_TRUE(drive::IsVisible(row + "/Done"));

    // Enough score for the first level: the claim pays its free reward once.
    Pass().score->GetObjDirect(100 - Score() % 100);
    Tap("Tabs/Reward");
    const int64_t gold = Gold();
    Tap("getRewardBtn");
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    // The pass keeps the score up to which free rewards were paid, in whole hundreds. From a score
    // of 30, the step above adds 70, and 100 / 100 * 100 gives 100.
    EXPECT_EQ(CheckPassActivitySystem::Pass().ordinaryReward, Score() / 100 * 100);
    EXPECT_GT(Gold(), gold);
    EXPECT_FALSE(Pass().IsCanGetCheckPassReward());
}

TEST_F(BattlePass, ThePremiumHalfIsBoughtInTheStoreAndPaysTheLevelsAlreadyReached) {
    OpenFromTheHub();
    // Enough for two levels of 100 each, with the rest short of a third.
    Pass().score->GetObjDirect(250);
    Tap("Tabs/Reward");
    Tap("getRewardBtn");
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    // The claim paid the free half alone, so the premium half still has both levels to pay.
    EXPECT_EQ(CheckPassActivitySystem::Pass().highReward, 0);
    Tap("tipsBtn");
    EXPECT_TRUE(drive::TextOf("RuleWindow").find("15 days") != std::string::npos);
    PressBack();

    // The store holds the input until it answers.
    driver->Tap("buyHighBtn");
    driver->Tap("SimulatedSucceed");
    // The purchase and its window both come some frames after the tap, so each is polled for.
    ASSERT_TRUE(driver->WaitUntil([] { return CheckPassActivitySystem::Pass().IsBuyCheckPassVIP; }));
    ASSERT_TRUE(driver->WaitUntil([] { return Windows().IsOpen(WinName::VIPComfirm); }));
    PressBack();
    Settle();
    EXPECT_FALSE(drive::IsVisible("highCheckLock"));
    EXPECT_FALSE(drive::IsVisible("buyHighBtn"));
    Shot("battle-pass-premium");

    // Taken after the purchase, so that the difference below comes from the claim alone.
    const int64_t diamonds = Diamonds();
    Tap("getRewardBtn");
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    // Both levels are paid in one claim although their free rewards were taken earlier: the two
    // halves keep separate marks. A score of 250 counts as 200 here.
    EXPECT_EQ(CheckPassActivitySystem::Pass().highReward, 200);
    // The premium rewards for the two levels reached, 26 diamonds together.
    EXPECT_EQ(Diamonds(), diamonds + 12 + 14);
}

}  // namespace
}  // namespace game
