#include "apps/drive/Puzzles.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// The fourth chapter's missions, downloaded as a player's would be, played with the chapter's bow.
class FourthChapter : public BattleTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_NO_FATAL_FAILURE(TakeUpChapter(4));
    }

    /// As `Win`, solving the puzzles that nodes put up on the way.
    void WinSolvingPuzzles() {
        const auto isPuzzleUp = [] { return Windows().IsOpen(WinName::MissionMiniGamePop); };
        for (int round = 0; round < 40 && !result && !Battle().IsResult; ++round) {
            RunUntil([&] { return result || Battle().IsResult || isPuzzleUp() || !LivingEnemies().IsEmpty(); }, 10);
            if (isPuzzleUp()) {
                drive::SolvePuzzle(*driver);
            } else if (!LivingEnemies().IsEmpty()) {
                ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
            }
            RunFrames(2);
        }
        RunUntil([this] { return result.has_value(); }, 10);
    }
};

class FourthChapterMission : public FourthChapter, public testing::WithParamInterface<int> {};

/// The missions whose enemies fall to arrows in the head: every one of them can be reached from where the player
/// stands, within the turn of each node.
TEST_P(FourthChapterMission, EveryEnemyCanBeShotFromThePlayersPosition) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam()));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Shot(std::to_string(GetParam()));
    WinSolvingPuzzles();
    EXPECT_EQ(result, true);
}

INSTANTIATE_TEST_SUITE_P(Missions, FourthChapterMission,
                         testing::Values(100401, 100402, 100403, 100406, 100408, 200404, 700401));

}  // namespace
}  // namespace game
