// A kind of battle that no actor knows of changes what the actors do by its answers alone.

#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/skirmish/Skirmish.h"
#include "game/core/BattleStatic.h"
#include "game/player/PlayerBattle.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Content.h"
#include "support/Enemies.h"

namespace game {
namespace {

using Kinds = support::EnemyStage;

// Only counts the arrows handed back, so a test can tell a returned arrow from one left where it
// struck.
struct Quiver : Object, IArrowContainer {
    int returned = 0;
    void ReturnArrow(const Ref<IArrow>&) override { ++returned; }
    void RemoveAllArrow() override {}
};

/// How many of the quiver's arrows come back within two seconds of lodging in the ground.
int ReturnedAfterLodging() {
    const Ref<Quiver> quiver = New<Quiver>();
    const Ref<ArrowBase> arrow = support::Build("{ArrowBase: ~, Rigidbody: {useGravity: false}}")->Get<ArrowBase>();
    arrow->Container = quiver;
    arrow->Insert({0, 0, 5}, Entity::Create("Ground"), nullptr, false);
    // The return is not immediate, so game time has to pass before the count means anything.
    support::RunSeconds(2);
    return quiver->returned;
}

TEST_F(Kinds, OutsideABattleTheRulesAreHarmless) {
    const Ref<AIBase> soldier = Spawn();
    // With no battle running the soldier has 1 hp and a body hit does 1 damage, so a single hit is
    // enough.
    EXPECT_EQ(soldier->hp, 1);
    EXPECT_EQ(soldier->GetPartDamage(HitMaterial::Body), 1);
    EXPECT_FALSE(Battlefield::CurrentMission());
    EXPECT_FALSE(Battlefield::IsLastArrow());
    EXPECT_FALSE(PlayerBattle::HasResult());
    EXPECT_FALSE(PlayerBattle::GetLastArrow());
    EXPECT_EQ(ReturnedAfterLodging(), 0);
}

TEST_F(Kinds, ANewKindOfBattleAnswersForTheActors) {
    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->EnterBattle();
    EXPECT_EQ(BattleController::Instance().CurrentBattleType, BattleType::GVE);
    // Compares addresses: entering must make this very object the running battle, not just one of
    // the same type.
    EXPECT_EQ(&RunningBattle(), skirmish.Get());

    const Ref<AIBase> soldier = Spawn();
    // The skirmish triples the hp of the soldier's own table row, so 20 there would give 60 here.
    EXPECT_EQ(soldier->hp, soldier->AiInfo->hp * 3);
    EXPECT_LT(soldier->GetPartDamage(HitMaterial::Body), 1);
    EXPECT_FALSE(Battlefield::CurrentMission());
    EXPECT_EQ(ReturnedAfterLodging(), 1);

    // Set on the skirmish alone; PlayerBattle has to learn of it by asking the running battle.
    skirmish->IsResult = true;
    EXPECT_TRUE(PlayerBattle::HasResult());
}

TEST_F(Kinds, EveryRestartEndsTheAttemptBeforeTheKindBeginsItsOwn) {
    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->EnterBattle();
    Skirmish::flaresFired = 3;
    // Entering may already have counted an attempt, so the restart is measured against this number
    // and not against zero.
    const int entered = skirmish->attempts;
    skirmish->Restart();
    EXPECT_EQ(skirmish->attempts, entered + 1);
    // The 3 flares belonged to the attempt that ended, so the new one has to start from none.
    EXPECT_EQ(Skirmish::flaresFired, 0);
}

}  // namespace
}  // namespace game
