/*
 * Runs one parameterised test over a table of missions. The fixture first makes the mission's
 * chapter available, by a helper or by a download, and the test then enters the mission, starts
 * the fight and looks for a living enemy of the boss's kind. It also compares the number of level
 * objects with the table, then loses the battle on purpose to see the defeat reported.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/campaign/ChapterController.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

struct RosterMission {
    int missionID;
    AISubType boss;
    /// Level objects that the boss's fight needs.
    int props;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `RosterMission`. A failing case is then printed with its mission ID.
void PrintTo(const RosterMission& mission, std::ostream* out) { *out << mission.missionID; }

/// The side missions in which the later roster is met: each starts with its
/// boss in the first node and the level objects of his fight, and can be lost.
class RosterMissions : public BattleTest, public testing::WithParamInterface<RosterMission> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hundreds digit is the chapter: 500204 / 100 is 5002, and 5002 % 10 is 2. A
        // first-chapter mission such as 800102 gives 1 and passes both branches without
        // preparation.
        const int chapter = GetParam().missionID / 100 % 10;
        if (chapter == 2) ASSERT_NO_FATAL_FAILURE(TakeUpTheSecondChapter());
        if (chapter > 2) {
            // Chapter 3 asks for "chapter3", chapter 4 for "chapter4". If the wait fails, the
            // set-up fails fatally and GoogleTest does not run the test body.
            const Ref<DownloadBase> download = DownloadMgr::Download("chapter" + std::to_string(chapter));
            ASSERT_TRUE(RunUntil([&] { return download->IsComplete; }));
        }
    }
};

TEST_P(RosterMissions, StartWithTheirBossAndTheObjectsOfHisFight) {
    const RosterMission& mission = GetParam();
    const Ref<Mission> row = ChapterController::Instance().FindMission(mission.missionID);
    ASSERT_TRUE(row);
    ASSERT_NO_FATAL_FAILURE(Enter(mission.missionID));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    RunSeconds(1);
    const List<Ref<AIBase>> bosses =
        LivingEnemies().Where([&](const Ref<AIBase>& each) { return each->IsKind(mission.boss); });
    EXPECT_FALSE(bosses.IsEmpty()) << ToString(mission.boss);
    // The count must match exactly, so a row with 0 also fails if an object turns up.
    EXPECT_EQ(BattleCtrl<BattlePropsCtrl>()->propsList.Count(), mission.props);
    Shot(std::to_string(mission.missionID));
    Lose();
    // `result` is an optional: an empty one is unequal to false, so this also fails when no result
    // has come.
    EXPECT_EQ(result, false);
}

// The object count belongs to the mission, not to the boss: HuaLaiShi has 0 in 500102 but 1 in
// 500301.
INSTANTIATE_TEST_SUITE_P(
    LaterRoster, RosterMissions,
    testing::Values(RosterMission{800102, AISubType::ExoskeletonSoldier, 0}, RosterMission{800103, AISubType::Agent, 0},
                    RosterMission{400102, AISubType::Boss_Revival_1, 0}, RosterMission{500102, AISubType::HuaLaiShi, 0},
                    RosterMission{500103, AISubType::Lin, 1}, RosterMission{800202, AISubType::ExoskeletonGuard, 0},
                    RosterMission{800203, AISubType::Mechanic, 0}, RosterMission{800204, AISubType::Titan, 0},
                    RosterMission{400202, AISubType::Boss_Revival_2, 0}, RosterMission{400203, AISubType::BanRuo, 0},
                    RosterMission{500202, AISubType::MercLeader, 1}, RosterMission{500203, AISubType::AiSangDuo, 2},
                    RosterMission{500204, AISubType::ShaShengWan, 2}, RosterMission{500205, AISubType::GodToDie, 4},
                    RosterMission{800301, AISubType::ExoskeletonSoldier, 0},
                    RosterMission{400301, AISubType::Boss_Revival_1, 0}, RosterMission{500301, AISubType::HuaLaiShi, 1},
                    RosterMission{800401, AISubType::Mechanic, 0}, RosterMission{400401, AISubType::Boss_Revival_2, 0},
                    RosterMission{500401, AISubType::ShaShengWan, 2}));

}  // namespace
}  // namespace game
