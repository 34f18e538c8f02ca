/*
 * Puts bosses and elites on open ground, strikes chosen body parts with arrows or skills, and
 * checks hit points, tips, guards and events. Make spawns an enemy and starts its tree if its row
 * names one; Strike, Aimed and direct calls to Hurt then deliver the hits. Listeners set up before
 * the enemy is made collect tips, health bar values and weak moments, and the tests compare these
 * lists in order, so an unexpected extra report fails as well. The titan's arms are struck through
 * their trigger instead. Timed phases are reached by running frames between the hits.
 */
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/bosses/Agent.h"
#include "game/ai/bosses/AiSangDuo.h"
#include "game/ai/bosses/BigGuy.h"
#include "game/ai/bosses/Boss_Revival_1.h"
#include "game/ai/bosses/Captain.h"
#include "game/ai/bosses/ExoskeletonGuard.h"
#include "game/ai/bosses/ExoskeletonSoldier.h"
#include "game/ai/bosses/GodToDie.h"
#include "game/ai/bosses/JiaTeLinValdu.h"
#include "game/ai/bosses/Maunder.h"
#include "game/ai/bosses/Mechanic.h"
#include "game/ai/bosses/MercLeader.h"
#include "game/ai/bosses/ShaShengWan.h"
#include "game/ai/bosses/SuoLuoMen.h"
#include "game/ai/bosses/Titan.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/throwing/Grenade.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// An arrow with a body, so that hiding it shows.
class BodyArrow : public Component, public IArrow {};

/// The later roster's elites and bosses on open ground, struck part by part.
class LaterRoster : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
        // Keeps just the fourth argument, the hit points left after the wound, so a boss going
        // from 3 to 0 one by one leaves {2, 1, 0}.
        Events::Event_BossHurt.Register({ear, [this](auto&&, auto&&, auto&&, float left) { bar.Add(left); }});
        Events::Event_AIWeak.Register({ear, [this](const Ref<AIBase>&) { ++weak; }});
    }
    void TearDown() override {
        for (const Ref<Entity>& each : bodies) each->DestroyNow();
    }

    /// A kind of the roster with its row of `BotProperty` and its look.
    template <class T>
    Ref<T> Make(int id, const std::string& kind, const std::string& model, const std::string& more = "") {
        // The extra fields are pasted straight after createPoint, so they must begin with a comma,
        // as in , "defaultBT": "Valdu2_Captain". Without it the row is not valid JSON.
        const Ref<AIBase> boss = Spawn(R"("ID": )" + std::to_string(id) + R"(, "type": ")" + kind + R"(", "model": ")" +
                                       model + R"(", "createPoint": "0_0_12")" + more);
        // Outside a battle the record's tree waits for the fight to start.
        if (const BehaviorName tree = boss->AiInfo->behaviorID; tree != BehaviorName::None) {
            // The second that follows lets the tree get under way before the test lands its first
            // hit.
            boss->AiCtrl->BehavCtrl->SwitchBT(tree);
            RunSeconds(1);
        }
        return boss.As<T>();
    }

    // Each body joins the list in the order of its making, so bodies[0] is the first arrow of a
    // test that has made nothing else before; the swordsman's test relies on this.
    Ref<BodyArrow> Arrow() {
        const Ref<Entity> body = Entity::Create("Arrow");
        bodies.Add(body);
        return body->AddComponent<BodyArrow>();
    }

    /// A player's arrow with the collider that a trigger meets.
    Ref<ArrowBase> RealArrow() {
        const Ref<Entity> body = Entity::Create("Arrow");
        bodies.Add(body);
        body->AddComponent<SphereCollider>();
        return body->AddComponent<ArrowBase>();
    }

    // Passed to Hurt in the place of an arrow, to check how a boss answers the player's skills.
    // Most bosses here turn it away with the tip IMMUNE, while the exoskeleton soldier is hurt by
    // it.
    Ref<ThrowableItem_Grenade> Skill() {
        const Ref<Entity> body = New<Entity>();
        bodies.Add(body);
        return body->AddComponent<ThrowableItem_Grenade>();
    }

    /// An arrow that the player aimed at the part: the shot was foreseen as it left the bow.
    void Aimed(const Ref<AIBase>& boss, std::string_view bone) {
        const Ref<HumanParticalBase> part = PartOf(boss, bone);
        // The forecast has to come before the hit: the bomb boss and the swordsman hide an arrow
        // that arrives without one and take no harm from it.
        boss->PreChangeHp(part->hitMaterial, nullptr);
        boss->Hurt(nullptr, part, Arrow(), {});
    }

    // A hit without a forecast, for bosses whose answer does not depend on one. Each call uses a
    // new arrow, so a hidden arrow is not struck with again.
    void Strike(const Ref<AIBase>& boss, std::string_view bone) {
        boss->Hurt(nullptr, PartOf(boss, bone), Arrow(), {});
    }

    static bool Guarded(const Ref<AIBase>& boss) { return boss->AiCtrl->FightingCtrl->IsDefined; }

    // Owner of the listeners, both those of SetUp and those that single tests add.
    Ref<Object> ear = New<Object>();
    // Keys of the tips shown for blocked arrows, oldest first.
    List<std::string> tips;
    List<float> bar;
    int weak = 0;
    List<Ref<Entity>> bodies;
};

