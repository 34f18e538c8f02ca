/*
 * Templates for a state machine in which keys of type T select states that act on an owner of type
 * K. States come in through RegisterState, and ChangeState makes one of them current. From then on
 * the machine's Update, trigger and collision callbacks are forwarded to it, and the state turns
 * them into its protected hooks unless it is paused or disposed of. The machine is itself an
 * IStateOwner: it answers with what BindOwner stored, so binding has to come before a state asks
 * for its owner's parts.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "game/Prelude.h"

namespace game {

/// What a state may reach of the one whom it drives.
template <class K>
class IStateOwner {
public:
    virtual ~IStateOwner() = default;
    virtual Ref<K> Owner() = 0;
    virtual Ref<Entity> OwnerObject() = 0;
    /// The entity that places the owner in the world.
    virtual Ref<Entity> OwnerTransform() = 0;
    virtual Ref<Animator> OwnerAnimator() = 0;
    virtual Ref<Rigidbody> OwnerRigidbody() = 0;
};

// No member uses T; it only ties a state to machines with the same key type.
template <class T, class K>
class IState {
public:
    virtual ~IState() = default;
    virtual void Init(const Ref<IStateOwner<K>>& owner) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Dispose() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void HandleInput() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// A collider has entered the owner's trigger.
    virtual void OnContactEvent(const Ref<Collider>& other) = 0;
    /// The owner's body has struck something.
    virtual void OnImpactEvent(const Collision& collision) = 0;
};

template <class T, class K>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void RegisterState(T key, Ref<IState<T, K>> state) = 0;
    virtual void ChangeState(T key) = 0;
    virtual void PauseCurrentState() = 0;
    virtual void ResumeCurrentState() = 0;
    virtual void BindOwner(const Ref<IStateOwner<K>>& owner) = 0;
    virtual T CurrentStateType() const = 0;
    virtual bool IsStatePaused() const = 0;
};

/// A state of a `StateMachine`. A subclass fills in the hooks; a state disposed of does nothing more, and refuses to be
/// entered.
template <class T, class K>
class StateBase : public Object, public IState<T, K> {
public:
    /// The state is initialised with its owner as soon as it has been made.
    explicit StateBase(const Ref<IStateOwner<K>>& owner) : constructedFor(owner) {}

    void Init(const Ref<IStateOwner<K>>& owner) override {
        // The first owner wins: a state built with one keeps it when RegisterState calls this
        // again with the machine.
        if (isInitialized) return;
        if (!owner) throw Error("Argument missing: owner");
        this->owner = owner;
        // The owner is already set here, so the hook can use it. If the hook throws, the state
        // still counts as uninitialised.
        OnInit();
        isInitialized = true;
    }
    bool IsInitialized() const override { return isInitialized; }
    bool IsPaused() const override { return isPaused; }
    void Dispose() override {
        if (disposed) return;
        // Runs while the owner is still held, so the hook can undo what it did there.
        OnDisposing();
        owner = nullptr;
        disposed = true;
    }
    void Enter() override {
        if (disposed) throw Error("Object disposed: " + Classes::NameOf(*this));
        OnEnter();
    }
    // Unlike Tick, this works on a paused state too, so leaving one still runs its clean-up hook.
    void Exit() override {
        if (!disposed) OnExit();
    }
    void Tick(float deltaTime) override {
        if (IsLive()) OnUpdate(deltaTime);
    }
    void HandleInput() override {
        if (IsLive()) OnHandleInput();
    }
    void Pause() override {
        if (disposed) return;
        // The flag changes before the hook, which therefore already sees the state as paused.
        // Repeated calls run the hook again; the machine avoids that by checking IsPaused first.
        isPaused = true;
        OnPause();
    }
    void Resume() override {
        if (disposed) return;
        isPaused = false;
        OnResume();
    }
    void OnContactEvent(const Ref<Collider>& other) override {
        if (IsLive()) OnContact(other);
    }
    void OnImpactEvent(const Collision& collision) override {
        if (IsLive()) OnImpact(collision);
    }

protected:
    // Init calls the virtual OnInit, which from the base constructor would not reach a subclass's
    // override. The owner is held weakly until now, so it must still be alive, or Init throws.
    void Construct() override { Init(constructedFor.Lock()); }

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(float deltaTime) {}
    virtual void OnHandleInput() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnContact(const Ref<Collider>& other) {}
    virtual void OnImpact(const Collision& collision) {}
    virtual void OnDisposing() {}

    /// Empty once disposed of.
    Weak<IStateOwner<K>> owner;

private:
    bool IsLive() const { return !disposed && !isPaused; }

    Weak<IStateOwner<K>> constructedFor;
    bool isInitialized = false;
    bool isPaused = false;
    bool disposed = false;
};

/// Runs one state at a time, chosen by key, on the entity of the owner that it is bound to: each frame it asks the
/// current state to handle input and tick, and it passes on the owner's contacts.
template <class T, class K>
class StateMachine : public Component,
                     public IStateMachine<T, K>,
                     public IStateOwner<K>,
                     public ITriggerListener,
                     public ICollisionListener {
public:
    void RegisterState(T key, Ref<IState<T, K>> state) override {
        if (const auto* existing = states.Find(key)) {
            Log::Warning("State {} already registered. Replacing.", ToString(key));
            (*existing)->Dispose();
        }
        state->Init(this);
        states.Set(key, state);
    }

    void ChangeState(T key) override {
        if (key == currentStateType) return;
        // Looked up before anything is left, so an unknown key logs an error and the current state
        // carries on.
        const auto* next = states.Find(key);
        if (!next) {
            Log::Error("State {} not registered!", ToString(key));
            return;
        }
        // Order matters: during the old state's Exit, CurrentStateType still gives the old key,
        // while during the new state's Enter it already gives the new one. With A current,
        // ChangeState(B) runs A's Exit under key A and then B's Enter under key B.
        if (currentState) currentState->Exit();
        currentState = *next;
        currentStateType = key;
        isStatePaused = false;
        currentState->Enter();
    }

    void PauseCurrentState() override {
        if (!currentState || currentState->IsPaused()) return;
        currentState->Pause();
        isStatePaused = true;
    }

    void ResumeCurrentState() override {
        if (!currentState || !currentState->IsPaused()) return;
        currentState->Resume();
        isStatePaused = false;
    }

    // Copies the parts once, so later changes in the bound owner are not seen until it is bound
    // again. The argument must not be null.
    void BindOwner(const Ref<IStateOwner<K>>& bound) override {
        owner = bound->Owner();
        ownerObject = bound->OwnerObject();
        ownerTransform = bound->OwnerTransform();
        ownerAnimator = bound->OwnerAnimator();
        ownerRigidbody = bound->OwnerRigidbody();
    }

    T CurrentStateType() const override { return currentStateType; }
    bool IsStatePaused() const override { return isStatePaused; }

    /// Leaves the machine without states; the key of the last one is kept.
    void Dispose() {
        if (currentState) {
            // Exit has to come first, because a disposed state ignores it.
            currentState->Exit();
            currentState->Dispose();
        }
        currentState = nullptr;
        // The current state is usually in this map as well; its second Dispose returns at once.
        for (const auto& [key, state] : states) state->Dispose();
        states.Clear();
    }

    Ref<K> Owner() override { return owner.Lock(); }
    Ref<Entity> OwnerObject() override { return ownerObject.Lock(); }
    Ref<Entity> OwnerTransform() override { return ownerTransform.Lock(); }
    Ref<Animator> OwnerAnimator() override { return ownerAnimator.Lock(); }
    Ref<Rigidbody> OwnerRigidbody() override { return ownerRigidbody.Lock(); }

protected:
    void Update() override {
        if (!IsRunning()) return;
        currentState->HandleInput();
        // The current state is read afresh here: if A's input handling switches to B, then B is
        // entered and ticked within the same frame.
        currentState->Tick(Time::Delta());
    }
    void OnTriggerEnter(const Ref<Collider>& other) override {
        if (IsRunning()) currentState->OnContactEvent(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        if (IsRunning()) currentState->OnImpactEvent(collision);
    }
    void OnDestroy() override { Dispose(); }

private:
    // Tests the machine's own flag. A state paused directly, not through PauseCurrentState, still
    // gets the calls but drops them itself.
    bool IsRunning() const { return currentState && !isStatePaused; }

    OrderedMap<T, Ref<IState<T, K>>> states;
    Ref<IState<T, K>> currentState;
    T currentStateType{};
    bool isStatePaused = false;

    // Weak references: the machine does not keep its owner alive, and the getters above give null
    // once the owner is gone.
    Weak<K> owner;
    Weak<Entity> ownerObject;
    Weak<Entity> ownerTransform;
    Weak<Animator> ownerAnimator;
    Weak<Rigidbody> ownerRigidbody;
};

}  // namespace game
