/*
 * Checks pure rules for ranking and season rewards with plain numbers, without a window or a
 * running game.
 */
#include <gtest/gtest.h>

#include "game/pvp/ui/RankingWindows.h"
#include "game/pvp/ui/SeasonWindows.h"

namespace game {
namespace {

TEST(RankingRules, TheWeeklyChestsMarkerStaysOnItsBar) {
    // The third argument is the length of the bar and not its end: (200 - 100) / 200 = 0.5, and
    // 100 + 200 = 300 fills it. Unclamped, 50 would give -0.25 and 900 would give 4.
    EXPECT_EQ(RankingRules::ChestProgress(100, 100, 200), 0.0f);
    EXPECT_EQ(RankingRules::ChestProgress(300, 100, 200), 1.0f);
    EXPECT_EQ(RankingRules::ChestProgress(200, 100, 200), 0.5f);
    EXPECT_EQ(RankingRules::ChestProgress(50, 100, 200), 0.0f);
    EXPECT_EQ(RankingRules::ChestProgress(900, 100, 200), 1.0f);
}

TEST(RankingRules, OnlyTheFirstThreePlacesHaveMedals) {
    EXPECT_EQ(RankingRules::MedalSprite(1), "UI/Rank/YI_icon");
    EXPECT_EQ(RankingRules::MedalSprite(3), "UI/Rank/SAN_icon");
    EXPECT_EQ(RankingRules::MedalSprite(0), "");
    EXPECT_EQ(RankingRules::MedalSprite(4), "");
}

TEST(SeasonRules, GoldDoublesWithEachChapterAfterTheFirst) {
    EXPECT_EQ(SeasonRules::GetGoldNum(1000, 1), 1000);
    EXPECT_EQ(SeasonRules::GetGoldNum(1000, 2), 2000);
    EXPECT_EQ(SeasonRules::GetGoldNum(1000, 4), 8000);
    // Far chapters would not fit in 32 bits.
    EXPECT_EQ(SeasonRules::GetGoldNum(1'000'000, 12), 2'048'000'000LL);
}

TEST(SeasonRules, ABandWithoutAFirstRewardLeadsWithItsHeadFrame) {
    using enum CheakPassRewardType;
    // A first reward named "0" leaves its slot free for head frame 700; the diamonds keep the
    // second slot.
    const auto framed = SeasonRules::RowRewards("0", 0, "diamond", 30, "0", 0, 700);
    EXPECT_EQ(framed[0], std::pair(headFrame, 700));
    EXPECT_EQ(framed[1], std::pair(diamond, 30));
    EXPECT_EQ(framed[2].first, none);
    EXPECT_EQ(SeasonRules::RowRewards("pvpGold", 5, "0", 0, "0", 0, 700)[0], std::pair(pvpGold, 5));
}

}  // namespace
}  // namespace game
