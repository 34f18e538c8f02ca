#pragma once

#include <new>
#include <span>

#include "engine/behavior/BehaviorTree.h"

namespace engine {

ENUM(TaskStatus, Failure = 1, Success = 2, Running = 3);

constexpr TaskStatus StatusOf(bool succeeded) { return succeeded ? TaskStatus::Success : TaskStatus::Failure; }

/// A task's field that a tree may give a value of its own, or tie to one of its variables with `{shared: name}`.
/// The task reaches it through `ValueOf`.
template <class T>
struct Shared {
    T value{};
    std::string variable;
};

template <class T>
struct Codec<Shared<T>> {
    static Json Write(const Shared<T>& field) {
        return field.variable.empty() ? ToJson(field.value) : Json::Object({{"shared", field.variable}});
    }
    static Shared<T> Read(const Json& json) {
        const Json* name = json.Find("shared");
        return name ? Shared<T>{{}, name->AsString()} : Shared<T>{FromJson<T>(json)};
    }
};

/// A node of a behaviour tree. Derive from `BehaviorAction` or `BehaviorCondition`, register the class, and describe
/// the fields that trees may set. Each running tree has tasks of its own, which keep their fields from run to run.
///
/// Any hook may pause, stop, replace or destroy the tree; no further task starts in that tick.
class BehaviorTask : public Object {
    // What every tick reads comes first, beside the object's header.

    /// The tree that runs this copy, which clears it before it lets go of its tasks. Plain, since every tick of every
    /// task asks for it.
    BehaviorTree* owner_ = nullptr;
    /// While both run: the child that a tick of this task would do no more than pass on to, so that the tick goes
    /// straight down to the innermost such child and only a result comes back up (`OnChildResult`).
    BehaviorTask* through_ = nullptr;
    bool running_ = false;
    /// Until the empty late hook has been called once (conditions have none): only tasks that override it need the
    /// tree's late visit.
    bool hasLateHook_ = true;
    /// The task's place in its tree with children first, which is the order of the late hooks.
    int16_t lateOrder_ = -1;
    /// Until `Wake` or its end, ticks answer Running without an update.
    bool resting_ = false;
    /// It lies on its tree's shortcut (`BehaviorTree::TickShortcut`), which its start, end or passing elsewhere
    /// undoes.
    bool onShortcut_ = false;
    /// The task that runs this one in its tree, from the tree's waking: it hears when this one is woken
    /// (`OnChildWoken`), which only a tick of its own would otherwise have noticed.
    BehaviorTask* parent_ = nullptr;

public:
    /// Both are set before OnAwake.
    Weak<BehaviorTree> tree;
    Ref<Entity> entity;

    /// A running tree's tasks are made together in one block of memory (`CopyTogether`), so that a tick reads them from
    /// a few neighbouring lines rather than from wherever the heap put each; any other task comes from the heap.
    static void* operator new(size_t size);
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory);
    static void operator delete(void* memory, std::align_val_t alignment) { ::operator delete(memory, alignment); }
    /// A copy of the task with everything below it, in one block, in the order in which they were described, which is
    /// the order of a tick. `bytes` is what such a copy takes, learnt by the first copy of a tree and kept by its
    /// caller.
    static Ref<BehaviorTask> CopyTogether(BehaviorTask& source, size_t& bytes);

    /// Between OnStart and OnEnd.
    bool IsRunning() const { return running_; }
    /// Whether its tick, as things stand, would answer Running and do nothing else: it runs and rests, and passes no
    /// ticks on.
    bool IsResting() const { return running_ && resting_ && !PassesTicks(); }
    /// Whether it only asks questions, so that an aborting branch may ask again at any time.
    virtual bool IsCondition() const { return false; }
    /// For a condition that has just failed: whether it will fail at every later test, whatever happens, so that a
    /// branch it guards need not be asked again. Only an answer fixed for the tree's life may say so.
    virtual bool FailsForGood() const { return false; }

    // For the tasks that run others.

