// The third chapter's governor in his own mission at Pinewatch Pass, played through his three heads until the mission
// is won. With SHOTS set, the pictures of each head are written there:
// SHOTS=folder SHOT_SIZES=1440x1080,1920x1080,2520x1080 ./build/dev/tests --gtest_filter='PinewatchGovernor.*'

#include "engine/scene/Scene.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/ai/bosses/YaoLingRen.h"
#include "game/battle/hit/IArrow.h"
#include "game/fx/EnemyMissiles.h"
#include "game/ui/battle/widgets/BossUI.h"
#include "game/ui/framework/widgets/DamageBars.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

struct Bolt : Object, IArrow {};

class PinewatchGovernor : public BattleTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_NO_FATAL_FAILURE(TakeUpChapter(3));
        ASSERT_NO_FATAL_FAILURE(Enter(kMission));
        ASSERT_NO_FATAL_FAILURE(StartFight());
        lord = LivingEnemies().Find([](const Ref<AIBase>& ai) { return ai.Is<BossAXiuLuo>(); }).As<BossAXiuLuo>();
        ASSERT_TRUE(lord);
    }

    static constexpr int kMission = 600301;

    static List<Ref<AIBase>> Callers() {
        return LivingEnemies().Where([](const Ref<AIBase>& ai) { return ai.Is<YaoLingRen>(); });
    }

    static List<Ref<LightBall>> Balls() {
        return Scene::FindComponents<LightBall>().Where(
            [](const Ref<LightBall>& ball) { return ball->entity->IsActive(); });
    }

    void StrikeLord(int times) {
        for (int i = 0; i < times; ++i) lord->Hurt(nullptr, {}, New<Bolt>(), {});
    }

    void LookAtLord() { AimAt(lord->view()->Position() + kUp * 2.0f); }

    /// Which heads' marks the boss bar shows, the first head's last.
    static std::string HeadMarks() {
        const Ref<BossUI> bar = Scene::FindComponent<BossUI>();
        std::string marks;
        for (int head = 3; head >= 1; --head) {
            const Ref<Entity> mark = bar->aXiuLuoHPBar->mainSlider->entity->Find(fmt::format("headBar{}/head", head));
            marks += mark && mark->IsActiveSelf() ? "o" : "x";
        }
        return marks;
    }

    static float HeadBar() { return Scene::FindComponent<BossUI>()->aXiuLuoHPBar->mainSlider->Value(); }

    Ref<BossAXiuLuo> lord;
};

TEST_F(PinewatchGovernor, HisCallersCallTheGarrisonHisBallsBurstAndHisFlightEndsAtTheWall) {
    role->isInvincible = true;
    const Ref<BossUI> bar = Scene::FindComponent<BossUI>();
    ASSERT_TRUE(bar && bar->aXiuLuoHPBar->entity->IsActive()) << "his bar is the three heads'";
    EXPECT_FALSE(bar->hpBar->entity->IsActive());
    EXPECT_EQ(HeadMarks(), "ooo");
    // The first head: two spirit callers, and each calls a man of the garrison.
    ASSERT_TRUE(RunUntil([] { return Callers().Count() == 2; }, 6)) << "the first head calls his spirit callers";
    ASSERT_TRUE(RunUntil([] { return LivingEnemies().Count() == 5; }, 8)) << "each caller calls one man";
    LookAtLord();
    RunSeconds(0.5f);
    Shot("ch3-lord-calls");
    for (const Ref<AIBase>& caller : Callers()) caller->BeDead();
    ASSERT_TRUE(RunUntil([] { return Callers().Count() == 2; }, 10)) << "he calls them again once both have fallen";
    StrikeLord(4);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(HeadBar(), 0.2f);
    StrikeLord(1);
    EXPECT_EQ(lord->headNub, 2u);
    EXPECT_EQ(HeadMarks(), "xoo") << "the first head's mark goes";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(HeadBar(), 1) << "the bar fills for the second head";

    // The second head throws balls of dark light, which an arrow bursts.
    ASSERT_TRUE(RunUntil([] { return !Balls().IsEmpty(); }, 5)) << "the second head throws";
    EXPECT_TRUE(Callers().IsEmpty()) << "his callers fell with the first head";
    LookAtLord();
    RunSeconds(0.3f);
    Shot("ch3-lord-balls");
    const Weak<LightBall> ball = Balls().First();
    ball->Explode();
    RunFrames(2);
    EXPECT_FALSE(ball) << "a burst ball is gone";
    StrikeLord(5);
    EXPECT_EQ(lord->headNub, 1u);

    // The third flies to the foot of the player's wall and strikes.
    ASSERT_TRUE(RunUntil([&] { return Distance(lord->view()->Position(), Vec3(0, 0, 6)) < 0.2f; }, 10));
    LookAtLord();
    RunSeconds(0.3f);
    Shot("ch3-lord-strikes");
    role->isInvincible = false;
    StrikeLord(5);
    EXPECT_TRUE(lord->isDead);
    Win();
    EXPECT_EQ(result, true);
}

TEST_F(PinewatchGovernor, APlayerWhoDoesNothingFallsToHisBalls) {
    ASSERT_TRUE(RunUntil([] { return Callers().Count() == 2; }, 6));
    StrikeLord(5);
    ASSERT_TRUE(RunUntil([this] { return result.has_value() || role->isDead; }, 30));
    EXPECT_TRUE(role->isDead);
}

}  // namespace
}  // namespace game
