/*
 * Puts three gun bosses through scripted hits on an enemy stage, then sets each of them against an
 * idle player in the booted game. The stage fixture listens to two global events and keeps what
 * they report in `blocked` and `bossHurts`, so a test can tell a blocked arrow from one that is
 * silently ignored. Outcomes depend on the boss's state at the moment of impact, so the order of
 * the strikes and the simulated time between them are part of each scenario. The parameterised
 * suite at the end reuses the same three layout rows.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Boss02.h"
#include "game/ai/bosses/Boss04.h"
#include "game/ai/bosses/PrisonWarden.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// A bare arrow that adds no state or behaviour of its own, so differences between hits come from
// the boss, the part and the hit details passed along.
struct Shot : Object, IArrow {};

// These rows are JSON fragments without braces or a trailing comma, because `SpawnBoss` wraps them
// in braces and appends its own fields after them.
constexpr char kBoss02[] = R"("ID": 172, "type": "Boss02", "model": "GunBoss02")";
constexpr char kBoss04[] = R"("ID": 173, "type": "Boss04", "model": "GunBoss04")";
constexpr char kWarden[] = R"("ID": 174, "type": "PrisonWarden", "model": "Warden")";

class GunBosses : public support::EnemyStage {
protected:
    // The base stage is set up first. Both handlers write into fixture members and are registered
    // under `ear`, which the fixture holds for as long as the test runs.
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        Events::Event_BossHurt.Register({ear, [this] { ++bossHurts; }});
    }

    /// An arrow that struck the part, with its point of impact.
    static void Strike(const Ref<AIBase>& boss, const Ref<HumanParticalBase>& part, float value = 1) {
        // The last argument carries the collider and the point of impact. The warden test calls
        // `Hurt` without it to show that such a blow does not count, so dropping it here would
        // change what the strikes mean.
        boss->Hurt(value, part, New<Shot>(), {},
                   {.collider = part->hitCollider.Lock(), .point = part->entity->Position()});
    }
    // The lookup result is used at once, so the name must exist in the model, as "Chest", "Head"
    // and "Root" do here.
    Ref<Boss02Partical> Piece(const Ref<AIBase>& boss, std::string_view name) {
        return boss->view()->FindDescendant(name)->Get<Boss02Partical>();
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
    int bossHurts = 0;
};

// The second boss dies when both weak parts are gone, and no hit points are checked on the way.
// The strikes are timed around his dodge, during which nothing harms him.
TEST_F(GunBosses, TheSecondBossDodgesAllButHisHeadAndRootAndDiesOfBoth) {
    const Ref<AIBase> actor = Spawn(kBoss02);
    const Ref<Boss02> boss = actor.As<Boss02>();
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->boss02MonoConfig);
    EXPECT_FALSE(boss->PreChangeHp(HitMaterial::Head, nullptr));

    Strike(boss, Piece(boss, "Chest"));
    EXPECT_EQ(blocked, (List<std::string>{"killway11"})) << "a body arrow is dodged";
    // No time runs between this arrow and the one at the chest, so it lands inside the dodge which
    // that one started.
    Strike(boss, Piece(boss, "Head"));
    EXPECT_FALSE(boss->HeadDestroyed()) << "while he dodges every arrow is ignored, even on a weak part";

    // One second is enough for the dodge to end, and the same arrow at the same part now destroys
    // it.
    RunSeconds(1);
    Strike(boss, Piece(boss, "Head"));
    EXPECT_TRUE(boss->HeadDestroyed());
    EXPECT_TRUE(boss->boss02MonoConfig->SmokeHead->IsActiveSelf());
    // The pause rules out a dodge as the reason for the silence that follows: `blocked` stays at
    // one because the head is already gone.
    RunSeconds(1.2f);
    Strike(boss, Piece(boss, "Head"));
    EXPECT_EQ(blocked.Count(), 1) << "a destroyed part does nothing more";
    EXPECT_FALSE(boss->isDead);

    // This follows the arrow at the ruined head with no pause, so it also shows that a hit on a
    // destroyed part starts no new dodge.
    Strike(boss, Piece(boss, "Root"));
    EXPECT_TRUE(boss->RootDestroyed());
    EXPECT_TRUE(boss->isDead);
    EXPECT_TRUE(boss->boss02MonoConfig->SmokeRoot->IsActiveSelf());
    RunSeconds(2);
}

TEST_F(GunBosses, TheFourthBossEscapesTwiceInSmokeAndFallsToTheThirdHit) {
    // The starting station is drawn at random, so four fixed seeds give four repeatable draws.
    // Each pass spawns another boss, and the rest of the test uses the last one.
    for (int seed = 0; seed < 4; ++seed) {
        Random::Seed(seed);
        const Ref<AIBase> boss = Spawn(kBoss04);
        const Ref<Boss04MonoConfig> config = boss->view()->Get<Boss04MonoConfig>();
        ASSERT_TRUE(config);
        EXPECT_NE(boss->view()->Position(), config->center.spawnPos) << "he never starts in the centre";
        EXPECT_EQ(boss.As<Boss04>()->StationsLeft(), 2);
    }
    const Ref<AIBase> boss = actors.Last();
    EXPECT_EQ(boss->hp, 3);
    EXPECT_FALSE(boss->PreChangeHp(HitMaterial::Head, nullptr));
    const Vec3 first = boss->view()->Position();

    // The three hits carry 50, 0.1 and the default 1 as damage, yet hp goes 3, 2, 1 and then he is
    // dead: neither a large nor a tiny value changes the step.
    Strike(boss, PartOf(boss, "Head"), 50);
    EXPECT_EQ(boss->hp, 2) << "whatever the damage, one point";
    EXPECT_EQ(bossHurts, 1);
    EXPECT_TRUE(boss->AiCtrl->FightingCtrl->IsDefined) << "hidden in his smoke";
    // The flag is polled instead of waiting a fixed time. His position may be compared with
    // `first` once he is out of the smoke, and one of his two stations is then used up.
    ASSERT_TRUE(RunUntil([&] { return !boss->AiCtrl->FightingCtrl->IsDefined; }, 5));
    EXPECT_NE(boss->view()->Position(), first) << "he comes out at another station";
    EXPECT_EQ(boss.As<Boss04>()->StationsLeft(), 1);
    EXPECT_EQ(boss->AiCtrl->BehavCtrl->BTGlobalData.TargetPT, TargetPointType::Attack);

    Strike(boss, PartOf(boss, "Chest"), 0.1f);
    EXPECT_EQ(boss->hp, 1);
    // Four seconds cover the second escape, which takes the last station and leaves him exposed to
    // the final arrow.
    RunSeconds(4);
    EXPECT_EQ(boss.As<Boss04>()->StationsLeft(), 0);
    Strike(boss, PartOf(boss, "ThighL"));
    EXPECT_TRUE(boss->isDead);
}

TEST_F(GunBosses, TheWardenIsOnlyHurtInTheOpenAndBlocksArrowsWhileHeRolls) {
    const Ref<AIBase> actor = Spawn(kWarden);
    const Ref<PrisonWarden> warden = actor.As<PrisonWarden>();
    ASSERT_TRUE(warden);
    const Ref<Boss03MonoConfig> config = warden->boss03MonoConfig.Lock();
    ASSERT_TRUE(config);
    EXPECT_EQ(warden->view()->Position(), config->rightShelter) << "he starts behind the right shelter";
    EXPECT_TRUE(warden->AiCtrl->FightingCtrl->IsDefined);

    Strike(warden, PartOf(warden, "Head"));
    EXPECT_EQ(blocked, (List<std::string>{"killway11"})) << "his first burst is broken like the others";
    EXPECT_FALSE(warden->OnAttack) << "a blocked arrow stops his shooting";
    // Both flags are set by hand to leave the burst while he stays behind cover. The next arrow
    // then adds nothing to `blocked`, where the first one added a key.
    warden->OnAttack = true;
    warden->playEludeAnim = false;
    Strike(warden, PartOf(warden, "Head"));
    EXPECT_EQ(blocked.Count(), 1) << "behind cover, outside a burst, an arrow is ignored silently";
    EXPECT_FALSE(warden->isDead);

    using Way = PrisonWarden::EludeDirection;
    // `EludeBack` is tried from two states: already on the way to the centre it changes nothing,
    // and from `Left` it turns to `LeftToCenter`.
    warden->eludeDirection = Way::LeftToCenter;
    warden->EludeBack();
    EXPECT_EQ(warden->eludeDirection, Way::LeftToCenter) << "only from a shelter";
    EXPECT_EQ(warden->GetEludePosition(), config->center);
    warden->eludeDirection = Way::Left;
    warden->EludeBack();
    EXPECT_EQ(warden->eludeDirection, Way::LeftToCenter);
    // A value outside the directions used here, 7, checks the fallback of `GetEludePosition`: the
    // zero vector.
    warden->eludeDirection = static_cast<Way>(7);
    EXPECT_EQ(warden->GetEludePosition(), Vec3(0));
    // The random source is pinned to exactly 0.5, the boundary of an even choice, which must fall
    // to `Right`. The empty source is put back before the assertion, so later draws are not
    // pinned.
    Random::SetSource([] { return 0.5; });
    warden->Elude();
    Random::SetSource({});
    EXPECT_EQ(warden->eludeDirection, Way::Right) << "even odds fall to the right";

    // Clearing the flag by hand brings him into the open without playing a roll. The two blows
    // that follow strike the same part and differ in the hit details.
    warden->AiCtrl->FightingCtrl->IsDefined = false;
    warden->Hurt(1, PartOf(warden, "Chest"), New<Shot>());
    EXPECT_FALSE(warden->isDead) << "a blow with no point of impact is ignored";
    Strike(warden, PartOf(warden, "Chest"));
    EXPECT_TRUE(warden->isDead) << "in the open one arrow kills him";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The booted game, with the player on the quay and a gun boss in front of him.
class GunBossesAgainstThePlayer : public support::ArcherTest, public testing::WithParamInterface<const char*> {
protected:
    // Builds the full layout row from a fragment, creates the actor from it and gives its controls
    // up to one second to appear. The result of that wait is not asserted here, so a boss without
    // controls would show up as a failure in the test itself.
    Ref<AIBase> SpawnBoss(const std::string& fields) {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(
            "{" + fields +
            R"(, "createPoint": "0_0_14", "defaultBT": "Model_Attacker_IdleAttack", "killTime": 4, "killQueue": "1"})"));
        row->UID = 1;
        const Ref<AIBase> boss = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(boss);
        boss->LoadView();
        support::RunUntil([&] { return boss->HasCtrls(); }, 1);
        return boss;
    }
};

TEST_P(GunBossesAgainstThePlayer, KillsAPlayerWhoDoesNothing) {
    Arm(kBow);
    const Ref<AIBase> boss = SpawnBoss(GetParam());
    bool died = false;
    const Ref<Object> ear = New<Object>();
    // The killer is compared with the spawned boss, so a death from another cause would end the
    // wait below but fail the last check.
    Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = killer == boss; }});
    EXPECT_TRUE(support::RunUntil([&] { return role->isDead; }, 20));
    EXPECT_TRUE(died);
}

INSTANTIATE_TEST_SUITE_P(Each, GunBossesAgainstThePlayer, testing::Values(kBoss02, kBoss04, kWarden));

}  // namespace
}  // namespace game
