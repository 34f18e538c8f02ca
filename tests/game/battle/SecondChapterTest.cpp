/*
 * Plays the second chapter's missions to their end, by winning them or by letting them be lost.
 * Most missions go through one parameterised test that kills enemies and solves puzzles until a
 * result comes. Three missions have tests of their own, which shoot at named things of the scene
 * and watch the current node or the result to see what the arrows changed. Each test must call
 * `Start` before it shoots or reads the battle.
 */
#include "apps/drive/Puzzles.h"
#include "engine/scene/Scene.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/level/props/Submarine.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// The second chapter's missions, downloaded as a player's would be, played with the chapter's bow.
class SecondChapter : public BattleTest {
protected:
    // Calls `Launch` itself in place of the base class's set-up, then takes up the chapter, so a
    // test only has to choose its mission.
    void SetUp() override {
        Launch();
        ASSERT_NO_FATAL_FAILURE(TakeUpTheSecondChapter());
    }

    void Start(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    /// A draw at a thing of the scene, held until the arrow is away.
    void ShootAtMark(const std::string& name) {
        const Ref<Entity> mark = Scene::Find(name);
        ASSERT_TRUE(mark) << name;
        ASSERT_TRUE(AwaitReady());
        AimAt(mark->Position());
        // A tenth of a second beyond the full draw time, so that the bow is fully drawn at the
        // release.
        Hold(weapon->info->GetDrawFullTime() + 0.1f);
        // The position is read again after the hold, so a mark that moved during the draw is aimed
        // at where it is now.
        AimAt(mark->Position());
        weapon->FireUp();
        // Gives the arrow time to land and the scene time to answer before the caller checks
        // anything.
        RunSeconds(1);
    }

    static int Node() { return Battle().CurNodeIndex; }

    /// As `Win`, solving the puzzles that nodes put up on the way.
    void WinSolvingPuzzles() {
        const auto isPuzzleUp = [] { return Windows().IsOpen(WinName::MissionMiniGamePop); };
        // The round limit ends the loop even if the mission never finishes. A round in which
        // neither puzzle nor enemy appears just runs two frames and waits again.
        for (int round = 0; round < 40 && !result && !Battle().IsResult; ++round) {
            RunUntil([&] { return result || Battle().IsResult || isPuzzleUp() || !LivingEnemies().IsEmpty(); }, 10);
            // A puzzle is dealt with before any enemy, even when both are there.
            if (isPuzzleUp()) {
                drive::SolvePuzzle(*driver);
            } else if (!LivingEnemies().IsEmpty()) {
                ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
            }
            RunFrames(2);
        }
        // The loop can end on `IsResult` before `result` is filled, so the value is awaited here.
        RunUntil([this] { return result.has_value(); }, 10);
    }
};

// Only this class carries a parameter, so the plain tests below can use `SecondChapter` directly.
class SecondChapterMission : public SecondChapter, public testing::WithParamInterface<int> {};

TEST_P(SecondChapterMission, EveryEnemyCanBeShotFromThePlayersPosition) {
    Start(GetParam());
    Shot(std::to_string(GetParam()));
    WinSolvingPuzzles();
    EXPECT_EQ(result, true);
}

INSTANTIATE_TEST_SUITE_P(Missions, SecondChapterMission,
                         testing::Values(100201, 100203, 100204, 100206, 100207, 100210));

TEST_F(SecondChapter, TheLeversRaiseTheBarrierAndLetTheYardFight) {
    Start(100202);
    Shot("100202");
    EXPECT_EQ(Node(), 0);
    ShootAtMark("Switch1");
    EXPECT_EQ(Node(), 0) << "one lamp is still out";
    ShootAtMark("Switch2");
    ASSERT_TRUE(RunUntil([] { return Node() == 1; }, 5));
    EXPECT_TRUE(Scene::Find("Barrier/openTipObj"));
    Shot("100202-open");
    Win();
    EXPECT_EQ(result, true);
}

TEST_F(SecondChapter, ALeverShotTwiceGoesOutAgain) {
    Start(100202);
    ShootAtMark("Switch1");
    // The second hit undoes the first. With Switch1 out and Switch2 lit, one of the two is missing
    // and the node stays 0.
    ShootAtMark("Switch1");
    ShootAtMark("Switch2");
    RunSeconds(1);
    EXPECT_EQ(Node(), 0);
    EXPECT_TRUE(Scene::Find("Switch1/closeTipObj"));
}

TEST_F(SecondChapter, TheOpenedValvesLevelTheSubmarine) {
    Start(100208);
    const Ref<Submarine> submarine = Scene::FindComponent<Submarine>();
    ASSERT_TRUE(submarine);
    const float before = submarine->List();
    Shot("100208");
    // Shoots Valve1 to Valve4 in turn. The tilt is compared with its value before the shots, so no
    // exact angle is needed.
    for (int valve = 1; valve <= 4; ++valve) ShootAtMark(fmt::format("Valve{}", valve));
    EXPECT_LT(submarine->List(), before);
    ASSERT_TRUE(RunUntil([] { return Node() == 1; }, 5));
    Shot("100208-level");
    Win();
    EXPECT_EQ(result, true);
}

TEST_F(SecondChapter, ASubmarineLeftListingFloodsAndTheMissionIsLost) {
    Start(100208);
    // No valve is touched here; the defeat must come by itself within the limit.
    EXPECT_TRUE(RunUntil([this] { return result.has_value(); }, 50));
    EXPECT_EQ(result, false);
}

TEST_F(SecondChapter, TheWindPumpKillsWhoWalksPastItTurning) {
    Start(100209);
    // Clears the first node and then leaves the player to go on with the pump still turning. The
    // two frames let each death take effect before the list is read again.
    while (Node() == 0 && !LivingEnemies().IsEmpty()) {
        ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
        RunFrames(2);
    }
    EXPECT_TRUE(RunUntil([this] { return result.has_value(); }, 40));
    EXPECT_EQ(result, false);
}

TEST_F(SecondChapter, AnArrowInTheWindPumpLetsThePlayerPast) {
    Start(100209);
    ShootAtMark("Blades");
    Shot("100209-stopped");
    Win();
    EXPECT_EQ(result, true);
}

}  // namespace
}  // namespace game
