/*
 * Checks tasks that wait, idle or switch trees, the point functions that do the same from a list
 * of names and arguments, and a small state machine. The tree tests write their own task list,
 * spawn an actor that runs it, and read progress from the actor's state, because a SwitchAIState
 * placed after a wait marks the moment the wait ended. The state machine test needs no tree: it
 * counts the calls that reach two registered states as the machine changes, pauses and is
 * disposed.
 */
#include "game/ai/tasks/PointActions.h"
#include "game/ai/tasks/StateMachineSample.h"
#include "game/core/events/Events.h"
#include "support/Content.h"
#include "support/Enemies.h"
#include "support/Throws.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// A person whose tree is written by the test.
class Standing : public support::EnemyStage {
protected:
    Ref<AIBase> SpawnWithTree(const std::string& tasks, const std::string& fields = "") {
        // The content has to be added before Spawn, because the record below names this tree as
        // the actor's default. Extra fields are joined with a comma only when there are some,
        // which keeps the record well formed.
        support::AddContent({{"trees/test.yaml", "Behaviors/SpecialIdle:\n  do: " + tasks + "\n"}});
        return Spawn(R"("defaultBT": "SpecialIdle")" + (fields.empty() ? "" : ", " + fields));
    }

    static BehaviorName TreeOf(const Ref<AIBase>& actor) { return actor->AiCtrl->BehavCtrl->BtName(); }
};

TEST_F(Standing, AWaitCutShortLeavesNoCountdownToEndTheNextOne) {
    const Ref<AIBase> actor = SpawnWithTree("[{IdleNSeconds: {idleTime: 1}}, {SwitchAIState: Alert}, WaitForever]");
    RunSeconds(0.5f);
    // The idle of 1 second is stopped half way. A countdown left running would end the restarted
    // idle after about 0.5 seconds, so the test asks for more than 0.95 from the restart.
    actor->AiCtrl->BehavCtrl->StopBehavior();
    RunFrames(2);
    actor->AiCtrl->BehavCtrl->StartBehavior();
    const double restart = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return actor->state == AIState::Alert; }, 3));
    EXPECT_GT(Time::Now() - restart, 0.95);
    EXPECT_EQ(actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Default");
}

TEST_F(Standing, TheStayBeforeASwitchCountsOnlyFromTheLevelsSignal) {
    const Ref<AIBase> actor =
        SpawnWithTree("[IdleNSecendSwitchBT, WaitForever]", R"("defaultBTParams": "3|model_light_foundexception")");
    // Five seconds exceed the stay of 3, yet the tree must not switch before the signal. Once both
    // events are sent, it still holds at 2.8 seconds and has switched by 3.2.
    RunSeconds(5);
    EXPECT_EQ(TreeOf(actor), BehaviorName::SpecialIdle);
    Events::StartTaskEnterNode.Dispatch();
    Events::StartTask.Dispatch();
    RunSeconds(2.8f);
    EXPECT_EQ(TreeOf(actor), BehaviorName::SpecialIdle);
    RunSeconds(0.4f);
    EXPECT_EQ(TreeOf(actor), BehaviorName::Model_Light_FoundException);
    EXPECT_EQ(actor->state, AIState::Alert);
}

TEST_F(Standing, IdlesTakeTheirTimeFromTheSpawnRecord) {
    OrderedMap<AIState, double> reached;
    Events::Event_Ai_Change_Station.Register(
        [&](const Ref<AIBase>&, AIState state, AIState) { reached.Set(state, Time::Now()); });
    // The clock is read before the spawn, so the first interval includes the actor's start-up and
    // gets a tolerance of 0.3 instead of 0.1.
    const double start = Time::Now();
    const Ref<AIBase> actor = SpawnWithTree(
        "[{IdleNSecend: {param: 2}}, {SwitchAIState: Alert}, WaitForTime, {SwitchAIState: Check}, IdleNSecend, "
        "{SwitchAIState: Scare}, WaitForever]",
        R"("idleAnim": {"animType": "Talk", "param1": "2.5", "param3": "4"})");
    ASSERT_TRUE(RunUntil([&] { return actor->state == AIState::Scare; }, 12));
    EXPECT_NEAR(reached[AIState::Alert] - start, 4, 0.3);
    EXPECT_NEAR(reached[AIState::Check] - reached[AIState::Alert], 2.5, 0.1);
    EXPECT_NEAR(reached[AIState::Scare] - reached[AIState::Check], 2.5, 0.1);
    EXPECT_EQ(actor->AiCtrl->AnimCtrl->IsPlayingAnimFullName, "Base.Idle.Talk");
}

