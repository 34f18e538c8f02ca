#pragma once

#include "engine/behavior/BehaviorTask.h"

/// The tasks that run other tasks. docs/content/trees.md describes them for those who write trees.
namespace engine::behavior {

/// What a change in a branch's conditions may cut short: its own later children, the siblings after it, or both.
ENUM(AbortType, None, Self, LowerPriority, Both);

/// Runs its children in turn for as long as they answer `proceed`, and answers what the last one did.
class Series : public Composite {
public:
    AbortType abort = AbortType::None;

    void Describe(Fields& fields) override;
    bool IsCondition() const override { return guardSize_ == children.Count(); }

protected:
    explicit Series(TaskStatus proceed) : proceed_(proceed) {}

    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    TaskStatus OnChildResult(TaskStatus status) override;

private:
    /// Ticks the children from the current one on, for as long as they answer `proceed`.
    TaskStatus Run();
    bool AbortsSelf() const { return abort == AbortType::Self || abort == AbortType::Both; }
    /// Runs again the conditions already passed. True when one would no longer let the series go on.
    bool HasLostCondition();
    /// Goes back to the first earlier branch whose guard has opened.
    void YieldToEarlierBranch();
    bool HasGuardOpened();
    /// Asks no more whether that child's guard has opened.
    void Unwatch(int index);
    bool IsWatcher(int index) const;
    bool IsBroken(TaskStatus status) const { return status != proceed_ && status != TaskStatus::Running; }
    /// Whether that child asks to abort later ones.
    bool Watches(int index) const;
    /// Calls `visit(Series& branch, int index)` for each such child before that place, in order, until it answers
    /// false.
    template <class Visit>
    void ForEachWatcherBefore(int place, const Visit& visit);

    TaskStatus proceed_;
    int current_ = 0;
    /// The children's count, which stays as it was when the tree woke, kept beside the place in them so that a tick
    /// leaves the list alone.
    int count_ = 0;
    /// The guard is the run of conditions with which the children begin.
    int guardSize_ = 0;
    /// The first child that asks to abort later ones (and whose guard is not shut for good), or the count: while no
    /// such child lies before the running one, and the series does not watch its own conditions, a tick only passes on
    /// to the running child.
    int firstWatcher_ = 0;
    bool guardOpen_ = false;
    bool skipGuard_ = false;
    /// Its guard begins with a condition that fails for good, so it never opens.
    bool shut_ = false;
    /// The children among the first 64 that ask to abort later ones, a bit for each, so that a tick finds them without
    /// a list of its own to read. Later children are asked.
    uint64_t watchers_ = 0;
};

/// Succeeds when all its children have, one after another.
class Sequence : public Series {
public:
    Sequence() : Series(TaskStatus::Success) {}
};

/// Tries its children in turn until one succeeds.
class Selector : public Series {
public:
    Selector() : Series(TaskStatus::Failure) {}
};

/// A series whose order is drawn anew for each run.
class ShuffledSeries : public Composite {
protected:
    explicit ShuffledSeries(TaskStatus proceed) : proceed_(proceed) {}

    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    TaskStatus proceed_;
    int current_ = 0;
};

class RandomSequence : public ShuffledSeries {
public:
    RandomSequence() : ShuffledSeries(TaskStatus::Success) {}
};

class RandomSelector : public ShuffledSeries {
public:
    RandomSelector() : ShuffledSeries(TaskStatus::Failure) {}
};

ENUM(ParallelEnd, AnyFails, AnySucceeds, AnyEnds);

/// Ticks all its unfinished children each frame, until one decides the matter or all have ended.
class Parallel : public Composite {
public:
    ParallelEnd until = ParallelEnd::AnyFails;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    TaskStatus OnChildResult(TaskStatus status) override;
    /// A resting child that it passes over has woken, so its ticks are its own again.
    void OnChildWoken() override { PassTicksTo(nullptr); }
    TaskStatus Decisive() const {
        return until == ParallelEnd::AnySucceeds ? TaskStatus::Success : TaskStatus::Failure;
    }
    /// While its last unfinished child runs and every other unfinished one rests, its tick would only tick that
    /// child: the others answer Running without an update. A child after the one passed to would be ticked after it,
    /// and might be woken by it in between, so only the last unfinished child is passed to.
    void PassOverRestingChildren();

    bool IsFinished(int index) const {
        return index < kMarked ? (finished_ >> index & 1) != 0 : finishedBeyond_[index - kMarked];
    }
    void Finish(int index);

    /// The children that have ended with a result that decides nothing, a bit for each of the first 64, so that a
    /// tick reads no list of its own. Later children are kept in a list.
    static constexpr int kMarked = 64;
    uint64_t finished_ = 0;
    /// The child that its ticks are passed to, while they are.
    int passedTo_ = 0;
    std::vector<bool> finishedBeyond_;
};

/// Runs its child again whenever it has ended, at most once a frame.
class Repeater : public Decorator {
public:
    /// 0 is for ever.
    int count = 0;
    bool endOnFailure = false;
    bool endOnSuccess = false;

    void Describe(Fields& fields) override;

private:
    void OnAwake() override { PassTicksTo(&Child()); }
    void OnStart() override { runs_ = 0; }
    TaskStatus OnUpdate() override { return OnChildResult(Child().Tick()); }
    TaskStatus OnChildResult(TaskStatus status) override;

    int runs_ = 0;
};

/// Changes what its child answers.
class Translator : public Decorator {
public:
    bool IsCondition() const override { return Child().IsCondition(); }

protected:
    Translator(TaskStatus forSuccess, TaskStatus forFailure) : forSuccess_(forSuccess), forFailure_(forFailure) {}

    void OnAwake() override { PassTicksTo(&Child()); }
    TaskStatus OnUpdate() override { return OnChildResult(Child().Tick()); }
    TaskStatus OnChildResult(TaskStatus status) override;

private:
    TaskStatus forSuccess_;
    TaskStatus forFailure_;
};

class Inverter : public Translator {
public:
    Inverter() : Translator(TaskStatus::Failure, TaskStatus::Success) {}
};

class ReturnSuccess : public Translator {
public:
    ReturnSuccess() : Translator(TaskStatus::Success, TaskStatus::Success) {}
};

class ReturnFailure : public Translator {
public:
    ReturnFailure() : Translator(TaskStatus::Failure, TaskStatus::Failure) {}
};

}  // namespace engine::behavior
