/*
 * Drives two shield-count bosses, first on open ground and then in battle against a player who
 * stays idle. On open ground the fixture's listeners log blocked hits, shield values and releases,
 * and the tests compare these logs with the boss's own fields after arrow hits. The war machine
 * alternates between smoke, where a hit is blocked, and time in the open, where a hit costs shield
 * or, once that is spent, hit points. There the tests end the hiding by hand through StepOut; in
 * battle they wait until the boss comes out by himself.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/War_Machine.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

// The text holds a record's fields without the enclosing braces, so that Spawn and EnterNode can
// be given the same fragment.
constexpr char kWarMachine[] = R"("ID": 193, "type": "War_Machine", "model": "War_Machine", "createPoint": "0_0_8",
                                 "idleAnim": {"param3": "2"}, "defaultBT": "Model_War_Machine_FirstStage")";
constexpr char kPirate[] = R"("ID": 194, "type": "Boss_Nurman", "model": "Boss_Nurman")";

/// The shield-count bosses on open ground.
class ShieldBosses : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // The listeners are registered under ear, which is built with the fixture and so exists
        // before SetUp runs.
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        Events::Event_ShieldValueChange.Register(
            {ear, [this](const Ref<AIBoss>&, float value) { shields.Add(value); }});
        Events::Event_ShieldRelease.Register({ear, [this] { ++releases; }});
    }

    void Strike(const Ref<AIBase>& boss, std::string_view bone = "Chest") {
        boss->Hurt(nullptr, PartOf(boss, bone), New<Shot>(), {});
    }

    /// What the tree does: out of the smoke.
    static void StepOut(const Ref<War_Machine>& machine) {
        // The wait ends when the boss can act or has no current tree. If it times out, the
        // assertion leaves this helper alone and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !machine->AiCtrl->BehavCtrl->BtInfo || machine->CanAct(); }, 3));
        machine->hide = false;
    }

    static BehaviorName TreeOf(const Ref<AIBase>& boss) { return boss->AiCtrl->BehavCtrl->BtInfo->BtName; }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
    List<float> shields;
    int releases = 0;
};

TEST_F(ShieldBosses, TheWarMachineHidesTwiceAndFallsInTheMomentsHeStandsBare) {
    const Ref<War_Machine> machine = Spawn(kWarMachine).As<War_Machine>();
    ASSERT_TRUE(machine);
    EXPECT_TRUE(machine->hide) << "he comes in his smoke";
    EXPECT_TRUE(machine->smoke->IsActiveSelf());
    EXPECT_EQ(machine->currentShield, 2);
    EXPECT_FALSE(machine->PreChangeHp(HitMaterial::Head, nullptr));

    Strike(machine);
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"}));
    EXPECT_TRUE(shields.IsEmpty()) << "the smoke takes the hit, not the shield";

    // One pass costs one hit point in three strikes: shield 2 to 1, then 1 to 0, then a hit on the
    // bare boss that reports -1. The second pass can start from 2 again because the first bare hit
    // raised the shield.
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        StepOut(machine);
        Strike(machine);
        EXPECT_EQ(machine->currentShield, 1);
        EXPECT_TRUE(machine->hide) << "back into the smoke";
        RunSeconds(2);
        EXPECT_LT(Distance(machine->view()->Position(), machine->smokePos), 0.01f);

        StepOut(machine);
        Strike(machine);
        EXPECT_EQ(machine->currentShield, 0);
        EXPECT_FALSE(machine->smoke->IsActiveSelf()) << "the smoke clears";
        ASSERT_TRUE(RunUntil([&] { return !machine->hide; }, 3)) << "and he stands bare";
        const float before = machine->hp;
        Strike(machine);
        EXPECT_EQ(machine->hp, before - 1);
    }
    EXPECT_EQ(shields, (List<float>{1, 0, -1, 1, 0, -1}));
    EXPECT_EQ(releases, 1) << "his second stage raised his shield again";
    EXPECT_EQ(machine->state, 2);
    EXPECT_TRUE(machine->isDead);
    // A frame must pass before the check, as the reference reads false once the smoke's removal
    // has been carried out.
    support::RunFrames(1);
    EXPECT_FALSE(machine->smoke) << "his smoke goes with him";
}

TEST_F(ShieldBosses, AMomentOfExposureThatPassesEndsInASmokeGrenadeAndAFreshShield) {
    const Ref<War_Machine> machine = Spawn(kWarMachine).As<War_Machine>();
    // Two hits take the shield from 2 to 0, with 2 seconds after each for him to hide again or
    // lose his smoke.
    for (int hit = 0; hit < 2; ++hit) {
        StepOut(machine);
        Strike(machine);
        RunSeconds(2);
    }
    ASSERT_TRUE(RunUntil([&] { return !machine->hide; }, 3));
    // Nobody strikes him while he is bare, so time alone ends the exposure: the count returns to
    // 2, and his 2 hit points stay whole.
    ASSERT_TRUE(RunUntil([&] { return machine->hide && machine->sg; }, 4)) << "he throws his grenade";
    ASSERT_TRUE(RunUntil([&] { return machine->currentShield == 2; }, 3));
    EXPECT_TRUE(machine->smoke->IsActiveSelf());
    EXPECT_EQ(TreeOf(machine), BehaviorName::Model_War_Machine_FirstStage);
    EXPECT_EQ(machine->hp, 2);
    EXPECT_EQ(releases, 1);
}

TEST_F(ShieldBosses, ThePirateTurnsAwayThreeHitsAndIsHurtLikeAnyBossAfter) {
    const Ref<AIBase> boss = Spawn(kPirate);
    const Ref<Boss_Nurman> pirate = boss.As<Boss_Nurman>();
    ASSERT_TRUE(pirate);
    EXPECT_EQ(pirate->currentShield, 3);
    EXPECT_FALSE(boss->PreChangeHp(HitMaterial::Head, nullptr)) << "no kill foreseen through the shield";

    // Two hits with no time between them lower the count to 1 but show one flash. The pause of 1.5
    // seconds lets the third hit show its own.
    Strike(boss);
    Strike(boss, "Head");
    EXPECT_TRUE(boss->view()->FindDescendant("haidao_dun_lan")->IsActiveSelf());
    EXPECT_FALSE(boss->view()->FindDescendant("haidao_dun_huang")->IsActiveSelf()) << "one flash for two quick hits";
    RunSeconds(1.5f);
    Strike(boss);
    EXPECT_TRUE(boss->view()->FindDescendant("haidao_dun_hong")->IsActiveSelf());
    EXPECT_EQ(shields, (List<float>{2, 1, 0}));
    EXPECT_EQ(boss->hp, 3);

    Strike(boss);
    EXPECT_EQ(boss->hp, 2) << "the row's damage for each arrow";
    Strike(boss);
    Strike(boss);
    EXPECT_TRUE(boss->isDead);
}

class ShieldBossesInBattle : public BossArena {};

TEST_F(ShieldBossesInBattle, TheWarMachineShootsDownAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kWarMachine));
    const Ref<War_Machine> machine = WithUID<War_Machine>(21);
    ASSERT_TRUE(machine);
    Shot("boss-war-machine-smoke");
    ASSERT_TRUE(RunUntil([&] { return !machine->hide; }, 6));
    Shot("boss-war-machine-out");
    EXPECT_TRUE(KilledBy(machine, 40));
}

TEST_F(ShieldBossesInBattle, TheWarMachineStandsBareAndHidesInHisSecondStage) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kWarMachine));
    const Ref<War_Machine> machine = WithUID<War_Machine>(21);
    // He leaves the smoke by himself here, so each strike waits for that. Two hits spend the
    // shield, and the strike after the loop lands on the bare boss.
    for (int hit = 0; hit < 2; ++hit) {
        ASSERT_TRUE(RunUntil([&] { return !machine->hide; }, 8));
        Strike(machine, "Chest");
        RunSeconds(2);
    }
    ASSERT_TRUE(RunUntil([&] { return !machine->hide; }, 3));
    Shot("boss-war-machine-bare");
    Strike(machine, "Chest");
    EXPECT_EQ(machine->state, 2);
    RunSeconds(0.6f);
    Shot("boss-war-machine-second-stage");
}

TEST_F(ShieldBossesInBattle, ThePirateShootsDownAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kPirate));
    const Ref<Boss_Nurman> pirate = WithUID<Boss_Nurman>(31);
    ASSERT_TRUE(pirate);
    Strike(pirate, "Chest");
    RunSeconds(0.2f);
    Shot("boss-pirate-shield");
    EXPECT_TRUE(KilledBy(pirate, 40));
}

}  // namespace
}  // namespace game
