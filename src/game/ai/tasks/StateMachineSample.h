#pragma once

#include "game/ai/tasks/StateMachine.h"

namespace game {

ENUM(EnemyState, None, Idle, Patrol, Chase, Attack);

/// An owner that drives nothing but its own animator and body.
class MyAI : public Component, public IStateOwner<MyAI> {
public:
    Ref<MyAI> Owner() override { return this; }
    Ref<Entity> OwnerObject() override { return nullptr; }
    Ref<Entity> OwnerTransform() override { return nullptr; }
    Ref<Animator> OwnerAnimator() override { return animator.Lock(); }
    Ref<Rigidbody> OwnerRigidbody() override { return rigidbody.Lock(); }

private:
    void OnCreate() override;

    Weak<Animator> animator;
    Weak<Rigidbody> rigidbody;
};

class MyStateMachine : public StateMachine<EnemyState, MyAI> {};

/// A developer's scene: makes an owner with the four sample states, and switches them by the keys A to E.
class StateMachineScene : public Component {
public:
    Weak<MyStateMachine> machine;

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
