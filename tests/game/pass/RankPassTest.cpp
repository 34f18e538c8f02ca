// The rank pass: each rung of the cup road pays its free reward once the player has come up to it, its premium reward
// only with the arena pass, and each once; the lobby's red dot goes out once nothing is left to take.

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RewardTables.h"
#include "game/pass/CheckPassSystem.h"
#include "game/pass/ui/CheckPassItem.h"
#include "support/Game.h"

namespace game {
namespace {

class RankPass : public support::GameTest {
protected:
    static CheckPassSystem& Pass() { return CheckPassSystem::Instance(); }

    Ref<PVPLevelRewardUI> OpenTheLine() {
        Open(WinName::PVPLevelRewardUI);
        Settle();
        return Windows().ViewOf<PVPLevelRewardUI>(WinName::PVPLevelRewardUI);
    }

    /// The shown rung that begins at that count of cups.
    static Ref<CheckPassItem> RungAt(const Ref<PVPLevelRewardUI>& line, int cup) {
        for (const Ref<Entity>& row : line->content->Children()) {
            const Ref<CheckPassItem> rung = row->Get<CheckPassItem>();
            if (row->IsActiveSelf() && rung && rung->info && rung->info->cup == cup) return rung;
        }
        return nullptr;
    }

    static int64_t PvpGold() { return Player::player->pvpGold->OwnCount(); }
    static int64_t Diamonds() { return Player::player->data->diamond; }
};

TEST_F(RankPass, TheRungsReachedPayTheirFreeRewardsOnceAndThenTheDotGoesOut) {
    Player::player->SetCupNum(100);
    EXPECT_TRUE(Pass().IsHaveReward());
    const Ref<PVPLevelRewardUI> line = OpenTheLine();
    EXPECT_EQ(line->maxItem, Pass().GetRateList().Count());
    Shot("rank-pass");

    const int64_t pvpGold = PvpGold();
    RungAt(line, 0)->GetNormalReward();
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    EXPECT_EQ(PvpGold(), pvpGold + 50);
    RungAt(line, 0)->GetNormalReward();
    EXPECT_EQ(PvpGold(), pvpGold + 50) << "a rung pays once";

    // The rung of 150 cups lies ahead: it pays nothing yet.
    RungAt(line, 150)->GetNormalReward();
    EXPECT_FALSE(Pass().GetSqlDB(RungAt(line, 150)->info->ID));

    for (const int cup : {30, 60, 90}) RungAt(line, cup)->GetNormalReward();
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    // The first rung pays nothing and keeps a claim of nothing: the dot must go out all the same.
    Pass().SetSqlDB(Pass().GetRateList().First()->ID, true, false);
    EXPECT_FALSE(Pass().IsHaveReward());
}

TEST_F(RankPass, ThePremiumRewardNeedsTheArenaPass) {
    Player::player->SetCupNum(40);
    const Ref<PVPLevelRewardUI> line = OpenTheLine();
    const int64_t diamonds = Diamonds();
    RungAt(line, 0)->GetExtraReward();
    Settle();
    EXPECT_TRUE(Windows().IsOpen(WinName::PVPIntroducePremiumPopUI));
    EXPECT_EQ(Diamonds(), diamonds);
    PressBack();

    Player::player->GetCheckPass();
    EXPECT_TRUE(Pass().IsHaveReward());
    RungAt(line, 0)->GetExtraReward();
    RungAt(line, 30)->GetExtraReward();
    while (Windows().IsOpen(WinName::RewardTipWindowUI)) PressBack();
    EXPECT_EQ(Diamonds(), diamonds + 10);
    EXPECT_TRUE(Pass().GetSqlDB(RungAt(line, 30)->info->ID)->extraReward);
}

}  // namespace
}  // namespace game
