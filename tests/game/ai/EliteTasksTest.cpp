/*
 * Runs single tasks of the elites in small trees that a test writes into the content under the
 * name SpecialIdle. Both fixtures have a WithTree that adds the tree, creates the actor and makes
 * sure this tree is the one running. A SwitchAIState placed after a task serves as a marker, so
 * the actor's state tells the test how far the tree has come, and WaitForever holds it there. The
 * agent's tests also need an armed player as the target, and they send the dodge event by hand.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/bosses/Mechanic.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Archer.h"
#include "support/Content.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// The elites' scripted scenes and idles, each in a tree written by the test. The marauder plays the executioner and
/// the mercenary, the scientist the victim: their rig has the scenes' clips.
class EliteTasks : public support::EnemyStage {
protected:
    static constexpr char kMercenary[] = R"("model": "Maunder")";

    Ref<AIBase> WithTree(const std::string& tasks, const std::string& fields) {
        // The content has to be added before the actor is created, since his row names this tree
        // as his default.
        support::AddContent({{"trees/test.yaml", "Behaviors/SpecialIdle:\n  do: " + tasks + "\n"}});
        // The comma is added only when there are further fields, as a trailing one would break the
        // JSON.
        const Ref<AIBase> actor = Spawn(R"("defaultBT": "SpecialIdle")" + (fields.empty() ? "" : ", " + fields));
        // An actor may start in another tree in spite of his row. One already in SpecialIdle is
        // left alone, so his first task isn't begun twice.
        if (actor->AiCtrl->BehavCtrl->BtName() != BehaviorName::SpecialIdle)
            actor->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::SpecialIdle);
        return actor;
    }

    static std::string Playing(const Ref<AIBase>& actor) { return actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName; }
};

TEST_F(EliteTasks, TheExecutionShootsTheNamedVictimHalfWayThroughTheClip) {
    Summons(7, R"("ID": 1, "type": "NormalAttacker", "model": "CrazyScientist", "createPoint": "2_0_16")");
    const Ref<AIBase> victim = Battlefield::Summon(7);
    // The victim must be complete before the shooter's tree starts, because SBKill looks for him
    // by the "7" in defaultBTParams.
    ASSERT_TRUE(RunUntil([&] { return victim->HasCtrls(); }, 1));
    const Ref<AIBase> shooter = WithTree("[SBKill, {SwitchAIState: Alert}, WaitForever]",
                                         R"("model": "Maunder", "defaultBTParams": "7", "createPoint": "0_0_16")");
    RunSeconds(0.2f);
    EXPECT_FALSE(victim->isDead) << "not before the middle of the clip";
    // Alert stands after SBKill in the tree, so not being in it shows that the scene is still
    // going on.
    EXPECT_NE(shooter->state, AIState::Alert);
    ASSERT_TRUE(RunUntil([&] { return victim->isDead; }, 5));
    EXPECT_TRUE(RunUntil([&] { return shooter->state == AIState::Alert; }, 1)) << "the scene ends with the shot";
}

TEST_F(EliteTasks, AnExecutionWithoutItsVictimEndsAtOnce) {
    const Ref<AIBase> shooter = WithTree("[SBKill, {SwitchAIState: Alert}, WaitForever]", R"("defaultBTParams": "9")");
    // Nobody was summoned under 9, and the task must end rather than hold the tree: Alert has to
    // follow within half a second.
    EXPECT_TRUE(RunUntil([&] { return shooter->state == AIState::Alert; }, 0.5f));
}

TEST_F(EliteTasks, TheSweepRaisesTheAlarmUnlessThePlayerWearsTheInvisibleArmour) {
    // The order matters, as the talent is not taken away again: the pass without it has to come
    // first.
    for (const bool invisible : {false, true}) {
        SCOPED_TRACE(invisible);
        if (invisible) ASSERT_TRUE(Player::player->talent->AddOwnSkill(TalentName::InvisibleArmor));
        const Ref<AIBase> sweeper = WithTree("[MercenaryScan, {SwitchAIState: Check}, WaitForever]", kMercenary);
        ASSERT_TRUE(
            RunUntil([&] { return sweeper->state == AIState::Check || sweeper->state == AIState::Warning; }, 10));
        // The alarm also changes the tree, and two frames are left for that before its name is
        // read.
        RunFrames(2);
        if (invisible) {
            EXPECT_EQ(sweeper->state, AIState::Check) << "he sweeps and goes on";
            EXPECT_EQ(sweeper->AiCtrl->BehavCtrl->BtName(), BehaviorName::SpecialIdle);
        } else {
            EXPECT_EQ(sweeper->state, AIState::Warning);
            EXPECT_EQ(sweeper->AiCtrl->BehavCtrl->BtName(), BehaviorName::Model_Attacker_Attack);
        }
    }
}

TEST_F(EliteTasks, APauseBeforeTheSweepBeginsItAgain) {
    const Ref<AIBase> sweeper = WithTree("[MercenaryScan, {SwitchAIState: Check}, WaitForever]", kMercenary);
    RunSeconds(0.1f);
    sweeper->AiCtrl->BehavCtrl->PauseBehavior();
    // Eight seconds go by with the sweep paused, and they must not count towards it.
    RunSeconds(8);
    EXPECT_NE(sweeper->state, AIState::Warning) << "a paused sweep raises nothing";
    sweeper->AiCtrl->BehavCtrl->ContinueBehavior();
    EXPECT_TRUE(RunUntil([&] { return sweeper->state == AIState::Warning; }, 10));
}

TEST_F(EliteTasks, TheMechanicRaisesHisShieldAndIdlesInTurns) {
    const Ref<Mechanic> mechanic =
        WithTree("[{MechanicNormalIdle: {idle2Cd: 2}}]", R"("ID": 221, "type": "Mechanic", "model": "Mechanic")")
            .As<Mechanic>();
    ASSERT_TRUE(mechanic);
    RunFrames(2);
    EXPECT_TRUE(mechanic->IsShielded());
    EXPECT_EQ(Playing(mechanic), "Base.Idle.Mechanic_idle2");
    ASSERT_TRUE(RunUntil([&] { return Playing(mechanic) == "Base.Idle.Mechanic_idle"; }, 10)) << "after his long idle";
    // The cooldown is 2 seconds, and the checks close in on it from both sides: the short idle
    // still plays after 1.8 and has to give way by 1.8 + 0.4 = 2.2.
    RunSeconds(1.8f);
    EXPECT_EQ(Playing(mechanic), "Base.Idle.Mechanic_idle");
    EXPECT_TRUE(RunUntil([&] { return Playing(mechanic) == "Base.Idle.Mechanic_idle2"; }, 0.4f)) << "and again";
}

TEST_F(EliteTasks, TheMechanicDefendsOnceHisShieldIsBroken) {
    const Ref<AIBase> mechanic =
        WithTree("[MechanicBrokenIdle]", R"("ID": 221, "type": "Mechanic", "model": "Mechanic")");
    RunFrames(2);
    EXPECT_EQ(Playing(mechanic), "Base.Special.Mechanic_defend");
    // The defending clip plays once and passes into its own idle, so the first name has to be read
    // early.
    EXPECT_TRUE(RunUntil([&] { return Playing(mechanic) == "Base.Special.Mechanic_defend_idle"; }, 5));
}

TEST_F(EliteTasks, TheMechanicsShortIdleRaisesHisShieldAndGoesOn) {
    const Ref<Mechanic> mechanic = WithTree("[MechanicIdle, {SwitchAIState: Check}, WaitForever]",
                                            R"("ID": 221, "type": "Mechanic", "model": "Mechanic")")
                                       .As<Mechanic>();
    // Unlike MechanicNormalIdle, which keeps taking turns, this task ends and lets the next one
    // run while the shield stays up.
    EXPECT_TRUE(RunUntil([&] { return mechanic->state == AIState::Check; }, 0.5f));
    EXPECT_TRUE(mechanic->IsShielded());
}

/// The agent's aim and fire at a player on the stage, which his dodge breaks. The test's trees mark the moment he
/// begins with the state Warning.
class AgentTasks : public support::ArcherTest {
protected:
    static constexpr float kAimSeconds = 2;

    Ref<AIBase> WithTree(const std::string& tasks, const std::string& kind) {
        Arm(kBow);
        support::AddContent({{"trees/test.yaml", "Behaviors/SpecialIdle:\n  do: " + tasks + "\n"}});
        // Only "Agent" gets the agent's ID and model. Any other kind is built as a soldier with ID
        // 1, so it is the type that differs for the tree.
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(
            R"({"ID": )" + std::string(kind == "Agent" ? "227" : "1") + R"(, "type": ")" + kind + R"(", "model": ")" +
            (kind == "Agent" ? "Agent" : "Soldier") + R"(", "defaultBT": "SpecialIdle", "createPoint": "0_0_14"})"));
        row->UID = 1;
        const Ref<AIInfo> info = New<AIInfo>()->ChangeData(row);
        // Long enough for a dodge to come in the middle.
        info->aimmingMinTime = info->aimmingMaxTime = kAimSeconds;
        const Ref<AIBase> actor = info->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        // The controllers come some time after the view, and the lines below go through AiCtrl. An
        // ASSERT can't be used here, as it returns without a value and this method has one to
        // return.
        EXPECT_TRUE(RunUntil([&] { return actor->HasCtrls(); }, 1));
        // As the battle's kill queue does.
        actor->AiCtrl->FightingCtrl->SetTarget(role);
        if (actor->AiCtrl->BehavCtrl->BtName() != BehaviorName::SpecialIdle)
            actor->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::SpecialIdle);
        return actor;
    }
};

TEST_F(AgentTasks, HisDodgeBreaksHisAimButNotAnotherKindsAim) {
    for (const std::string kind : {"Agent", "NormalAttacker"}) {
        SCOPED_TRACE(kind);
        // The Selector goes to its second branch only when the first fails. A broken aim therefore
        // ends in Check, and one carried through ends in Alert.
        const Ref<AIBase> actor = WithTree(
            "{Selector: [[TakeOutWeapon, SeekTarget, {SwitchAIState: Warning}, AgentAimingTarget, {SwitchAIState: "
            "Alert}, WaitForever], "
            "[{SwitchAIState: Check}, WaitForever]]}",
            kind);
        ASSERT_TRUE(RunUntil([&] { return actor->state == AIState::Warning; }, 5)) << "he takes aim";
        // The dodge comes 0.2 seconds into an aim of 2, well before it could end by itself.
        RunSeconds(0.2f);
        Events::Event_AgentDodge.Dispatch();
        ASSERT_TRUE(RunUntil([&] { return actor->state == AIState::Check || actor->state == AIState::Alert; }, 8));
        EXPECT_EQ(actor->state, kind == "Agent" ? AIState::Check : AIState::Alert);
        // The second kind is created under the same UID, so the first is cleared off the stage
        // before the next pass.
        actor->UnloadView();
        enemies.Clear();
    }
}

TEST_F(AgentTasks, HisDodgeBreaksHisFireAndTakesThePendingKillWithIt) {
    const Ref<AIBase> agent = WithTree(
        "{Selector: [[TakeOutWeapon, SeekTarget, AgentAttack, {SwitchAIState: Alert}, WaitForever], "
        "[{SwitchAIState: Check}, WaitForever]]}",
        "Agent");
    ASSERT_TRUE(RunUntil([&] { return agent->state == AIState::Attack; }, 2));
    EXPECT_TRUE(agent->AiCtrl->FightingCtrl->timer) << "his fire starts the kill timer";
    Events::Event_AgentDodge.Dispatch();
    ASSERT_TRUE(RunUntil([&] { return agent->state == AIState::Check; }, 1));
    // These 30 seconds are the same span in which the undisturbed fire of the next test has to
    // kill, so outliving them shows that the kill was cancelled with the fire.
    RunSeconds(30);
    EXPECT_FALSE(role->isDead) << "the stopped kill never comes";
}

TEST_F(AgentTasks, WithoutADodgeHisFireKillsAPlayerWhoDoesNothing) {
    // The Repeater starts the attack anew when it ends, so the kill need not come from a single
    // round of fire.
    WithTree("[TakeOutWeapon, SeekTarget, {Repeater: [AgentAttack]}]", "Agent");
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 30));
}

}  // namespace
}  // namespace game
