/*
 * Checks the rules of the range without playing it: which rewards a ring draws, and that a won
 * ring outlasts a restart and is paid once.
 */
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/data/profile/Player.h"
#include "support/Game.h"

namespace game {
namespace {

using Kind = GambleRewardItem::RewardType;

class Gamble : public support::GameTest {};

TEST_F(Gamble, EveryRingHasFourTargetsAndOnlyTheFifthsAreSafe) {
    for (int ring = 1; ring <= GambleSystem::kLastRing; ++ring) {
        const auto rewards = RoundReward::Draw(ring).rewards;
        ASSERT_EQ(rewards.Count(), 4) << ring;
        // Rings 5, 10 and so on have no empty target; ring 6 gives 6 % 5 = 1 and so has one.
        EXPECT_EQ(rewards.CountIf([](const auto& item) { return item->rewardType == Kind::Empty; }), ring % 5 ? 1 : 0)
            << ring;
    }
}

TEST_F(Gamble, AWonRingSurvivesARestartAndIsPaidOnce) {
    GambleSystem& range = GambleSystem::Instance();
    range.StartNewRound();
    range.roundRewards.rewards[0] = New<GambleRewardItem>(70, Kind::Coin);
    ASSERT_TRUE(range.OnRoundResult(0));

    // The reward in memory is wiped first, so the 70 gold paid below can only come from what Init
    // restores.
    range.currentReward = {};
    range.Init(New<AsyncLoadProcess>());
    EXPECT_EQ(GambleSystem::Run().currentRingNum, 2);

    const int64_t before = Player::player->data->gold;
    range.SaveGambleEndData();
    range.SaveGambleEndData();
    EXPECT_EQ(Player::player->data->gold, before + 70);
}

}  // namespace
}  // namespace game
