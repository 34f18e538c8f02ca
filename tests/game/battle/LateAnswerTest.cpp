// Missions as a newcomer plays them: he takes a few seconds at each stage before his first arrow, and whoever has
// opened fire on him by then still leaves him the time to answer.

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/core/time/Timer.h"
#include "game/ui/battle/HudHurt.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

constexpr float kLateSeconds = 3;
/// A draw and a second one after a miss.
constexpr float kSecondsToAnswer = 5;

class LateAnswer : public BattleTest {
protected:
    static bool AtAStage() { return !PlayerMove::isMoving && !LivingEnemies().IsEmpty(); }

    /// Seconds until the first of those aiming at the player hits; none while nobody is.
    static std::optional<float> SecondsToTheFirstHit() {
        std::optional<float> first;
        for (const Ref<AIBase>& enemy : LivingEnemies()) {
            if (!HudHurt::ShotProgress(enemy)) continue;
            const float left = enemy->AiCtrl->FightingCtrl->timer->RemainTime();
            if (!first || left < *first) first = left;
        }
        return first;
    }

    void ExpectTimeToAnswer(int stage) {
        const std::optional<float> left = SecondsToTheFirstHit();
        if (left) EXPECT_GE(*left, kSecondsToAnswer) << "stage " << stage;
    }
};

TEST_F(LateAnswer, TheFootOfThePassIsWonByAPlayerWhoWaitsThreeSecondsAtEachStage) {
    ASSERT_NO_FATAL_FAILURE(TakeUpChapter(3));
    ASSERT_NO_FATAL_FAILURE(Enter(100301));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    for (int stage = 0; !result && !Battle().IsResult; ++stage) {
        ASSERT_LT(stage, 10);
        ASSERT_TRUE(RunUntil([&] { return result || Battle().IsResult || AtAStage(); }, 30)) << stage;
        if (result || Battle().IsResult) break;
        RunSeconds(kLateSeconds);
        ExpectTimeToAnswer(stage);
        const int node = Battle().CurNodeIndex;
        while (!result && !Battle().IsResult && Battle().CurNodeIndex == node && !LivingEnemies().IsEmpty()) {
            ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First())) << "stage " << stage;
            RunFrames(2);
        }
        // The next stage begins with the next node, whether the player walks to it or stays where he stands.
        RunUntil([&] { return result || Battle().IsResult || Battle().CurNodeIndex != node; }, 10);
    }
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 20));
    EXPECT_EQ(result, true);
}

TEST_F(LateAnswer, TheThingInTheBasinLeavesTimeForItsFirstClaw) {
    ASSERT_NO_FATAL_FAILURE(TakeUpChapter(4));
    ASSERT_NO_FATAL_FAILURE(Enter(200401));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    RunSeconds(kLateSeconds);
    ASSERT_TRUE(SecondsToTheFirstHit()) << "the claw strikes from the start";
    ExpectTimeToAnswer(0);
}

}  // namespace
}  // namespace game