TEST_F(Standing, TheOldFormatsPointFunctionsWaitAndSwitchTrees) {
    const Ref<AIBase> actor = SpawnWithTree("WaitForever");
    const GameTaskAiPointInfo point(Util::PointMatrix{}, {{"PointAction_WaitSecond", "3", "2"},
                                                          {"PointAction_SwitchBehavior", "model_idle", ""},
                                                          {"PointAction_SwitchBehavior", "Model_Idle", ""},
                                                          {"PointAction_Give", "", ""}});
    ASSERT_EQ(point.functions.Count(), 4);
    EXPECT_FALSE(point.functions[3].function) << "a name without a class";
    // The loop stops before the fourth entry, whose function is null. The three calls follow one
    // another without a pause, so the 3 second wait is still running when the tree is switched and
    // must finish regardless.
    for (int i = 0; i < 3; ++i) {
        const GameTaskAiPointFunctionInfo& each = point.functions[i];
        each.function->SetAI(actor)->Invoke(each.functionArg1, each.functronArg2);
    }
    EXPECT_FALSE(point.functions[1].function->IsComplete) << "the name must be written exactly";
    EXPECT_TRUE(point.functions[2].function->IsComplete);
    EXPECT_EQ(TreeOf(actor), BehaviorName::Model_Idle);

    const GamePointFuncition& wait = *point.functions[0].function;
    EXPECT_EQ(actor->state, AIState::Idle);
    RunSeconds(2.9f);
    EXPECT_FALSE(wait.IsComplete);
    RunSeconds(0.2f);
    EXPECT_TRUE(wait.IsComplete);
}

/// Counts what the machine does to it.
class CountingState : public StateBase<EnemyState, MyAI> {
public:
    int entered = 0, exited = 0, ticks = 0, disposals = 0;

    using StateBase::StateBase;

protected:
    void OnEnter() override { ++entered; }
    void OnExit() override { ++exited; }
    void OnUpdate(float) override { ++ticks; }
    void OnDisposing() override { ++disposals; }
};

TEST_F(Standing, AStateMachineRunsOneStateAtATime) {
    const Ref<Entity> body = Entity::Create("ai");
    const Ref<MyAI> owner = body->AddComponent<MyAI>();
    const Ref<MyStateMachine> machine = body->AddComponent<MyStateMachine>();
    machine->BindOwner(owner);
    const Ref<CountingState> idle = New<CountingState>(owner);
    const Ref<CountingState> chase = New<CountingState>(owner);
    machine->RegisterState(EnemyState::Idle, idle);
    machine->RegisterState(EnemyState::Chase, chase);
    EXPECT_TRUE(idle->IsInitialized());

    machine->ChangeState(EnemyState::None);
    RunFrames(2);
    EXPECT_EQ(idle->entered + chase->entered, 0) << "None is where a machine starts";

    machine->ChangeState(EnemyState::Idle);
    // Asking for the current state again must not enter it a second time.
    machine->ChangeState(EnemyState::Idle);
    RunFrames(3);
    EXPECT_EQ(idle->entered, 1);
    EXPECT_EQ(idle->ticks, 3);

    machine->PauseCurrentState();
    RunFrames(3);
    EXPECT_EQ(idle->ticks, 3);
    EXPECT_TRUE(machine->IsStatePaused());
    // A change of state also lifts the pause; otherwise the new state would get no ticks.
    machine->ChangeState(EnemyState::Chase);
    EXPECT_FALSE(machine->IsStatePaused());
    EXPECT_EQ(idle->exited, 1);
    RunFrames(2);
    EXPECT_EQ(chase->ticks, 2);

    machine->ChangeState(EnemyState::Patrol);
    EXPECT_EQ(machine->CurrentStateType(), EnemyState::Chase) << "not registered";

    // Disposal exits the current state first-hand and disposes both registered ones, entered or
    // not. Afterwards a request for a state has no effect, while entering a disposed state
    // directly throws.
    machine->Dispose();
    EXPECT_EQ(chase->exited, 1);
    EXPECT_EQ(chase->disposals, 1);
    EXPECT_EQ(idle->disposals, 1);
    EXPECT_THROWS(chase->Enter(), "disposed");
    machine->ChangeState(EnemyState::Idle);
    RunFrames(2);
    EXPECT_EQ(idle->entered, 1);
}

}  // namespace
}  // namespace game
