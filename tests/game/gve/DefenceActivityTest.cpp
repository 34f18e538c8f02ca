// The defence's milestone period: its bounds, its reset, its ladder, and no activity at all without a definition in
// force or with a cycle that is not positive.

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/SqlTable.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "support/Game.h"

namespace game {
namespace {

// Definition returns the row the activity system reads, so a test that edits it changes the rules
// in force from the next StartRun or InitGVEAcitveSystemData on.
class DefenceActivity : public support::GameTest {
protected:
    void SetUp() override { Launch(); }
    static GVEActivitySystem& Activity() { return GVEActivitySystem::Instance(); }
    static Ref<MagickaMilepostTimeData> Definition() { return Table<MagickaMilepostTimeData>().WhereList().First(); }
};

TEST_F(DefenceActivity, ThePeriodsSoulsAndItsDateAreSavedSoThatAStartAgainKeepsThem) {
    Player::player->SetGVEActivityTime(DateTime(2025, 2, 27));
    // GetSoul adds to the total, so passing the wanted number minus the present one sets it: from
    // 20 souls it adds 55 to reach 75.
    Player::player->GetSoul(75 - Player::player->GVE_Soul());
    Database& save = *DataMgr::Instance().GetSqlConnection(DataMgr::m_playerName);
    // The rows are read back from the save database itself, so values kept only in memory would
    // not pass.
    const auto rows = SqlTable(*Tables::Named("PlayerData")).ReadAll(save);
    ASSERT_FALSE(rows.IsEmpty());
    const auto stored = rows.Last().As<PlayerData>();
    EXPECT_EQ(stored->GVE_Soul, 75);
    EXPECT_EQ(stored->GVE_ActivityTime, DateTime(2025, 2, 27));
    Activity().StartRun();
    EXPECT_EQ(Player::player->GVE_Soul(), 75) << "a saved date within the period keeps its souls";
}

TEST_F(DefenceActivity, APeriodRunsFromMidnightForItsCycleAndANewOneClearsTheSoulsAndClaims) {
    // The game's date is 2025-03-01 12:00 and the definition counts 28-day periods from New Year.
    Player::player->GetSoul(120 - Player::player->GVE_Soul());
    // Counted from 1 January, periods of 28 days begin on 29 January, 26 February and 26 March,
    // and 1 March lies in the third. The stored date equals that period's end, and the end belongs
    // to the next period, so the souls are cleared.
    Player::player->SetGVEActivityTime(DateTime(2025, 3, 26));
    Activity().StartRun();
    ASSERT_TRUE(Activity().IsActive());
    EXPECT_EQ(*Activity().currentStartTime, DateTime(2025, 2, 26));
    EXPECT_EQ(*Activity().currentEndTime, DateTime(2025, 3, 26));
    EXPECT_EQ(Player::player->GVE_Soul(), 0) << "a stored time at the period's end is outside it";
    EXPECT_TRUE(Table<PlayerGVEActivitydata>().WhereList().All(
        [](const Ref<PlayerGVEActivitydata>& row) { return !row->cell_one && !row->cell_two; }));
    // After the reset there is one row of claims for each row of rewards.
    EXPECT_EQ(Table<PlayerGVEActivitydata>().WhereList().Count(),
              Table<MagickaMilepostRewardData>().WhereList().Count());

    Player::player->GetSoul(50 - Player::player->GVE_Soul());
    // Initialising again within the same period must not repeat the reset.
    Activity().InitGVEAcitveSystemData();
    EXPECT_EQ(Player::player->GVE_Soul(), 50) << "within the period the souls stay";

    const Ref<MagickaMilepostRewardData> first = Activity().GetCurrentReward(0);
    ASSERT_TRUE(first);
    // The lowest milestone asks for 0 souls, so a player with none already stands at index 0
    // rather than at -1.
    EXPECT_EQ(first->condition, 0);
    Player::player->GetSoul(0 - Player::player->GVE_Soul());
    EXPECT_EQ(Activity().GetActivityInfoIndex(), 0);
    const Ref<MagickaMilepostRewardData> last = Activity().GetMaxRewardData();
    // A count beyond the last milestone stays on the last.
    EXPECT_EQ(Activity().GetCurrentReward(last->condition + 1000), last);
    const Ref<MagickaMilepostRewardData> second = Activity().GetMagickaMilepostRewardData(first->ID + 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(Activity().GetCurrentReward(second->condition), second) << "a count on a condition has reached it";
}

TEST_F(DefenceActivity, ACycleThatIsNotPositiveRunsNoActivity) {
    // No period can be laid out with a cycle of 0. The look-ups then answer null or -1, and the
    // time left stays above 0 so that nothing takes the period for finished.
    Definition()->cycle = 0;
    Activity().StartRun();
    EXPECT_FALSE(Activity().IsActive());
    EXPECT_FALSE(Activity().GetCurrentReward(100));
    EXPECT_EQ(Activity().GetActivityInfoIndex(), -1);
    EXPECT_GT(Activity().GetLeftTime().TotalSeconds(), 0) << "nothing ends";
    // Frames go on running without an activity, so whatever looks at it each frame has to cope
    // with there being none.
    support::RunSeconds(2);
}

TEST_F(DefenceActivity, ADefinitionThatHasEndedRunsNoActivityAndALaterRunKeepsTheOneInForce) {
    const DateTime end = Definition()->endTime;
    // The game's date is 1 March, so this end lies in the past.
    Definition()->endTime = DateTime(2025, 2, 1);
    Activity().StartRun();
    EXPECT_FALSE(Activity().IsActive());
    EXPECT_FALSE(Activity().GetMaxRewardData());

    Definition()->endTime = end;
    Activity().InitGVEAcitveSystemData();
    ASSERT_TRUE(Activity().IsActive());
    Definition()->endTime = DateTime(2025, 2, 1);
    // The earlier StartRun with an ended definition left no activity, while this call finds an
    // activity already running and keeps it.
    Activity().InitGVEAcitveSystemData();
    EXPECT_TRUE(Activity().IsActive()) << "with none in force the one before goes on";
}

}  // namespace
}  // namespace game
