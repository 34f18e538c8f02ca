/*
 * Tests the gangster boss first alone on open ground, where blows and events are handed to him
 * directly, and then in an entered battle with a player. Each blow that counts takes one of his
 * three points, stuns him and decides which throw follows: one-handed at first, two-handed at the
 * last point. Listeners record the hit points reported and the arrows blocked, and the throwing
 * routines show what he is doing at any moment.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BOSS_India_GangsterBoss.h"
#include "game/ai/bosses/BossSceneParts.h"
#include "game/core/events/Events.h"
#include "game/level/props/Explosives.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// The fields come without outer braces, as Spawn and EnterNode take them. One row serves both
// fixtures, so a change here moves him in the open-ground tests and in the battle.
constexpr char kGangster[] = R"("ID": 191, "type": "BOSS_India_GangsterBoss", "model": "BOSS_India_GangsterBoss",
    "createPoint": "0_0_14", "attackPoint": ["1_1.6_14", "-1_1.6_14", "0_2_13"],
    "patrolPoint": ["-2_0_14", "-2_0_15"], "fleePoint": ["2_0_14", "3_0_14", "2_3_13", "4_0_14"])";

/// The gangster on open ground, hurt by blasts that stand in for his props.
class GangsterBoss : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // Keeps the hit points reported after each blow, so three blows that count read 2, 1, 0.
        Events::Event_BossHurt.Register({ear, [this](const Ref<IHitObject>&, const Ref<AIBase>&,
                                                     const Ref<IAttackObject>&, float hp) { hurts.Add(hp); }});
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
    }

    // Covers the one-handed throws only; the two-handed one runs in towHandAttRoutine and has to
    // be asked for separately.
    static bool Throwing(const Ref<BOSS_India_GangsterBoss>& boss) {
        return boss->leftAttRoutine.IsRunning() || boss->rightAttRoutine.IsRunning();
    }

    Ref<Object> ear = New<Object>();
    List<float> hurts;
    List<std::string> blocked;
};

TEST_F(GangsterBoss, HisBricksTakeEveryArrowAndThreeBlastsBeatHimTheLastAfterTheBoat) {
    const Ref<BOSS_India_GangsterBoss> boss = Spawn(kGangster).As<BOSS_India_GangsterBoss>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 3);
    EXPECT_TRUE(Throwing(boss)) << "he throws at once";
    const Ref<BossBricks> bricks = boss->bossBricks.Lock();
    ASSERT_TRUE(bricks);

    RaycastHit struck{};
    struck.point = boss->view()->Position() + Vec3(0, 1.5f, 0);
    struck.collider = boss->view()->FindDescendant("Chest")->Get<Collider>();
    // The struck point and collider are what give the brick a place to fly to, and that block is
    // reported. The next arrow brings an empty hit, so it costs nothing either but adds no second
    // report.
    boss->Hurt(nullptr, PartOf(boss, "Chest"), New<ArrowBase>(), {}, struck);
    RunSeconds(0.2f);
    EXPECT_EQ(blocked, (List<std::string>{"killway10"})) << "a brick flies to take the arrow";
    boss->Hurt(nullptr, PartOf(boss, "Head"), New<ArrowBase>(), {});
    RunSeconds(0.2f);
    EXPECT_EQ(blocked.Count(), 1) << "without a place struck only the arrow comes back";
    EXPECT_EQ(boss->hp, 3);
    EXPECT_TRUE(hurts.IsEmpty());

    // No arrow is passed, so the bricks don't come into it and the blow counts: 3 becomes 2.
    boss->Hurt(1.0f, nullptr, nullptr, {1, 0, 0});
    EXPECT_EQ(hurts, (List<float>{2}));
    EXPECT_FALSE(Throwing(boss)) << "stunned";
    ASSERT_TRUE(RunUntil([&] { return Throwing(boss); }, 4)) << "and then he throws again";

    boss->Hurt(1.0f);
    ASSERT_TRUE(RunUntil([&] { return boss->towHandAttRoutine.IsRunning(); }, 4)) << "his last point: the boat";
    // At this stage the event must leave the two-handed throw running, whereas with more points
    // left it starts a new one-handed throw.
    Events::Event_PropsBroken.Dispatch();
    EXPECT_TRUE(boss->towHandAttRoutine.IsRunning()) << "a broken prop no longer starts a throw";

    boss->Hurt(1.0f);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(hurts, (List<float>{2, 1, 0}));
    // Longer than the four seconds allowed for his return to throwing after a stun, so a throw
    // left pending by his death would show up.
    RunSeconds(5);
    EXPECT_FALSE(Throwing(boss) || boss->towHandAttRoutine.IsRunning()) << "no throw follows his death";
}

TEST_F(GangsterBoss, HisOneHandPropsAreADrumAndAPotByTurnsAndABrokenOneStartsANewThrow) {
    const Ref<BOSS_India_GangsterBoss> boss = Spawn(kGangster).As<BOSS_India_GangsterBoss>();
    EXPECT_TRUE(boss->attObj->Get<YouTong>() || boss->attObj->GetInChildren<YouTong>()) << "the drum first";
    const Ref<Entity> first = boss->attObj.Lock();
    // The event is handled inside Dispatch, so the new prop is in place at once and no frame has
    // to run.
    Events::Event_PropsBroken.Dispatch();
    EXPECT_TRUE(Throwing(boss));
    EXPECT_NE(boss->attObj.Lock(), first);
    // The choice goes strictly by turns. Drum and pot have been used, so the next two calls give
    // drum and pot again; each call moves the turn on.
    EXPECT_EQ(boss->GetRandomPropPath(), BOSS_India_GangsterBoss::kDrum) << "the pot was the second";
    EXPECT_EQ(boss->GetRandomPropPath(), BOSS_India_GangsterBoss::kPot);
}

class GangsterBossInBattle : public BossArena {};

TEST_F(GangsterBossInBattle, HisThrowsKillAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGangster));
    // The row names no UID, so he is found under 0.
    const Ref<BOSS_India_GangsterBoss> boss = WithUID<BOSS_India_GangsterBoss>(0);
    ASSERT_TRUE(boss);
    RunSeconds(3.5f);
    Shot("boss-gangster-throws");
    EXPECT_TRUE(KilledBy(boss, 20));
}

TEST_F(GangsterBossInBattle, AnOilDrumShotBesideHimCostsHimAHitPoint) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGangster));
    const Ref<BOSS_India_GangsterBoss> boss = WithUID<BOSS_India_GangsterBoss>(0);
    ASSERT_TRUE(boss && boss->attObj);
    const Ref<YouTong> drum = boss->attObj->Get<YouTong>();
    ASSERT_TRUE(drum);
    drum->Explode(New<ArrowBase>());
    EXPECT_EQ(boss->hp, 2);
    RunSeconds(0.5f);
    Shot("boss-gangster-stunned");
    // Sets his last point directly, then sends a blow of zero: he reacts as to any blow, finds one
    // point left and goes over to the boat without losing it.
    boss->hp = 1;
    boss->Hurt(0.0f);
    ASSERT_TRUE(RunUntil([&] { return boss->towHandAttRoutine.IsRunning(); }, 4));
    RunSeconds(5);
    Shot("boss-gangster-boat");
}

}  // namespace
}  // namespace game
