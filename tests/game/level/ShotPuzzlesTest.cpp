/*
 * Plays the two puzzles of one mission with real shots: levers that close a circuit, then valves
 * that drain a submarine. Each puzzle is also left unsolved until its time has run out. The
 * fixture enters the mission and starts the fight, and the submarine tests skip the circuit by
 * calling NextNode and waiting for the next props.
 */
#include "game/battle/BattleController.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/level/props/Puzzles.h"
#include "game/level/props/Submarine.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// The switchboard and the submarine of the drill, solved with arrows or lost to their time.
class ShotPuzzles : public BattleTest {
protected:
    static constexpr int kDrill = 100172;

    void SetUp() override {
        BattleTest::SetUp();
        Enter(kDrill);
        StartFight();
    }

    template <class T>
    static List<Ref<T>> Placed() {
        // The props are gathered anew at each call, since moving to the next node changes what is
        // placed.
        List<Ref<T>> found;
        for (const Ref<Entity>& prop : BattleController::Instance().propsTransform->Children())
            found.AddAll(prop->GetAllInChildren<T>());
        return found;
    }

    // The node's place in the task list tells how far the mission has come: 0 at the circuit, 1 at
    // the submarine.
    int NodeIndex() const { return Battle().TaskCtrl->battleTaskInfos.IndexOf(Battle().TaskCtrl->CurBattleTaskInfo); }

    void ShootPart(const Ref<Entity>& part, Vec3 offset = {}) {
        ASSERT_TRUE(AwaitReady());
        // The shot is aimed at the part's position, moved by the offset; the levers are struck 0.3
        // above theirs.
        AimAt(part->Position() + offset);
        Shoot();
    }

    Ref<DianZha_Switch> SwitchNumber(int index) {
        return Placed<DianZha_Switch>().Find(
            [index](const Ref<DianZha_Switch>& lever) { return lever->index == index; });
    }
};

TEST_F(ShotPuzzles, TheCircuitClosesWhenTheRightLeversAreUp) {
    ASSERT_EQ(Placed<DianZha_Switch>().Count(), 3);
    Shot("circuit-board");
    EXPECT_TRUE(SwitchNumber(3)->isOpen);
    // The answer is the first two; the third starts up and must come down.
    for (const int lever : {3, 1, 2}) {
        ShootPart(SwitchNumber(lever)->entity, {0, 0.3f, 0});
        // Levers 1 and 2 must end open and lever 3 closed. The last right lever may already have
        // moved the mission on, so reaching the next node counts too.
        ASSERT_TRUE(RunUntil([&] { return SwitchNumber(lever)->isOpen == (lever != 3) || NodeIndex() == 1; }, 3))
            << "lever " << lever;
    }
    ASSERT_TRUE(RunUntil([&] { return NodeIndex() == 1; }, 5));
    EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::LockSuccessPop); }, 3));
}

TEST_F(ShotPuzzles, TheCircuitIsLostToItsTimeLimit) {
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 45));
    EXPECT_FALSE(*result);
}

TEST_F(ShotPuzzles, TheSubmarineIsDrainedByAnArrowInEachValve) {
    Battle().NextNode();
    // Waiting for the node alone is not enough: the submarine must also have been placed before it
    // is fetched.
    ASSERT_TRUE(RunUntil([&] { return NodeIndex() == 1 && Placed<Submarine>().Count() == 1; }, 5));
    const Ref<Submarine> submarine = Placed<Submarine>().First();
    EXPECT_GT(submarine->List(), submarine->limitDegrees);
    Shot("submarine");
    for (const Ref<DrainValve>& valve : Placed<DrainValve>()) {
        // The mission may be decided before each valve has had its arrow.
        if (result) break;
        ShootPart(valve->entity);
        ASSERT_TRUE(RunUntil([&] { return valve->isOpen; }, 2));
    }
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 5));
    EXPECT_TRUE(*result);
    EXPECT_LE(submarine->List(), submarine->levelDegrees);
}

TEST_F(ShotPuzzles, TheSubmarineIsLostWhenItStaysOverItsLimit) {
    Battle().NextNode();
    ASSERT_TRUE(RunUntil([&] { return NodeIndex() == 1 && Placed<Submarine>().Count() == 1; }, 5));
    const Ref<Submarine> submarine = Placed<Submarine>().First();
    EXPECT_GT(submarine->List(), submarine->limitDegrees);
    // The submarine lists beyond its limit from the start. The loss must come after 14 seconds but
    // before 16.
    RunSeconds(14);
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 2));
    EXPECT_FALSE(*result);
}

}  // namespace
}  // namespace game
