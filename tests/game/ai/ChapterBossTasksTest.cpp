/*
 * Enters the node of one of four bosses in each test, finds him by the UID of his row and watches
 * what his tree does to the player. The second boss, the warden and the gunman have to kill within
 * a limit, while the bishop is judged by his shield and his flying state. The node must be entered
 * before the lookup, and a failure there has to end the test explicitly, since a fatal assertion
 * inside a helper returns only from that helper.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/bosses/Chapter5Boss4.h"
#include "game/ai/bosses/PrisonWarden.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

/// The chapter bosses whose trees string the tasks of their own, each against a player who does nothing.
class ChapterBossTasks : public BossArena {};

TEST_F(ChapterBossTasks, TheSecondBossBurstsUntilHisKillTimerRunsOut) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kBoss02));
    const Ref<AIBase> boss = WithUID(71);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(boss->AiCtrl->FightingCtrl->timer); }, 5))
        << "his first burst starts it";
    Shot("boss-second-fires");
    EXPECT_TRUE(KilledBy(boss, 30));
}

TEST_F(ChapterBossTasks, TheWardensSixthShotSinceHeBeganKills) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kWarden));
    const Ref<PrisonWarden> warden = WithUID<PrisonWarden>(72);
    ASSERT_TRUE(warden);
    const float interval = warden->AiInfo->shotSpeed;
    Shot("boss-warden-fires");
    // The limit follows the interval in his own row: with 2 seconds between shots it would be 3 +
    // 12 + 1 = 16.
    EXPECT_TRUE(KilledBy(warden, 3 + 6 * interval + 1));
}

TEST_F(ChapterBossTasks, TheCrystalGunmansSixthShotKills) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGunman));
    const Ref<Chapter5Boss4> gunman = WithUID<Chapter5Boss4>(73);
    ASSERT_TRUE(gunman);
    ASSERT_TRUE(RunUntil([&] { return gunman->AttackCount > 0; }, 8)) << "each shot is counted";
    Shot("boss-gunman-fires");
    EXPECT_TRUE(KilledBy(gunman, 30));
    EXPECT_GE(gunman->AttackCount, 6);
}

TEST_F(ChapterBossTasks, TheBishopRaisesHisShieldAndCastsFromTheAir) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kBishop));
    const Ref<AIBoss> bishop = WithUID<AIBoss>(74);
    ASSERT_TRUE(bishop);
    ASSERT_TRUE(RunUntil([&] { return bishop->HasShield(); }, 4)) << "he raises his shield as he rises";
    RunSeconds(1);
    EXPECT_EQ(bishop->bossState, BossState::fly);
    Shot("boss-bishop-flies");
}

}  // namespace
}  // namespace game
