/*
 * Checks a boss guarded by a separate shield object in the scene, and the death clips of another
 * boss. Arrows at the guarded boss and hits on the shield take different paths: Strike goes
 * through Hurt, which changes nothing while the shield stands, and Break goes through the shield's
 * trigger handler. The fixture logs releases and value changes in one list, so the tests can check
 * their order as well as their values.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BOSS_Faraday.h"
#include "game/ai/bosses/Boss_Bishop.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Dart : Object, IArrow {};

class ShieldedBosses : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        // Adding 100 tells a release from a change in the shared list: 103 is a release at 3,
        // while 2 is a change to 2.
        Events::Event_ShieldRelease.Register({ear, [this](auto&&, float value) { shield.Add(100 + value); }});
        Events::Event_ShieldValueChange.Register({ear, [this](auto&&, float value) { shield.Add(value); }});
    }

    static void Strike(const Ref<AIBase>& boss, bool twice = false) {
        const Ref<Dart> arrow = New<Dart>();
        arrow->isDouble = twice;
        boss->Hurt(nullptr, PartOf(boss, "Chest"), arrow, {});
    }
    /// Three arrows into the shield.
    static void Break(const Ref<FaradayShield>& wall) {
        const Ref<Collider> stone = Entity::Create("Stone")->AddComponent<SphereCollider>();
        // The trigger handler is called directly, so no arrow has to fly and no physics step is
        // needed. Three calls take the strength from 3 to 0.
        for (int i = 0; i < 3; ++i) wall->OnTriggerEnter(stone);
    }

    Ref<Object> ear = New<Object>();
    /// Releases as 100 and more.
    List<float> shield;
};

TEST_F(ShieldedBosses, TheSummonersShieldHoldsThreeArrowsAndRisesOnceMoreAtOnePoint) {
    // The shield goes into the scene before the boss, and its release at 3 is already logged when
    // Spawn has returned.
    Instantiate(Assets::Load<Entity>("Props/FaradayShield"));
    const Ref<BOSS_Faraday> boss =
        Spawn(R"("ID": 178, "type": "BOSS_Faraday", "model": "Faraday", "attackAnim": {"param1": "1", "param2": "2"})")
            .As<BOSS_Faraday>();
    ASSERT_TRUE(boss);
    const Ref<FaradayShield> wall = boss->SceneShield();
    ASSERT_TRUE(wall);
    EXPECT_EQ(shield, (List<float>{103}));
    EXPECT_EQ(boss->hp, 4);

    Strike(boss);
    EXPECT_EQ(boss->hp, 4) << "the shield holds";
    Break(wall);
    EXPECT_EQ(shield, (List<float>{103, 2, 1, 0}));
    EXPECT_FALSE(wall->entity->Get<Collider>()->IsEnabled());

    // With the shield down a strike costs one point, so three of them go 4, 3, 2, 1, and the last
    // one meets the condition for the second rise.
    Strike(boss);
    Strike(boss);
    EXPECT_EQ(boss->hp, 2);
    Strike(boss);
    EXPECT_EQ(boss->hp, 1);
    EXPECT_EQ(shield.Last(), 103) << "at exactly one point the shield rises again";
    EXPECT_GT(wall->entity->Position().y, 1) << "and drops into place";
    RunSeconds(3.2f);
    EXPECT_LT(wall->entity->Position().y, 0.01f);
    Strike(boss);
    EXPECT_EQ(boss->hp, 1);

    Events::Event_GameRestart.Dispatch();
    EXPECT_EQ(wall->Strength(), 3) << "a restart moves and shows the shield, and leaves its strength";
    Break(wall);
    Strike(boss);
    EXPECT_TRUE(boss->isDead);
}

TEST_F(ShieldedBosses, HitPointsThatSkipTheLastOneRaiseNoShield) {
    Instantiate(Assets::Load<Entity>("Props/FaradayShield"));
    const Ref<BOSS_Faraday> boss = Spawn(R"("ID": 178, "type": "BOSS_Faraday", "model": "Faraday")").As<BOSS_Faraday>();
    Break(boss->SceneShield());
    // From 1.5 a strike leaves 0.5 and the next one kills, so the value passes 1 without equalling
    // it. The three health fields are set alike to keep them in agreement.
    boss->hp = boss->preHP = boss->currentHp = 1.5f;
    const int told = shield.Count();
    Strike(boss);
    EXPECT_EQ(boss->hp, 0.5f);
    Strike(boss);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(shield.Count(), told);
}

TEST_F(ShieldedBosses, TheBishopFallsFromTheSkyOrWhereHeLies) {
    for (const BossState state : {BossState::fly, BossState::lie}) {
        const Ref<AIBoss> bishop =
            Spawn(R"("ID": 179, "type": "BOSS_Bishop", "model": "Bishop", "createPoint": "2_0_18")").As<AIBoss>();
        ASSERT_TRUE(bishop.Is<Boss_Bishop>());
        // The state is forced just before the fatal hit, since the death clip is chosen from it.
        bishop->bossState = state;
        bishop->hp = bishop->preHP = bishop->currentHp = 1;
        bishop->Hurt(1);
        ASSERT_TRUE(bishop->isDead);
        EXPECT_EQ(bishop->AiCtrl->AnimCtrl->IsPlayingAnimFullName,
                  state == BossState::fly ? "Base.Die.Bishop_SkyDie" : "Base.Die.Bishop_Die");
    }
}

}  // namespace
}  // namespace game