// The Titan

class TitanFight : public LaterRoster {
protected:
    void SetUp() override {
        LaterRoster::SetUp();
        titan = Make<Titan>(220, "Titan", "Titan");
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the titan without checking it again.
        ASSERT_TRUE(titan);
    }

    // Calls the arm's trigger handler directly, without waiting for physics to bring the two
    // together. It needs an arrow with a collider, since the collider is all that the handler
    // receives.
    void HitArm(TitanArmType type) {
        const Ref<ArrowBase> arrow = RealArrow();
        titan->GetArm(type).As<ITriggerListener>()->OnTriggerEnter(arrow->entity->Get<Collider>());
    }

    Ref<Titan> titan;
};

TEST_F(TitanFight, ItsFourArmsStartWithItsViewAndItsCoreIsShut) {
    EXPECT_EQ(Titan::Current.Lock(), titan);
    EXPECT_EQ(titan->GetAliveArmCount(), 4) << "the arms join as its view starts, after its constructor";
    for (const TitanArmType type : {TitanArmType::Arm1, TitanArmType::Arm2, TitanArmType::Arm3, TitanArmType::Arm4})
        EXPECT_TRUE(titan->GetArm(type)) << ToString(type);
    EXPECT_TRUE(titan->GetArm(TitanArmType::Arm1).Is<TitanShieldArm>());
    EXPECT_TRUE(titan->GetArm(TitanArmType::Arm2).Is<TitanInterferenceArm>());
    EXPECT_TRUE(titan->GetArm(TitanArmType::Arm3).Is<TitanAttackArm>());
    EXPECT_EQ(titan->hp, 4);

    // The core is still shut, so neither hit costs anything, but the answers differ: an arrow gets
    // its own tip and a skill gets IMMUNE.
    Strike(titan, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway14"})) << "the shut core turns arrows away";
    EXPECT_EQ(titan->hp, 4);
    titan->Hurt(nullptr, PartOf(titan, "Chest"), Skill(), {});
    EXPECT_EQ(tips.Last(), "IMMUNE");
}

TEST_F(TitanFight, TheShieldSwallowsOneHitAnywhereAndTheNextLandsAsUsual) {
    const Ref<TitanArmBase> shield = titan->GetArm(TitanArmType::Arm1);
    shield->DoAction(titan);
    RunSeconds(1.2f);
    ASSERT_TRUE(titan->HasSharedShield());
    // With the core open, an arrow at the chest would cost a hit point, so the hit points that
    // stay at 4 can be put down to the shield alone.
    titan->SetCoreVulnerable(true);
    const Ref<BodyArrow> swallowed = Arrow();
    titan->Hurt(nullptr, PartOf(titan, "Chest"), swallowed, {});
    EXPECT_EQ(titan->hp, 4) << "the shield took it";
    EXPECT_TRUE(tips.IsEmpty());
    EXPECT_FALSE(titan->HasSharedShield()) << "one shield, one hit";
    Strike(titan, "Chest");
    EXPECT_EQ(titan->hp, 3);
    // The swallowed arrow reported nothing to the bar; its one entry is the 3 left by the second
    // arrow.
    EXPECT_EQ(bar, (List<float>{3}));
    EXPECT_FALSE(titan->IsCoreOpen()) << "a wound shuts the core";

    shield->DoAction(titan);
    RunSeconds(1.2f);
    ASSERT_TRUE(titan->HasSharedShield());
    // This hit uses up the second shield, so the two that follow reach Arm1 itself and break it.
    HitArm(TitanArmType::Arm3);
    EXPECT_EQ(titan->GetArm(TitanArmType::Arm3)->curHurtCount(), 0) << "an arrow at an arm is swallowed too";
    HitArm(TitanArmType::Arm1);
    HitArm(TitanArmType::Arm1);
    EXPECT_TRUE(shield->isBroken());
    shield->DoAction(titan);
    // More than twice the 1.2 seconds that were enough for the earlier shields, so a shield that
    // is merely late cannot pass for one that never comes.
    RunSeconds(2.5f);
    EXPECT_FALSE(titan->HasSharedShield()) << "a broken arm raises nothing";
}

TEST_F(TitanFight, AnArmIsImmuneToAnythingButAPlayersArrow) {
    const Ref<TitanArmBase> arm = titan->GetArm(TitanArmType::Arm2);
    const Ref<Entity> stone = Entity::Create("Stone");
    bodies.Add(stone);
    const Ref<Collider> touching = stone->AddComponent<SphereCollider>();
    arm.As<ITriggerListener>()->OnTriggerEnter(touching);
    EXPECT_EQ(tips, (List<std::string>{"IMMUNE"})) << "a collider of no skill";
    // The handler gets a collider, so the skill's own entity is given one for the arm to find the
    // skill through it.
    arm.As<ITriggerListener>()->OnTriggerEnter(Skill()->entity->AddComponent<SphereCollider>());
    EXPECT_EQ(tips, (List<std::string>{"IMMUNE", "IMMUNE"})) << "a skill's object";
    EXPECT_EQ(arm->curHurtCount(), 0);
    HitArm(TitanArmType::Arm2);
    EXPECT_EQ(arm->curHurtCount(), 1) << "an arrow hurts it";
    EXPECT_EQ(tips.Count(), 2);
}

TEST_F(TitanFight, AGunArmKillsAtTheEndOfItsLoopUnlessAnArrowStopsIt) {
    const Ref<TitanAttackArm> gun = titan->GetArm(TitanArmType::Arm3).As<TitanAttackArm>();
    gun->DoAction(titan);
    // Long enough for the arm to get past its start and into the firing loop; a hit before that
    // would not show that firing is stopped.
    RunSeconds(1.1f);
    ASSERT_TRUE(gun->IsFiring());
    HitArm(TitanArmType::Arm3);
    EXPECT_FALSE(gun->IsFiring()) << "the flinch stops the stream";
    EXPECT_EQ(gun->curHurtCount(), 1);
    // With the hit above these make three, which is what a gun arm bears; Arm1 and Arm2 break
    // after two.
    HitArm(TitanArmType::Arm3);
    HitArm(TitanArmType::Arm3);
    EXPECT_TRUE(gun->isBroken());
    EXPECT_EQ(titan->GetAliveArmCount(), 3);
    EXPECT_FALSE(gun->CanWork());
}

TEST_F(TitanFight, ItsChargeOpensTheCoreLongerTheFewerArmsWorkAndAWoundOnTheCoreBreaksIt) {
    // Two hits break the shield arm before the tree starts. Otherwise its shield could take the
    // chest hits below.
    HitArm(TitanArmType::Arm1);
    HitArm(TitanArmType::Arm1);
    ASSERT_EQ(titan->GetAliveArmCount(), 3) << "no shield to swallow the core's wounds";
    titan->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Valdu2_Titan);
    // Together with the next wait this brackets the opening: still shut at 9.5 seconds and open by
    // 10.5.
    RunSeconds(9.5f);
    EXPECT_FALSE(titan->IsCoreOpen()) << "with three arms the core stays shut for 10 s";
    ASSERT_TRUE(RunUntil([&] { return titan->IsCoreOpen(); }, 1));
    Strike(titan, "Chest");
    EXPECT_EQ(titan->hp, 3);
    EXPECT_FALSE(titan->IsCoreOpen());

    // Breaks all that is left: three hits for each gun arm and two for Arm2, which brings the
    // count from 3 to 0.
    for (int i = 0; i < 3; ++i) HitArm(TitanArmType::Arm3);
    for (int i = 0; i < 3; ++i) HitArm(TitanArmType::Arm4);
    for (int i = 0; i < 2; ++i) HitArm(TitanArmType::Arm2);
    EXPECT_EQ(titan->GetAliveArmCount(), 0);
    for (int hit = 0; hit < 3; ++hit) {
        // Each wound shuts the core again, so every strike has to wait for a new charge. The limit
        // of 9 seconds is below the 9.5 for which the core stayed shut with three arms, so a
        // charge that did not get shorter fails here.
        ASSERT_TRUE(RunUntil([&] { return titan->IsCoreOpen(); }, 9));
        Strike(titan, "Chest");
    }
    EXPECT_TRUE(titan->isDead);
    EXPECT_EQ(bar.Last(), 0);
}

