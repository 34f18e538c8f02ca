/*
 * Plays the fight with Anubis, who arms his left hand, his right hand and his ball in turn and
 * shows it through canAttack. In the first fixture the tests take the arrow's part and answer each
 * point, which leaves him open to a single shot. In the second a player stands before him, and the
 * tests leave a point unanswered to see the player die, or dispose of the boss to see him live.
 * Each point must be waited for, because the next one is armed only some time after the last was
 * answered.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/WeakPoints.h"
#include "game/ai/bosses/Boss_Anubis.h"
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

struct Shot : Object, IArrow {};

// Members without braces: Spawn takes them so, and SpawnAnubis adds the braces along with a place
// to stand.
constexpr char kAnubis[] = R"("ID": 175, "type": "Boss_Anubis", "model": "Anubis")";

/// What an arrow in an armed point does.
void Answer(const Ref<AttackPoint>& point) {
    // The point is closed before OnHit runs, so the boss finds it already spent.
    ASSERT_TRUE(point->canAttack);
    point->SwitchCanAttack(false);
    point->OnHit();
}

class Anubis : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // The registration belongs to ear, which lives as long as the fixture whose counter it
        // raises.
        Events::Event_AiBeHurt.Register({ear, [this] { ++told; }});
    }

    Ref<Object> ear = New<Object>();
    int told = 0;
};

TEST_F(Anubis, HisHandsAndHisBallAnsweredInTurnLeaveHimOpenToOneArrow) {
    const Ref<Boss_Anubis> boss = Spawn(kAnubis).As<Boss_Anubis>();
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->leftHandPoint && boss->rightHandPoint && boss->ballPoint);

    boss->Hurt(nullptr, PartOf(boss, "Chest"), New<Shot>(), {});
    EXPECT_FALSE(boss->isDead) << "defined, he takes no damage";
    EXPECT_EQ(told, 1) << "but the hit is told";
    EXPECT_EQ(boss->GetHurtDamage(HitMaterial::Head, New<Shot>()), 0);

    EXPECT_FALSE(boss->leftHandPoint->canAttack);
    ASSERT_TRUE(RunUntil([&] { return boss->leftHandPoint->canAttack; }, 4));
    EXPECT_FALSE(boss->rightHandPoint->canAttack);
    Answer(boss->leftHandPoint.Lock());
    ASSERT_TRUE(RunUntil([&] { return boss->rightHandPoint->canAttack; }, 6));
    Answer(boss->rightHandPoint.Lock());
    ASSERT_TRUE(RunUntil([&] { return boss->ballPoint->canAttack; }, 6));
    EXPECT_TRUE(boss->guangQiuXuLi->IsActiveSelf());
    Answer(boss->ballPoint.Lock());
    EXPECT_FALSE(boss->guangContent->IsActiveSelf()) << "the ball burst";
    EXPECT_TRUE(boss->IsDefined) << "until he has reeled from it";

    ASSERT_TRUE(RunUntil([&] { return !boss->IsDefined; }, 3));
    // The same shot to the chest that did nothing at the start now kills.
    boss->Hurt(nullptr, PartOf(boss, "Chest"), New<Shot>(), {});
    EXPECT_TRUE(boss->isDead);
}

class AnubisAgainstThePlayer : public support::ArcherTest {
protected:
    Ref<Boss_Anubis> SpawnAnubis() {
        const auto row =
            FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + kAnubis + R"(, "createPoint": "0_0_14"})"));
        // From here the steps are taken one by one: record, actor, view, and then the wait for the
        // controllers, without which he couldn't fight.
        row->UID = 1;
        const Ref<AIBase> boss = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(boss);
        boss->LoadView();
        RunUntil([&] { return boss->HasCtrls(); }, 1);
        return boss.As<Boss_Anubis>();
    }
};

TEST_F(AnubisAgainstThePlayer, AnUnansweredHandKillsThePlayer) {
    Arm(kBow);
    const Ref<Boss_Anubis> boss = SpawnAnubis();
    // The hand is armed by now but its blow hasn't landed; that comes within the next second.
    RunSeconds(4.5f);
    EXPECT_FALSE(role->isDead);
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 1)) << "the blow lands as his strike ends";
}

TEST_F(AnubisAgainstThePlayer, AnUnshotBallKillsThePlayerAndNoFurtherAttackFollows) {
    Arm(kBow);
    const Ref<Boss_Anubis> boss = SpawnAnubis();
    ASSERT_TRUE(RunUntil([&] { return boss->leftHandPoint->canAttack; }, 4));
    // Does for each hand what Answer does, but tells the boss directly. With both hands answered,
    // only the ball can kill.
    boss->leftHandPoint->SwitchCanAttack(false);
    boss->OnHitLeft();
    ASSERT_TRUE(RunUntil([&] { return boss->rightHandPoint->canAttack; }, 6));
    boss->rightHandPoint->SwitchCanAttack(false);
    boss->OnHitRight();
    ASSERT_TRUE(RunUntil([&] { return boss->ballPoint->canAttack; }, 6));
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 8));
    // The left hand would open a new round, so it must stay unarmed once the player is dead.
    EXPECT_FALSE(boss->leftHandPoint->canAttack);
}

TEST_F(AnubisAgainstThePlayer, ADisposedAnubisKillsNobody) {
    Arm(kBow);
    const Ref<Boss_Anubis> boss = SpawnAnubis();
    ASSERT_TRUE(RunUntil([&] { return boss->leftHandPoint->canAttack; }, 4));
    // Comes while the left hand is armed and its blow still pending. The seconds after it give
    // that blow time to land, should it outlive him.
    boss->Dispose();
    RunSeconds(4);
    EXPECT_FALSE(role->isDead);
}

}  // namespace
}  // namespace game
