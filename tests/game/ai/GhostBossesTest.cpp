/*
 * Checks the shielded ghost soldiers and their mounted general in one entered battle, where tests
 * find each by UID and strike a named bone. A soldier's shield takes the first arrow and protects
 * him until HasShield falls; the general's breastplate turns arrows away, while a wound makes him
 * vanish and return. Recorded events, hit points and the active behaviour tree show the results,
 * so the waits have to outlast the breaking, the vanishing and the return.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/GhostSoldiers.h"
#include "game/ai/bosses/Yinbing_general.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

class GhostBosses : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        // Only the number of wounds matters here, so the listener takes none of the event's
        // arguments.
        Events::Event_BossHurt.Register({ear, [this] { ++bossHurts; }});
    }

    // Reads through the tree info without a check, so a caller must know that the actor still has
    // his controllers and a tree.
    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtInfo->BtName; }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
    int bossHurts = 0;
};

TEST_F(GhostBosses, TheFirstArrowOnAShieldBreaksItAndTheNextHurts) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGhosts));
    const Ref<GhostSoldiers> shielded = WithUID<GhostSoldiers>(62), bare = WithUID<GhostSoldiers>(63);
    ASSERT_TRUE(shielded && bare);
    EXPECT_TRUE(shielded->HasShield);
    EXPECT_TRUE(shielded->shield);
    EXPECT_FALSE(bare->HasShield || bare->shield);
    EXPECT_FALSE(shielded->PreChangeHp(HitMaterial::Armor, nullptr));

    const float whole = shielded->hp;
    Strike(shielded, "dghost_dun");
    EXPECT_EQ(shielded->hp, whole) << "the shield breaks instead";
    EXPECT_FALSE(shielded->shield->IsActiveSelf());
    EXPECT_TRUE(shielded->shieldEff->IsActiveSelf());
    Shot("boss-ghost-shield-breaks");
    // The shield is hidden at once, but HasShield falls a little later. The next arrow has to wait
    // for that, or it would meet a guard that still counts.
    ASSERT_TRUE(RunUntil([&] { return !shielded->HasShield; }, 2));
    Strike(shielded, "Chest");
    EXPECT_TRUE(shielded->isDead);
    RunSeconds(0.5f);
    Shot("boss-ghost-vanishes");
    EXPECT_TRUE(shielded->view()->FindDescendant("YB_DieXiaoSan")->IsActiveSelf());
    RunSeconds(5);
    // The soldier object is still held by the test; what has gone is his view.
    EXPECT_FALSE(shielded->aiView) << "gone after a few seconds";
}

TEST_F(GhostBosses, OnceTheShieldHasBrokenTheArmourLetsArrowsThroughThoughNoShotThereIsForeseenToKill) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGhosts));
    const Ref<GhostSoldiers> shielded = WithUID<GhostSoldiers>(62);
    ASSERT_TRUE(shielded);
    Strike(shielded, "dghost_dun");
    ASSERT_TRUE(RunUntil([&] { return !shielded->HasShield; }, 2));

    // The kill prediction reads the price, which the guard turns away.
    EXPECT_TRUE(HitPipeline::Priced({.victim = shielded, .material = HitMaterial::Armor}).stopped);
    EXPECT_FALSE(shielded->PreChangeHp(HitMaterial::Armor, nullptr));
    // The same query for the body isn't stopped, so the refusal above belongs to the armour and
    // not to the soldier as a whole.
    EXPECT_FALSE(HitPipeline::Priced({.victim = shielded, .material = HitMaterial::Body}).stopped);
    const float whole = shielded->hp;
    // A real strike takes another way than the two queries above: they refuse the armour, yet the
    // arrow that lands there costs him hit points.
    Strike(shielded, "dghost_dun");
    EXPECT_LT(shielded->hp, whole) << "a landing arrow on the armour hurts him now";
}

// One wound takes one point and puts him in the idle tree without movement. By 1.1 seconds he
// stands kBeside units from spawnPos, and by 3.1 he is back in the melee tree and moving.
TEST_F(GhostBosses, TheGeneralsArmourTurnsArrowsAwayAndEachWoundSendsHimBackBesideHisStart) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGhosts));
    const Ref<Yinbing_general> general = WithUID<Yinbing_general>(61);
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->bossHP) << "his bar shows";
    EXPECT_TRUE(general->IsMove());
    const float whole = general->hp;
    Strike(general, "Breastplate");
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"}));
    EXPECT_EQ(general->hp, whole);

    Shot("boss-general-rides");
    Strike(general, "Head");
    EXPECT_EQ(general->hp, whole - 1);
    EXPECT_EQ(bossHurts, 1);
    EXPECT_EQ(TreeOf(general), BehaviorName::Model_Idle);
    EXPECT_FALSE(general->IsMove());
    RunSeconds(1.1f);
    EXPECT_NEAR(Distance(general->view()->Position(), general->spawnPos), Yinbing_general::kBeside, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(TreeOf(general), BehaviorName::Model_Special_Melee_Attack);
    EXPECT_TRUE(general->IsMove());
}

TEST_F(GhostBosses, AGeneralKilledAsHeVanishesStaysDeadWithNoTree) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGhosts));
    const Ref<Yinbing_general> general = WithUID<Yinbing_general>(61);
    // This wound starts his vanishing. The strikes that follow run no frames between them in this
    // test, so he dies before the return has taken place.
    Strike(general, "Head");
    while (!general->isDead) Strike(general, "Head");
    const Vec3 fell = general->view()->Position();
    // Longer than the 3.1 seconds in which a living general is back and fighting, so a return
    // still pending would have happened by now.
    RunSeconds(3.5f);
    // The body's view may be gone by this time; the place where he fell then stands in for it and
    // the distance is zero.
    EXPECT_LT(Distance(general->view() ? general->view()->Position() : fell, fell), 0.01f)
        << "no return moves the body";
    // The order of the conditions matters: controllers first, then the tree info, and only then
    // TreeOf, which reads through both. A dead general without either passes.
    EXPECT_FALSE(general->HasCtrls() && general->AiCtrl->BehavCtrl->BtInfo &&
                 TreeOf(general) == BehaviorName::Model_Special_Melee_Attack);
}

TEST_F(GhostBosses, TheGeneralCutsDownAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kGhosts));
    const Ref<Yinbing_general> general = WithUID<Yinbing_general>(61);
    EXPECT_TRUE(KilledBy(general, 60));
}

}  // namespace
}  // namespace game