    /// Starts the task unless it is running, updates it, and ends it unless it answers Running.
    TaskStatus Tick();
    /// Ends whatever is running here and below, innermost first.
    void Abort();

protected:
    /// Once, just before the tree's first tick.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Each frame while it runs, beginning with the one in which it starts.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// After animation, while it runs.
    virtual void OnLateUpdate() { hasLateHook_ = false; }
    /// Follows every OnStart: after a result, on an abort, and when the tree is stopped, hidden or removed.
    virtual void OnEnd() {}
    /// Only for running tasks.
    virtual void OnPause(bool paused) {}
    /// The tree is about to run again after it had stopped.
    virtual void OnReset() {}
    /// The tree's root has given a result.
    virtual void OnTreeComplete() {}

    /// For a task whose update, as things stand, would only answer Running until something it hears wakes it: the next
    /// ticks answer so without calling it, which spares a crowd's waiting tasks their updates.
    void Rest() { resting_ = true; }
    void Wake() {
        if (std::exchange(resting_, false) && parent_) parent_->OnChildWoken();
    }

    // For the tasks that run others.

    /// Lets the next ticks go straight to that child while it runs, or to none. Only for a task whose update would, as
    /// things stand, do nothing but tick that child and answer Running if it does; `OnChildResult` then hears what
    /// the child gave otherwise.
    void PassTicksTo(BehaviorTask* child) {
        if (std::exchange(through_, child) != child) Unsettle();
    }
    /// The rest of an update that ticked the child it passes ticks to and got that result, which is not Running.
    virtual TaskStatus OnChildResult(TaskStatus status) { return status; }
    /// A child that rested has been woken, so that its next tick would update it again.
    virtual void OnChildWoken() {}

    template <class T>
    T& ValueOf(Shared<T>& field) {
        return field.variable.empty() ? field.value : tree->Variable<T>(field.variable);
    }

private:
    friend class BehaviorTree;

    /// Deeper chains of tasks that pass their ticks on go on through the bottom task's own tick.
    static constexpr int kMostPassed = 32;

    /// The tick of a task known to be free to go on, from its start.
    TaskStatus Step(BehaviorTree& owner);
    /// Whether its tick, as things stand, would only pass on to a running child.
    bool PassesTicks() const { return running_ && through_ && through_->running_; }
    /// The tick of a running task that passes ticks to a running child.
    TaskStatus TickThrough(BehaviorTree& owner);
    /// Notes this task, which passes its ticks on, and those below it that do, in `passed` and counts them in `depth`;
    /// answers the task at the bottom, which the tick goes to.
    BehaviorTask& Descend(BehaviorTask** passed, int& depth);
    /// Takes the bottom task's result back up through the tasks passed, as each one's own update would take it.
    static TaskStatus Climb(BehaviorTree& owner, TaskStatus status, BehaviorTask* const* passed, int depth);
    /// After a change that the shortcut of its tree takes as it was, if the task lies on it.
    void Unsettle() const {
        if (onShortcut_) DropShortcut();
    }
    void DropShortcut() const;

    virtual std::span<const Ref<BehaviorTask>> Children() const { return {}; }
    /// Once the tree has made its copy, before any task wakes.
    virtual void KeepChildren() {}
};

/// A task that does something.
class BehaviorAction : public BehaviorTask {};

/// A task that tests something. Each test is a whole run (start, update, end), and may take several frames.
class BehaviorCondition : public BehaviorTask {
public:
    bool IsCondition() const override { return true; }

protected:
    /// Questions have nothing to do after animation, and trees ask many of them each frame.
    void OnLateUpdate() final {}
};

namespace behavior {

/// A task with any number of children. None joins or leaves once its tree has woken.
class Composite : public BehaviorTask {
public:
    List<Ref<BehaviorTask>> children;

    void Describe(Fields& fields) override { FIELDS(children); }

protected:
    /// A child in the list's order when the tree woke, which the first few keep in the task itself: the list's own
    /// buffer would cost a line of its own at each tick. A series that reorders its list reads the list.
    BehaviorTask& ChildAt(int index) const {
        BehaviorTask* const kept = index < kKept ? kept_[index] : nullptr;
        return kept ? *kept : *children[index];
    }

private:
    /// Enough for the composites that trees write.
    static constexpr int kKept = 6;

    std::span<const Ref<BehaviorTask>> Children() const override { return children; }
    void KeepChildren() override;

    BehaviorTask* kept_[kKept] = {};
};

/// A task with exactly one child.
class Decorator : public Composite {
protected:
    BehaviorTask& Child() const { return ChildAt(0); }
};

}  // namespace behavior
}  // namespace engine