TEST_F(TitanFight, ARestartMendsEveryArm) {
    // Arm4 is broken by three hits while Arm1 has one of its two, so the restart must both bring
    // back a broken arm and clear the count of a damaged one.
    for (int i = 0; i < 3; ++i) HitArm(TitanArmType::Arm4);
    HitArm(TitanArmType::Arm1);
    Events::Event_GameRestart.Dispatch();
    EXPECT_EQ(titan->GetAliveArmCount(), 4);
    EXPECT_EQ(titan->GetArm(TitanArmType::Arm1)->curHurtCount(), 0);
}

// The mechanic, the exoskeletons and the small elites

TEST_F(LaterRoster, TheMechanicsShieldFallsWithHisEighthDrone) {
    const Ref<Mechanic> mechanic = Make<Mechanic>(221, "Mechanic", "Mechanic");
    mechanic->ProduceShieldEffect();
    int broken = 0;
    Events::Event_MechanicCoreBreak.Register({ear, [&] { ++broken; }});
    // One short of the eight that bring the shield down, to show that it still turns an arrow away
    // at seven.
    for (int drone = 0; drone < 7; ++drone) Events::Event_MechanicBeHited.Dispatch();
    Strike(mechanic, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway14"}));
    EXPECT_EQ(mechanic->hp, 3);
    EXPECT_EQ(broken, 0);
    Events::Event_MechanicBeHited.Dispatch();
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(mechanic->IsShielded());
    Events::Event_MechanicBeHited.Dispatch();
    EXPECT_EQ(broken, 2) << "a ninth drone tells it again";

    mechanic->Hurt(nullptr, PartOf(mechanic, "Chest"), Skill(), {});
    EXPECT_EQ(tips.Last(), "IMMUNE");
    for (int i = 0; i < 3; ++i) Strike(mechanic, "Chest");
    EXPECT_TRUE(mechanic->isDead);
    // Three wounds from 3 hit points. Neither the shielded arrow nor the skill left an entry.
    EXPECT_EQ(bar, (List<float>{2, 1, 0}));
    EXPECT_EQ(mechanic->dieAnimName, "Mechanic_die");
}

TEST_F(LaterRoster, AHeadShotOpensTheExoskeletonGuardForHisWeakTime) {
    const Ref<ExoskeletonGuard> guard = Make<ExoskeletonGuard>(223, "ExoskeletonGuard", "ExoskeletonGuard",
                                                               R"(, "defaultBT": "Valdu2_ExoskeletonGuard")");
    Strike(guard, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway14"}));
    Strike(guard, "Head");
    EXPECT_EQ(tips.Count(), 1) << "the head opens him without a tip";
    EXPECT_EQ(guard->hp, 3) << "and without damage";
    EXPECT_EQ(weak, 1);
    EXPECT_FALSE(guard->IsArmoured());
    // The armour is open now, so the same chest shot that was turned away before takes him from 3
    // to 2.
    Strike(guard, "Chest");
    EXPECT_EQ(guard->hp, 2);
    ASSERT_TRUE(RunUntil([&] { return guard->IsArmoured(); }, 6)) << "the armour closes after his weak time";
    RunSeconds(0.5f);
    Strike(guard, "Chest");
    EXPECT_EQ(guard->hp, 2);
    // The first head shot only opens him, the chest shot takes him from 2 to 1, and the second
    // head shot lands while he is open and kills him.
    Strike(guard, "Head");
    Strike(guard, "Chest");
    Strike(guard, "Head");
    EXPECT_TRUE(guard->isDead);
}

TEST_F(LaterRoster, TheSmallElitesHaveTheirOwnHurts) {
    const Ref<ExoskeletonSoldier> soldier = Make<ExoskeletonSoldier>(224, "ExoskeletonSoldier", "ExoskeletonSoldier");
    // This form of Hurt names the damage itself: 1 given at the head takes 2.
    soldier->Hurt(1, PartOf(soldier, "Head"), Arrow());
    EXPECT_EQ(soldier->hp, 1) << "a head shot costs him double";
    soldier->Hurt(nullptr, PartOf(soldier, "Chest"), Skill(), {});
    EXPECT_TRUE(soldier->isDead) << "the player's skills hurt him";
    EXPECT_EQ(soldier->dieAnimName, "ExoskeletonSoldier_die");
    // Unlike the bosses, the soldier does not report his wounds to the boss health bar.
    EXPECT_TRUE(bar.IsEmpty());

    const Ref<BigGuy> big = Make<BigGuy>(225, "BigGuy", "BigGuy");
    Strike(big, "Chest");
    EXPECT_TRUE(big->isFirstHurt);
    Strike(big, "Chest");
    // The big guy does report: two chest hits bring him from 4 to 3 and then to 2.
    EXPECT_EQ(bar, (List<float>{3, 2}));
    big->Hurt(nullptr, PartOf(big, "Chest"), Skill(), {});
    EXPECT_EQ(tips, (List<std::string>{"IMMUNE"}));
}

// The agent and the lamp-bomb boss

TEST_F(LaterRoster, TheAgentDodgesThreeTimesAndThenEveryArrowHurts) {
    const Ref<Agent> agent = Make<Agent>(227, "Agent", "Agent");
    int dodges = 0;
    Events::Event_AgentDodge.Register({ear, [&] { ++dodges; }});
    // Each round walks through the whole cycle: ready, an arrow dodged and hidden, a second arrow
    // that neither hits nor starts another dodge, the guard down, and then the wait until he is
    // ready again.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(agent->IsReady()) << round;
        const Ref<BodyArrow> dodged = Arrow();
        agent->Hurt(nullptr, PartOf(agent, "Chest"), dodged, {});
        EXPECT_FALSE(dodged->entity->IsActive());
        const Ref<BodyArrow> during = Arrow();
        agent->Hurt(nullptr, PartOf(agent, "Chest"), during, {});
        EXPECT_TRUE(during->entity->IsActive()) << "an arrow during the dodge passes him by";
        EXPECT_EQ(dodges, round);
        ASSERT_TRUE(RunUntil([&] { return !Guarded(agent); }, 1));
        // He is struck in the first round only, from 3 to 2, so that two hit points are left for
        // the strikes after the third dodge.
        if (round == 1) {
            Strike(agent, "Chest");
            EXPECT_EQ(agent->hp, 2) << "open after a dodge";
        }
        // Outlasts the weak time. After the first two rounds he is ready again; after the third
        // the guard stays down.
        RunSeconds(2.1f);
    }
    EXPECT_FALSE(Guarded(agent)) << "after the third weak time he stays open";
    Strike(agent, "Chest");
    Strike(agent, "Chest");
    EXPECT_TRUE(agent->isDead);
    EXPECT_EQ(agent->dieAnimName, "Agent_die1");
}

TEST_F(LaterRoster, EachStruckLampCostsTheBombBossHalfHisHitPointsAndHisEndFollowsHisFall) {
    const Ref<AiSangDuo> boss = Make<AiSangDuo>(228, "AiSangDuo", "Aisangduo");
    int ends = 0;
    Events::Event_BOSSENDTIMELINE.Register({ear, [&] { ++ends; }});
    const Ref<BodyArrow> stray = Arrow();
    boss->Hurt(nullptr, PartOf(boss, "Chest"), stray, {});
    EXPECT_FALSE(stray->entity->IsActive()) << "an arrow not aimed at him is hidden";
    EXPECT_EQ(boss->hp, 4);
    // The forecast makes this arrow count, where the stray one was hidden: 4 becomes 3.
    Aimed(boss, "Chest");
    EXPECT_EQ(boss->hp, 3);
    // A lamp takes 2, half of his full 4. The first leaves 3 - 2 = 1, and the second takes more
    // than is left, which the bar shows as 0.
    Events::Event_InteractiveObject_DianDeng.Dispatch();
    EXPECT_EQ(boss->hp, 1);
    Events::Event_InteractiveObject_DianDeng.Dispatch();
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(bar, (List<float>{3, 1, 0}));
    // No end may be told by 1.5 seconds, and it must come by 3, which brackets his two-second
    // fall.
    RunSeconds(1.5f);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 1.5f)) << "after his two-second fall";
}

