/*
 * Checks two monster bosses: a gargoyle that sleeps until it is disturbed, and a monster that
 * splits into smaller copies when killed. The gargoyle is first spawned alone and struck through
 * Hurt with a bare arrow object, which separates its waking, its blocked body hits and its head
 * damage from any real fight. The remaining tests enter a battle node that holds both bosses and
 * find them by UID. Most checks depend on time having run between strikes, since taking off,
 * switching to the fighting tree and splitting happen some while after the hit that causes them.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/Gargoyle.h"
#include "game/ai/bosses/Satan.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

// The createPoint is written x_y_z, so the gargoyle perches 30 units along z. Nearness also wakes
// it, and from there an arrow has to do so.
constexpr char kGargoyle[] = R"("ID": 196, "type": "Gargoyle", "model": "Gargoyle", "defaultBTParams": "8",
                               "bronAnim": {"param1": "0"}, "createPoint": "0_0_30")";

/// The gargoyle on open ground, far from the player.
class GargoyleAlone : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
    }

    void Strike(const Ref<AIBase>& gargoyle, std::string_view bone) {
        gargoyle->Hurt(nullptr, PartOf(gargoyle, bone), New<Shot>(), {});
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
};

TEST_F(GargoyleAlone, AnArrowWakesItAndThenOnlyHeadShotsHurt) {
    const Ref<Gargoyle> gargoyle = Spawn(kGargoyle).As<Gargoyle>();
    ASSERT_TRUE(gargoyle);
    EXPECT_FALSE(gargoyle->active);
    EXPECT_FALSE(gargoyle->aiView->needHideObj[0]->IsActiveSelf());
    EXPECT_FALSE(gargoyle->PreChangeHp(HitMaterial::Head, nullptr)) << "asleep, an arrow only wakes it";

    // The row sets no hp, so later checks compare with this value rather than with a fixed number.
    const float whole = gargoyle->hp;
    Strike(gargoyle, "Head");
    EXPECT_TRUE(gargoyle->active);
    EXPECT_TRUE(gargoyle->aiView->needHideObj[0]->IsActiveSelf()) << "its eyes light";
    EXPECT_EQ(gargoyle->hp, whole);

    Strike(gargoyle, "Chest");
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"}));
    EXPECT_EQ(gargoyle->hp, whole);
    ASSERT_TRUE(RunUntil(
        [&] { return gargoyle->AiCtrl->AnimCtrl->IsPlayingAnimFullName == "Base.Move.C11_NPC_Gargoyle_qifei"; }, 1.5f))
        << "it takes off a second after waking";
    // The take-off clip has just begun; the fighting tree is expected once this further time has
    // run.
    RunSeconds(2.2f);
    EXPECT_EQ(gargoyle->AiCtrl->BehavCtrl->BtInfo->BtName, BehaviorName::Model_Special_Melee_Attack);
    Strike(gargoyle, "Head");
    EXPECT_EQ(gargoyle->hp, whole - 1);
}

TEST_F(GargoyleAlone, OneKilledBeforeItFightsNeverTakesItsFightingTree) {
    const Ref<Gargoyle> gargoyle = Spawn(kGargoyle).As<Gargoyle>();
    // The first hit wakes it without costing hp, so the killing starts with the loop. The loop
    // also stops at zero hp, and the assertion after it then demands a real death.
    Strike(gargoyle, "Head");
    while (!gargoyle->isDead && gargoyle->hp > 0) Strike(gargoyle, "Head");
    ASSERT_TRUE(gargoyle->isDead);
    // Longer than the other test needs to reach the fighting tree, which is at most 1.5 + 2.2 =
    // 3.7 seconds after waking.
    RunSeconds(4);
    // A dead gargoyle may have lost its controllers. The tree is then null, which satisfies the
    // check as well.
    const Ref<BehaviorInfo> tree = gargoyle->HasCtrls() ? gargoyle->AiCtrl->BehavCtrl->BtInfo : nullptr;
    EXPECT_FALSE(tree && tree->BtName == BehaviorName::Model_Special_Melee_Attack);
}

class MonsterBosses : public BossArena {};

TEST_F(MonsterBosses, TheSplittingMonsterTakesSevenKillsEachSmallerThanTheLast) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kMonsters));
    const Ref<Satan> first = WithUID<Satan>(51);
    ASSERT_TRUE(first);
    int deaths = 0;
    const Ref<Object> ear = New<Object>();
    Events::Event_AiDead.Register(
        {ear, [&](const Ref<AIBase>& dead, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
             // The node holds other actors too, so deaths are counted for the splitting monster
             // alone.
             if (dead.Is<Satan>()) ++deaths;
         }});
    Shot("boss-satan-whole");
    Strike(first, "Chest");
    EXPECT_TRUE(first->isDead);
    RunSeconds(0.5f);
    Shot("boss-satan-split");
    for (int generation = 1; generation <= 2; ++generation) {
        SCOPED_TRACE(generation);
        List<Ref<AIBase>> copies = BattleCtrl<BattleAICtrl>()->GetAiList();
        copies.RemoveIf([](const Ref<AIBase>& ai) { return !ai.Is<Satan>() || ai->isDead || !ai->aiView; });
        // Generation 1 gives 2 copies with splitNum 1 at half size; generation 2 gives 4 copies
        // with splitNum 0 at a quarter.
        ASSERT_EQ(copies.Count(), 2 * generation);
        for (const Ref<AIBase>& copy : copies) {
            EXPECT_EQ(copy.As<Satan>()->splitNum, 2 - generation);
            EXPECT_NEAR(copy->view()->LocalScale().x, 1.0f / float(1 << generation), 0.001f);
            Strike(copy, "Chest");
        }
        RunSeconds(0.5f);
    }
    RunSeconds(3);
    // 1 + 2 + 4 = 7. The three seconds before this give copies with splitNum 0 time to split
    // again, which would show as live ones below.
    EXPECT_EQ(deaths, 7);
    EXPECT_FALSE(BattleCtrl<BattleAICtrl>()->GetAiList().Any(
        [](const Ref<AIBase>& ai) { return ai.Is<Satan>() && !ai->isDead; }));
}

TEST_F(MonsterBosses, TheGargoyleWakesAsThePlayerComesNearAndKillsHimIfHeDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kMonsters));
    const Ref<Gargoyle> gargoyle = WithUID<Gargoyle>(52);
    WithUID(51)->BeDead();
    RunSeconds(1);
    Shot("boss-gargoyle-perched");
    EXPECT_FALSE(gargoyle->active);
    // The gargoyle is brought to the player, 4 units off along both x and z, or about 5.7 over the
    // ground. No arrow is loosed, so nearness is what wakes it.
    gargoyle->view()->SetPosition(Stage::PlayerView()->Position() + Vec3(4, -2.4f, 4));
    ASSERT_TRUE(RunUntil([&] { return gargoyle->active; }, 1));
    RunSeconds(1.2f);
    Shot("boss-gargoyle-takes-off");
    EXPECT_TRUE(KilledBy(gargoyle, 60));
}

}  // namespace
}  // namespace game
