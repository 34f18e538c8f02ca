/*
 * Opens the trial window twice, first with its rules and then with the challenge under way.
 * Closing the first keeps the challenge, while giving up the second takes a confirmation and
 * clears the profile's flag.
 */
#include "apps/drive/Sight.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"

namespace game {
namespace {

class HeadShotTrial : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both openings start from an open challenge, so the flag read after the first close
        // proves that closing the rules leaves it alone.
        Player::player->SetOpenChallengeForVip(true);
    }
};

TEST_F(HeadShotTrial, TheRulesCloseAndGivingUpIsAskedTwice) {
    int answers = 0;
    Open(HeadShotRewardUIArgs{Completion<>([&answers] { ++answers; }), false});
    EXPECT_TRUE(drive::IsVisible("headShotWindow"));
    EXPECT_FALSE(drive::IsVisible("vipChallengeOpenWindow"));
    Shot("trial-rules");
    Tap("HeadShotRewardUI/getBtn");
    EXPECT_FALSE(Windows().IsOpen(WinName::HeadShotRewardUI));
    EXPECT_TRUE(Player::player->data->isOpenVipChallenge);

    Open(HeadShotRewardUIArgs{Completion<>([&answers] { ++answers; }), true});
    EXPECT_TRUE(drive::IsVisible("vipChallengeOpenWindow"));
    Tap("HeadShotRewardUI/closeBtn");
    EXPECT_TRUE(drive::IsVisible("doubleObj"));
    Shot("trial-give-up");
    Tap("doubleBackBtn");
    EXPECT_FALSE(drive::IsVisible("doubleObj"));
    EXPECT_TRUE(drive::IsVisible("vipChallengeOpenWindow"));

    Tap("HeadShotRewardUI/closeBtn");
    Tap("doubleExitBtn");
    EXPECT_FALSE(Windows().IsOpen(WinName::HeadShotRewardUI));
    EXPECT_FALSE(Player::player->data->isOpenVipChallenge);
    // Both openings add to the same counter, so of the two completions just one may have run by
    // now.
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace game
