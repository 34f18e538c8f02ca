/*
 * Walks the magma boss through his phases and checks which body part counts in which phase. A head
 * shot takes a point in TramcarState, and the points left then choose what follows:
 * SummonMonsterState at two, StoneAttackState at one, QTEState at zero. MagmaBoss runs this on an
 * open stage, striking named bones and polling the state with IsIn. MagmaBossAgainstThePlayer puts
 * the same record in the booted game, where a stone that nobody stops has to kill the player.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BossMagma.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

constexpr char kMagma[] = R"("ID": 160, "type": "BossMagma", "model": "BossMagma", "attackAnim": {"param1": "3"})";

// Gives false while the boss has no state at all, so it can be polled from RunUntil at any time.
template <class State>
bool IsIn(const Ref<AIBase>& boss) {
    return boss->GetAIState() && boss->GetAIState().Is<State>();
}

/// The magma boss on open ground, struck part by part.
class MagmaBoss : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        Events::Event_BossHurt.Register({ear, [this] { ++bossHurts; }});
    }

    void Strike(const Ref<AIBase>& boss, std::string_view bone) {
        boss->Hurt(nullptr, PartOf(boss, bone), New<Shot>(), {});
    }

    /// Runs until the ride's cut-scene has ended and the next phase has begun.
    static void RideOut(const Ref<AIBase>& boss) {
        // The result of RunUntil is dropped, so a ride that outlasts 12 seconds shows up in the
        // caller's next IsIn check.
        RunUntil([&] { return !IsIn<TramcarState>(boss); }, 12);
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
    int bossHurts = 0;
};

TEST_F(MagmaBoss, ThreeRidesAndAnArmShotInTheStonesMomentBringHimToTheKnife) {
    const Ref<AIBase> boss = Spawn(kMagma);
    ASSERT_TRUE(boss.Is<BossMagma>());
    EXPECT_EQ(boss->hp, 3) << "his hit points are the record's";
    ASSERT_TRUE(IsIn<SummonMonsterState>(boss));

    Strike(boss, "Head");
    Strike(boss, "Chest");
    EXPECT_EQ(boss->hp, 3) << "outside the ride a head shot does nothing";
    // Two hits but one key: the head shot is not even reported as blocked.
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"})) << "and only a body shot is blocked";

    // With nobody to call, he does not wait for ever.
    ASSERT_TRUE(RunUntil([&] { return IsIn<TramcarState>(boss); }, 8));
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 2);
    EXPECT_EQ(bossHurts, 1);
    Strike(boss, "UpperArmL");
    // An arm shot during the ride costs him nothing.
    EXPECT_EQ(boss->hp, 2);
    RideOut(boss);
    ASSERT_TRUE(IsIn<SummonMonsterState>(boss)) << "two points left: he calls again";

    ASSERT_TRUE(RunUntil([&] { return IsIn<TramcarState>(boss); }, 8));
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 1);
    RideOut(boss);
    ASSERT_TRUE(IsIn<StoneAttackState>(boss)) << "one point left: the stone";

    const Ref<BossMagma> magma = boss.As<BossMagma>();
    Strike(boss, "UpperArmR");
    EXPECT_TRUE(IsIn<StoneAttackState>(boss)) << "an arm shot before the stone is up is only blocked";
    // liftStone marks the moment in which an arm shot works. The same kind of hit a few lines
    // above came too early and left the state as it was.
    ASSERT_TRUE(RunUntil([&] { return magma->liftStone; }, 5));
    EXPECT_TRUE(magma->Mark(BossMagma::kStoneMark)->IsActiveSelf());
    Strike(boss, "ForearmR");
    EXPECT_FALSE(magma->liftStone);
    EXPECT_FALSE(IsIn<StoneAttackState>(boss)) << "stunned";
    EXPECT_FALSE(magma->Mark(BossMagma::kStoneMark)->IsActiveSelf());

    // The stun leads back to a ride, the phase in which a head shot can take the last point: 1 - 1
    // = 0.
    ASSERT_TRUE(RunUntil([&] { return IsIn<TramcarState>(boss); }, 5));
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 0);
    EXPECT_TRUE(IsIn<QTEState>(boss));
    EXPECT_FALSE(boss->isDead) << "the knife finishes him, not the common death";
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 0) << "hits on the beaten boss are ignored";
}

TEST_F(MagmaBoss, ARideWithoutAHeadShotLeavesHimWaitingAtTheSamePoints) {
    const Ref<AIBase> boss = Spawn(kMagma);
    ASSERT_TRUE(RunUntil([&] { return IsIn<TramcarState>(boss); }, 8));
    // With no head shot, 11 seconds change neither his state nor his 3 points.
    RunSeconds(11);
    EXPECT_TRUE(IsIn<TramcarState>(boss));
    EXPECT_EQ(boss->hp, 3);
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 2) << "head shots still count after the ride";
}

/// The booted game, with the player on the quay.
class MagmaBossAgainstThePlayer : public support::ArcherTest {
protected:
    Ref<AIBase> SpawnMagma() {
        const auto row =
            FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + kMagma + R"(, "createPoint": "0_0_12"})"));
        row->UID = 1;
        const Ref<AIBase> boss = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(boss);
        boss->LoadView();
        RunUntil([&] { return boss->HasCtrls(); }, 1);
        return boss;
    }
};

TEST_F(MagmaBossAgainstThePlayer, AStoneThatIsNotStoppedKillsThePlayer) {
    Arm(kBow);
    const Ref<AIBase> boss = SpawnMagma();
    // Lowering both keeps them equal, so the jump from 3 to 1 leaves no difference between the two
    // values.
    boss->hp = boss->preHP = 1;
    ASSERT_TRUE(RunUntil([&] { return IsIn<TramcarState>(boss); }, 8));
    RunUntil([&] { return IsIn<StoneAttackState>(boss); }, 12);
    ASSERT_TRUE(IsIn<StoneAttackState>(boss));
    // died turns true when the event names this boss as the killer, which role->isDead alone would
    // not tell.
    bool died = false;
    const Ref<Object> ear = New<Object>();
    Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = killer == boss; }});
    EXPECT_TRUE(RunUntil([&] { return died; }, 15));
    EXPECT_TRUE(role->isDead);
}

}  // namespace
}  // namespace game
