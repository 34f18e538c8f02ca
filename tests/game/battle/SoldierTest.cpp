/*
 * Checks how ordinary enemies react in two first-chapter missions: to a noise, to a wound and to a
 * patrol route. Each test starts a fight, picks the first living enemy and follows its state,
 * behaviour tree or position while the game runs. The last living enemy serves as the comparison
 * that shows whether the others were drawn in.
 */
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/control/AiController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

class Soldiers : public BattleTest {
protected:
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
};

TEST_F(Soldiers, ANoiseMakesOneLookAndThenGoBackToHisPost) {
    Enter(100101);
    StartFight();
    const Ref<AIBase> sentry = LivingEnemies().First();
    // Taken before the noise, as both later angles are measured against this first direction.
    const Vec3 facing = sentry->view()->Forward();
    // The sound lies one forward vector behind the sentry, so he has to turn about 180 degrees to
    // face it.
    New<SoundInfo>(AudioName::Wail, AudioType::Environmental, sentry->view()->Position() - facing, 2.0f, 1.0f);

    ASSERT_TRUE(RunUntil([&] { return sentry->state == AIState::Check; }, 5));
    EXPECT_GT(Angle(sentry->view()->Forward(), facing), 170);
    EXPECT_EQ(TreeOf(LivingEnemies().Last()), BehaviorName::Model_Attacker_Relax_Idel);
    ASSERT_TRUE(RunUntil([&] { return TreeOf(sentry) == BehaviorName::Model_Attacker_Relax_Idel; }, 10));
    EXPECT_LT(Angle(sentry->view()->Forward(), facing), 1);
}

TEST_F(Soldiers, AWoundedOneOpensFireBringsInTheOthersAndKillsThePlayer) {
    Enter(100101);
    StartFight();
    const Ref<AIBase> sentry = LivingEnemies().First();
    sentry->Hurt(sentry->hp / 2);

    ASSERT_TRUE(RunUntil([&] { return sentry->state == AIState::Attack; }, 15));
    RunSeconds(0.3f);
    Shot("under-fire");
    EXPECT_EQ(TreeOf(LivingEnemies().Last()), BehaviorName::Model_Attacker_Attack);
    // With the 0.3 seconds above, this comes to about 0.7 seconds short of `killTime`, when the
    // player must still be alive.
    RunSeconds(sentry->AiInfo->killTime - 1);
    EXPECT_FALSE(role->isDead);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 8));
    EXPECT_EQ(result, false);
}

TEST_F(Soldiers, APatrolWalksThereAndBack) {
    // Must come before `Enter`, so that the mission starts from the changed data.
    ChapterController::GetLevelData(100102)->nodeInfos.First()->playerInfo->storyID = 0;  // The plot freezes everybody.
    Enter(100102);
    StartFight();
    const Ref<AIBase> guard = LivingEnemies().First();
    // Visiting 0, 1 and 0 again in order proves the way back as well as the way out.
    for (const int point : {0, 1, 0}) {
        const Vec3 goal = guard->AiInfo->patrolPoints[point]->pos;
        EXPECT_TRUE(RunUntil([&] { return Distance(guard->view()->Position(), goal) < 0.5f; }, 10)) << point;
    }
}

}  // namespace
}  // namespace game
