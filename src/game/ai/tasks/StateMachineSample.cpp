// A sample owner of the state machine with four states, and the developer scene that drives it from the keyboard.

#include "game/ai/tasks/StateMachineSample.h"

#include "engine/input/Input.h"

namespace game {

// Both components are looked up on the owner's own entity and held weakly, so OwnerAnimator and
// OwnerRigidbody lock them afresh at each call.
void MyAI::OnCreate() {
    animator = entity->Get<Animator>();
    rigidbody = entity->Get<Rigidbody>();
}
REGISTER_CLASS(MyAI);

namespace {

/// Logs each hook, so that a developer sees the machine at work.
template <const char* kName>
class LoggingState : public StateBase<EnemyState, MyAI> {
public:
    using StateBase::StateBase;

protected:
    void OnInit() override { Log::Error("{} OnInit", kName); }
    void OnEnter() override { Log::Error("{} OnEnter", kName); }
    void OnExit() override { Log::Error("{} OnExit", kName); }
    void OnUpdate(float deltaTime) override { Log::Error("{} OnUpdate", kName); }
};

// A string literal cannot be a template argument, so each name is an array with static storage
// whose address LoggingState can take.
constexpr char kIdle[] = "State_Idle";
constexpr char kPatrol[] = "State_Patrol";

}  // namespace

class State_Idle : public LoggingState<kIdle> {
public:
    using LoggingState::LoggingState;
};

class State_Patrol : public LoggingState<kPatrol> {
public:
    using LoggingState::LoggingState;
};

// This state and State_Attack override no hook, so they log nothing of their own, and no key in
// Update selects them.
class State_Chase : public StateBase<EnemyState, MyAI> {
public:
    using StateBase::StateBase;
};

class State_Attack : public StateBase<EnemyState, MyAI> {
public:
    using StateBase::StateBase;
};

void StateMachineScene::Start() {
    const Ref<Entity> ai = Entity::Create("ai");
    const Ref<MyAI> owner = ai->AddComponent<MyAI>();
    machine = ai->AddComponent<MyStateMachine>();
    machine->BindOwner(owner);
    // Each state gets the same owner that the machine is bound to. Start changes to none of them:
    // that waits for a key in Update.
    machine->RegisterState(EnemyState::Idle, New<State_Idle>(owner));
    machine->RegisterState(EnemyState::Patrol, New<State_Patrol>(owner));
    machine->RegisterState(EnemyState::Chase, New<State_Chase>(owner));
    machine->RegisterState(EnemyState::Attack, New<State_Attack>(owner));
}

void StateMachineScene::Update() {
    // The reference is weak, and empty until Start has run. The tests below are independent, so A
    // and B pressed in one frame ask for Patrol first and then Idle.
    if (!machine) return;
    if (Input::KeyWentDown(Key::A)) machine->ChangeState(EnemyState::Patrol);
    if (Input::KeyWentDown(Key::B)) machine->ChangeState(EnemyState::Idle);
    if (Input::KeyWentDown(Key::C)) machine->PauseCurrentState();
    if (Input::KeyWentDown(Key::D)) machine->ResumeCurrentState();
    if (Input::KeyWentDown(Key::E)) machine->Dispose();
}
REGISTER_CLASS(StateMachineScene);

}  // namespace game
