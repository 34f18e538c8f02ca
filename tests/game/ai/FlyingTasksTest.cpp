/*
 * Checks the timing and movement of the flying behaviour trees by spawning flyers from JSON rows
 * and switching them to a tree by hand. Positions in a row read x_y_z, and the numbers in
 * defaultBTParams set the speed and, for a patrol, its length in seconds. The tests then run a
 * measured time or a count of frames and compare where the view is, or which tree is now active.
 */
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Cars.h"
#include "game/ai/actor/view/AITransform.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// Flyers over open ground. A drone borrows the eagle's body: its tasks only move the view.
class Flying : public support::EnemyStage {
protected:
    // The fixed fields end in a comma, so the text passed in has to hold at least one more field
    // and must not begin with a comma.
    Ref<AIBase> Drone(const std::string& more) {
        return Spawn(R"("ID": 46, "type": "UAV", "model": "Eagle", "createPoint": "-3_6_18", )" + more);
    }

    static void Fly(const Ref<AIBase>& actor, BehaviorName tree) { actor->AiCtrl->BehavCtrl->SwitchBT(tree); }
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
};

// With "3|10" the drone waits 1 second and then needs 12 / 3 = 4 seconds for the first leg, so at
// 5.2 seconds it is at the far point. At 9.8 seconds it still patrols, and by 10.2 it must attack.
TEST_F(Flying, ADronePatrolsAtItsOwnSpeedUntilItsTimeIsUp) {
    const Ref<AIBase> drone =
        Drone(R"("createDir": "0_0_0", "defaultBTParams": "3|10", "patrolPoint": ["-3_6_30", "-3_6_18"])");
    Fly(drone, BehaviorName::Model_UAV);
    RunSeconds(0.9f);
    EXPECT_LT(Distance(drone->view()->Position(), Vec3(-3, 6, 18)), 0.01f) << "it stays a second first";
    RunSeconds(4.3f);
    EXPECT_LT(Distance(drone->view()->Position(), Vec3(-3, 6, 30)), 0.01f) << "12 units at 3 a second";
    RunSeconds(4.6f);
    EXPECT_EQ(TreeOf(drone), BehaviorName::Model_UAV);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(drone) == BehaviorName::Model_UAV_Attack; }, 0.4f));
}

TEST_F(Flying, ADroneAttacksAtOnceWhenAnybodyIsHurtAndItsListenerEndsWithTheTask) {
    // A patrol of 100 seconds can't run out during the test, so only the wound can cause the
    // switch.
    const Ref<AIBase> drone = Drone(R"("defaultBTParams": "3|100", "patrolPoint": ["-3_6_30", "-3_6_18"])");
    const Ref<AIBase> bystander = Spawn(R"("createPoint": "3_0_24")");
    Fly(drone, BehaviorName::Model_UAV);
    RunSeconds(2);
    bystander->Hurt(0.1f);
    RunFrames(2);
    EXPECT_EQ(TreeOf(drone), BehaviorName::Model_UAV_Attack);

    // A patrol that another switch ended hears no more wounds.
    const Ref<AIBase> other = Drone(R"("defaultBTParams": "3|100", "patrolPoint": ["-3_6_30", "-3_6_18"])");
    Fly(other, BehaviorName::Model_UAV);
    RunFrames(2);
    Fly(other, BehaviorName::Model_Fly);
    RunFrames(2);
    bystander->Hurt(0.1f);
    RunFrames(2);
    EXPECT_EQ(TreeOf(other), BehaviorName::Model_Fly);
}

// Speed 5 gives a flight of 5 / 5 = 1 second for either distance. The clock stops one unit short
// of the goal: after 39 of 40 units that is about 0.98 seconds, after 3 of 4 units 0.75.
TEST_F(Flying, ADroneReachesItsAttackPointInFiveSecondsOverItsSpeedWhateverTheDistance) {
    for (const auto& [point, seconds] : {std::pair{"-3_6_58", 0.98f}, std::pair{"-3_6_22", 0.75f}}) {
        const Ref<AIBase> drone =
            Drone(Format(R"("createDir": "0_0_0", "defaultBTParams": "5|10", "attackPoint": ["{0}"])", point));
        Fly(drone, BehaviorName::Model_UAV_Attack);
        const float start = Time::Now();
        const Vec3 goal = drone->AiInfo->attackPoints.First()->pos;
        ASSERT_TRUE(RunUntil([&] { return Distance(drone->view()->Position(), goal) <= 1; }, 3)) << point;
        EXPECT_NEAR(Time::Now() - start, seconds, 0.08f) << point;
    }
}

// He starts facing away from the first point, so he has 180 degrees to turn, or 18 frames. After
// 12 frames some 60 degrees are left and he hasn't moved; after 22 he faces forward, and five
// frames later he is under way.
TEST_F(Flying, AFlyerTurnsOnTheSpotTenDegreesAFrameBeforeEachLeg) {
    const Ref<AIBase> flyer = Drone(R"("createDir": "0_180_0", "patrolPoint": ["-3_6_30", "-3_6_18"])");
    flyer->AiInfo->walkSpeed = 4;
    Fly(flyer, BehaviorName::Model_Fly);
    RunSeconds(1);
    const Vec3 start = flyer->view()->Position();
    RunFrames(12);
    EXPECT_EQ(flyer->view()->Position(), start) << "still turning";
    EXPECT_GT(Angle(flyer->view()->Forward(), kForward), 30);
    RunFrames(10);
    EXPECT_LT(Angle(flyer->view()->Forward(), kForward), 0.2f);
    RunFrames(5);
    EXPECT_GT(flyer->view()->Position().z, start.z) << "then it flies";
    EXPECT_TRUE(flyer->AiCtrl->MoveCtrl->useTweenerMove);
}

}  // namespace
}  // namespace game