// The brawlers

TEST_F(LaterRoster, EverySecondHeadShotWeakensTheFirstBrawlerAndWeakHeadShotsCostDouble) {
    const Ref<Boss_Revival_1> brawler =
        Make<Boss_Revival_1>(230, "Boss_Revival_1", "Boss_Revival_1", R"(, "defaultBT": "Valdu2_Boss_Revival_1")");
    brawler->Hurt(5);
    EXPECT_EQ(brawler->hp, 6) << "a hurt that names no part does nothing";
    Strike(brawler, "Head");
    EXPECT_EQ(weak, 0);
    Strike(brawler, "Head");
    EXPECT_EQ(weak, 1);
    // The event and the weak state are waited for separately: the count has already gone up, but
    // the next hit costs double only once isWeak is set.
    ASSERT_TRUE(RunUntil([&] { return brawler->isWeak; }, 1));
    Strike(brawler, "Head");
    EXPECT_EQ(brawler->hp, 2) << "double while weak";
    EXPECT_EQ(brawler->curHeadHurt, 2) << "and not counted";
    ASSERT_TRUE(RunUntil([&] { return !brawler->isWeak; }, 6));
    // His weak time is over, so both hits cost one again: 2 to 1 at the chest and 1 to 0 at the
    // head.
    Strike(brawler, "Chest");
    Strike(brawler, "Head");
    EXPECT_TRUE(brawler->isDead);
    // The whole fight in order: two head shots, one doubled from 4 to 2, then the chest and the
    // last head shot. The hurt that names no part left no entry.
    EXPECT_EQ(bar, (List<float>{5, 4, 2, 1, 0}));
    EXPECT_TRUE(RunUntil([&] { return !brawler->aiView; }, 3)) << "his body goes after his fall";
}

