// The defence's milestone period: its bounds, its reset, its ladder, and no activity at all without a definition in
// force or with a cycle that is not positive.

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "support/Game.h"

namespace game {
namespace {

class DefenceActivity : public support::GameTest {
protected:
    void SetUp() override { Launch(); }
    static GVEActivitySystem& Activity() { return GVEActivitySystem::Instance(); }
    static Ref<MagickaMilepostTimeData> Definition() { return Table<MagickaMilepostTimeData>().WhereList().First(); }
};

TEST_F(DefenceActivity, APeriodRunsFromMidnightForItsCycleAndANewOneClearsTheSoulsAndClaims) {
    // The game's date is 2025-03-01 12:00 and the definition counts 28-day periods from New Year.
    Player::player->GVE_Soul = 120;
    Player::player->GVE_ActivityTime = DateTime(2025, 3, 26);
    Activity().StartRun();
    ASSERT_TRUE(Activity().IsActive());
    EXPECT_EQ(*Activity().currentStartTime, DateTime(2025, 2, 26));
    EXPECT_EQ(*Activity().currentEndTime, DateTime(2025, 3, 26));
    EXPECT_EQ(Player::player->GVE_Soul, 0) << "a stored time at the period's end is outside it";
    EXPECT_TRUE(Table<PlayerGVEActivitydata>().WhereList().All(
        [](const Ref<PlayerGVEActivitydata>& row) { return !row->cell_one && !row->cell_two; }));
    EXPECT_EQ(Table<PlayerGVEActivitydata>().WhereList().Count(),
              Table<MagickaMilepostRewardData>().WhereList().Count());

    Player::player->GVE_Soul = 50;
    Activity().InitGVEAcitveSystemData();
    EXPECT_EQ(Player::player->GVE_Soul, 50) << "within the period the souls stay";

    const Ref<MagickaMilepostRewardData> first = Activity().GetCurrentReward(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->condition, 0);
    Player::player->GVE_Soul = 0;
    EXPECT_EQ(Activity().GetActivityInfoIndex(), 0);
    const Ref<MagickaMilepostRewardData> last = Activity().GetMaxRewardData();
    EXPECT_EQ(Activity().GetCurrentReward(last->condition + 1000), last);
    const Ref<MagickaMilepostRewardData> second = Activity().GetMagickaMilepostRewardData(first->ID + 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(Activity().GetCurrentReward(second->condition), second) << "a count on a condition has reached it";
}

TEST_F(DefenceActivity, ACycleThatIsNotPositiveRunsNoActivity) {
    Definition()->cycle = 0;
    Activity().StartRun();
    EXPECT_FALSE(Activity().IsActive());
    EXPECT_FALSE(Activity().GetCurrentReward(100));
    EXPECT_EQ(Activity().GetActivityInfoIndex(), -1);
    EXPECT_GT(Activity().GetLeftTime().TotalSeconds(), 0) << "nothing ends";
    support::RunSeconds(2);
}

TEST_F(DefenceActivity, ADefinitionThatHasEndedRunsNoActivityAndALaterRunKeepsTheOneInForce) {
    const DateTime end = Definition()->endTime;
    Definition()->endTime = DateTime(2025, 2, 1);
    Activity().StartRun();
    EXPECT_FALSE(Activity().IsActive());
    EXPECT_FALSE(Activity().GetMaxRewardData());

    Definition()->endTime = end;
    Activity().InitGVEAcitveSystemData();
    ASSERT_TRUE(Activity().IsActive());
    Definition()->endTime = DateTime(2025, 2, 1);
    Activity().InitGVEAcitveSystemData();
    EXPECT_TRUE(Activity().IsActive()) << "with none in force the one before goes on";
}

}  // namespace
}  // namespace game