// The elites who run away

TEST_F(LaterRoster, TheMaunderRunsToTheRetreatPointOfEachWoundUntouchableAndFightsOnFromTheNextAttackPoint) {
    // Two attack points and three retreat points, each written x_y_z, so "2_0_16" is the (2, 0,
    // 16) that is checked after the run.
    const Ref<Maunder> maunder = Make<Maunder>(232, "Maunder", "Maunder",
                                               R"(, "defaultBT": "Valdu2_Maunder", "attackPoint": ["0_0_12", "4_0_12"],
                         "fleePoint": ["2_0_16", "-2_0_16", "0_0_18"])");
    Strike(maunder, "Head");
    EXPECT_EQ(maunder->hp, 1) << "a head shot costs double";
    // The index moves on with the wound itself, while he still has to run to the first point. The
    // arrow that hits him on the way must not move it again, or he would skip a point.
    EXPECT_EQ(maunder->runAwayIndex, 1);
    ASSERT_TRUE(RunUntil([&] { return maunder->IsFleeing(); }, 1));
    Strike(maunder, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway15"}));
    EXPECT_EQ(maunder->hp, 1) << "untouchable while he runs";
    EXPECT_EQ(maunder->runAwayIndex, 1);
    ASSERT_TRUE(RunUntil([&] { return !maunder->IsFleeing(); }, 6));
    EXPECT_LT(Distance(maunder->view()->Position(), Vec3(2, 0, 16)), 1.5f) << "at the first retreat point";
    // He can be hurt again once he has arrived, and the chest shot takes the last of his hit
    // points.
    Strike(maunder, "Chest");
    EXPECT_TRUE(maunder->isDead);
    EXPECT_EQ(bar, (List<float>{1, 0}));
}

TEST_F(LaterRoster, TheCaptainTurnsArrowsAwayWhileHeRuns) {
    const Ref<Captain> captain =
        Make<Captain>(5, "Captain", "Captain", R"(, "defaultBT": "Valdu2_Captain", "fleePoint": ["3_0_18"])");
    int fallen = 0;
    Events::Event_OnCaptainDie.Register({ear, [&] { ++fallen; }});
    // A wound sends him running, so the next arrow meets him on the way to his one retreat point.
    Strike(captain, "Chest");
    ASSERT_TRUE(RunUntil([&] { return captain->IsFleeing(); }, 1));
    Strike(captain, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway15"}));
    EXPECT_EQ(captain->hp, 2);
    ASSERT_TRUE(RunUntil([&] { return !captain->IsFleeing(); }, 6));
    // He has 2 hit points left and one head shot is enough, so it costs him more than a single
    // point.
    Strike(captain, "Head");
    EXPECT_TRUE(captain->isDead);
    EXPECT_EQ(fallen, 1);
}

TEST_F(LaterRoster, TheSwordsmanCountsHisBlocksAndIsOpenWhileHisSwordWaveFlies) {
    const Ref<ShaShengWan> swordsman = Make<ShaShengWan>(233, "ShaShengWan", "shashengwan_01");
    List<int> blocks;
    Events::Event_ShaShengWanBlock.Register({ear, [&](int count) { blocks.Add(count); }});
    Strike(swordsman, "Chest");
    EXPECT_EQ(tips, (List<std::string>{"killway10"}));
    // The count is told after the guard move and not at the hit, so it is read after 0.6 seconds.
    RunSeconds(0.6f);
    EXPECT_EQ(blocks, (List<int>{1}));
    Strike(swordsman, "Chest");
    // The event needs an entity, and the first arrow's body serves. It comes right after the
    // second block, before that guard move has been counted, and so cuts it short.
    Events::Event_InteractiveObject_DengAndFengLing.Dispatch(bodies[0]);
    RunSeconds(0.6f);
    EXPECT_EQ(blocks, (List<int>{1})) << "a guard cut short by the lamp is not counted";
    EXPECT_FALSE(swordsman->IsOnGuard());
    Events::Event_InteractiveObject_DengAndFengLing.Dispatch(bodies[0]);
    // He is open here, so nothing but the missing forecast keeps this arrow from killing him.
    const Ref<BodyArrow> stray = Arrow();
    swordsman->Hurt(nullptr, PartOf(swordsman, "Chest"), stray, {});
    EXPECT_FALSE(swordsman->isDead) << "an arrow not aimed at him is hidden";
    EXPECT_FALSE(stray->entity->IsActive());
    ASSERT_TRUE(RunUntil([&] { return swordsman->IsOnGuard(); }, 7)) << "on guard again once he has sheathed";
    // The lamp takes down the guard he has just regained. Without it the arrow would be blocked,
    // forecast or not.
    Events::Event_InteractiveObject_DengAndFengLing.Dispatch(bodies[0]);
    Aimed(swordsman, "Chest");
    EXPECT_TRUE(swordsman->isDead);
}

TEST_F(LaterRoster, TheSwordsmanVanishesInSmokeOnceHeHasBlockedEnough) {
    const Ref<ShaShengWan> swordsman =
        Make<ShaShengWan>(233, "ShaShengWan", "shashengwan_01", R"(, "defaultBT": "Valdu2_ShaShengWan")");
    // The 0.6 seconds let each block finish and be counted; arrows in quick succession could fall
    // into the same guard move. His tree then makes him escape after the second.
    for (int i = 0; i < 2; ++i) {
        Strike(swordsman, "Chest");
        RunSeconds(0.6f);
    }
    EXPECT_TRUE(RunUntil([&] { return swordsman->isDead; }, 5)) << "his escape is his end";
    // His body ends well below the ground he stood on, which tells the escape from an ordinary
    // death.
    EXPECT_LT(swordsman->view()->Position().y, -5);
}

// The bunker duel

TEST_F(LaterRoster, TheMercenaryBlocksEverySecondArrow) {
    const Ref<MercLeader> merc = Make<MercLeader>(234, "MercLeader", "MercLeader");
    // The arrows alternate: the first hurts him from 3 to 2, the second is blocked, the third
    // hurts him to 1, the fourth is blocked and the fifth kills him.
    const Ref<BodyArrow> first = Arrow();
    merc->Hurt(nullptr, PartOf(merc, "Chest"), first, {});
    EXPECT_EQ(merc->hp, 2);
    const Ref<BodyArrow> second = Arrow();
    merc->Hurt(nullptr, PartOf(merc, "Chest"), second, {});
    EXPECT_EQ(merc->hp, 2);
    EXPECT_FALSE(second->entity->IsActive());
    EXPECT_EQ(tips, (List<std::string>{"killway10"}));
    // The pause shows that the turn depends on the number of arrows and not on time: the third
    // arrow still hurts.
    RunSeconds(3);
    merc->Hurt(nullptr, PartOf(merc, "Chest"), Arrow(), {});
    EXPECT_EQ(merc->hp, 1) << "whatever the time between them";
    // The fourth arrow is blocked although it goes for the head, so the block does not depend on
    // the part struck.
    Strike(merc, "Head");
    EXPECT_EQ(merc->hp, 1);
    Strike(merc, "Head");
    EXPECT_TRUE(merc->isDead);
    EXPECT_EQ(merc->dieAnimName, "MercLeader_die");
}

// The event-driven elites

TEST_F(LaterRoster, TheEventDrivenElitesDieOfTheirEvents) {
    const Ref<GodToDie> god = Make<GodToDie>(236, "GodToDie", "GodToDie");
    int hurts = 0;
    Events::Event_AiHurt.Register({ear, [&](auto&&, auto&&) { ++hurts; }});
    const Ref<BodyArrow> kept = Arrow();
    god->Hurt(nullptr, PartOf(god, "Chest"), kept, {});
    god->Hurt(nullptr, PartOf(god, "Chest"), Skill(), {});
    EXPECT_EQ(tips, (List<std::string>{"scoreType_31", "scoreType_31"})) << "a skill is answered like an arrow";
    EXPECT_TRUE(kept->entity->IsActive());
    // Both hits are announced as hurts, yet he lives on; it takes the death event further down to
    // kill him.
    EXPECT_EQ(hurts, 2);
    EXPECT_FALSE(god->isDead);

    const Ref<SuoLuoMen> rider = Make<SuoLuoMen>(239, "SuoLuoMen", "SuoLuoMen");
    const Ref<JiaTeLinValdu> gunner = Make<JiaTeLinValdu>(238, "JiaTeLinValdu", "JiaTeLinValdu");
    List<bool> firing;
    Events::Event_JiaTeLinStateChange.Register({ear, [&](bool on) { firing.Add(on); }});
    // Two strikes on the lift take the rider from 3 to 1 without an arrow being shot at him.
    for (int i = 0; i < 2; ++i) Events::Event_InteractiveObject_ZhiShengJi.Dispatch();
    EXPECT_EQ(rider->hp, 1);
    Events::Event_InteractiveObject_ZhiShengJi.Dispatch();
    EXPECT_TRUE(rider->isDead) << "the third strike on the lift";

    Events::Event_AiJustDie.Dispatch();
    EXPECT_TRUE(god->isDead);
    Strike(gunner, "Chest");
    EXPECT_TRUE(gunner->isDead);
    // The gunner, who falls to a plain arrow, tells that his firing is off, and does so exactly
    // once.
    EXPECT_EQ(firing, (List<bool>{false}));
}

}  // namespace
}  // namespace game
