/*
 * Decides which child of a composite or decorator is ticked next and turns the children's answers
 * into one. A series keeps its place in `current_` between ticks: OnUpdate first lets a lost
 * condition or an earlier branch cut the running child short, then Run goes on from that place.
 * Where a tick would only tick one running child, PassTicksTo names that child and its result
 * comes in through OnChildResult, which must reach the same answer as a full update. A series
 * relies on OnAwake having counted its children, guard and watchers before it starts.
 */
#include "engine/behavior/Composites.h"

#include <bit>

namespace engine::behavior {

REGISTER_CLASS(Sequence);
REGISTER_CLASS(Selector);
REGISTER_CLASS(RandomSequence);
REGISTER_CLASS(RandomSelector);
REGISTER_CLASS(Parallel);
REGISTER_CLASS(Repeater);
REGISTER_CLASS(Inverter);
REGISTER_CLASS(ReturnSuccess);
REGISTER_CLASS(ReturnFailure);

namespace {

// Meant for Success or Failure only: Running would be treated like Success.
TaskStatus Opposite(TaskStatus result) { return StatusOf(result == TaskStatus::Failure); }

constexpr int kMarkedWatchers = 64;

}  // namespace

void Series::Describe(Fields& fields) {
    FIELDS(abort);
    Composite::Describe(fields);
}

// Only a direct Series child counts; one wrapped in a decorator is not seen.
bool Series::Watches(int index) const {
    const Ref<Series> branch = children[index].As<Series>();
    return branch && (branch->abort == AbortType::LowerPriority || branch->abort == AbortType::Both);
}

template <class Visit>
void Series::ForEachWatcherBefore(int place, const Visit& visit) {
    const int marked = std::min(place, kMarkedWatchers);
    // Place 3 gives the mask 0b111, children 0 to 2. Place 64 takes the whole word, as a shift by
    // 64 is undefined. Working on a copy lets `visit` call Unwatch.
    uint64_t bits = marked == kMarkedWatchers ? watchers_ : watchers_ & ((uint64_t{1} << marked) - 1);
    for (; bits != 0; bits &= bits - 1) {
        const int index = std::countr_zero(bits);
        // The children of a series stay as they were when it woke, so a marked child is a series.
        if (!visit(static_cast<Series&>(ChildAt(index)), index)) return;
    }
    for (int index = kMarkedWatchers; index < place; ++index) {
        if (Watches(index) && !visit(static_cast<Series&>(ChildAt(index)), index)) return;
    }
}

// A nested series answers IsCondition from its own `guardSize_`, so it joins this guard only if it
// woke first.
void Series::OnAwake() {
    count_ = children.Count();
    while (guardSize_ < children.Count() && children[guardSize_]->IsCondition()) ++guardSize_;
    for (int index = 0; index < std::min(children.Count(), kMarkedWatchers); ++index) {
        if (Watches(index)) watchers_ |= uint64_t{1} << index;
    }
    firstWatcher_ = 0;
    while (firstWatcher_ < count_ && !IsWatcher(firstWatcher_)) ++firstWatcher_;
}

bool Series::IsWatcher(int index) const {
    return index < kMarkedWatchers ? (watchers_ >> index & 1) != 0 : Watches(index);
}

void Series::Unwatch(int index) {
    // Later children are asked each time.
    if (index >= kMarkedWatchers) return;
    // IsWatcher reads this bit, so the search below steps past the child. With watchers 0 and 2,
    // dropping 0 moves `firstWatcher_` to 2.
    watchers_ &= ~(uint64_t{1} << index);
    if (index != firstWatcher_) return;
    do ++firstWatcher_;
    while (firstWatcher_ < count_ && !IsWatcher(firstWatcher_));
}

void Series::OnStart() {
    // A condition may roll dice or use up what it noticed, so a guard that has just opened is not asked twice.
    current_ = std::exchange(skipGuard_, false) ? guardSize_ : 0;
    guardOpen_ = current_ == guardSize_;
    // A skip left over from an earlier run would let a branch start without asking its guard.
    ForEachWatcherBefore(count_, [](Series& branch, int) {
        branch.skipGuard_ = false;
        return true;
    });
}

TaskStatus Series::OnUpdate() {
    if (current_ < count_ && ChildAt(current_).IsRunning()) {
        if (AbortsSelf() && HasLostCondition()) return Opposite(proceed_);
        if (current_ > firstWatcher_) YieldToEarlierBranch();
    }
    return Run();
}

// Moves on to the next child within the same tick, as Run would have done.
TaskStatus Series::OnChildResult(TaskStatus status) {
    if (status != proceed_) return status;
    if (++current_ == guardSize_) guardOpen_ = true;
    return Run();
}

// Without children it answers `proceed_` at once: Success for a Sequence, Failure for a Selector.
TaskStatus Series::Run() {
    while (current_ < count_) {
        BehaviorTask& child = ChildAt(current_);
        const TaskStatus status = child.Tick();
        if (status != proceed_) {
            // Nothing but that child's tick remains for the next frames while it runs, unless conditions before it
            // are asked again.
            const bool passesOn = status == TaskStatus::Running && !AbortsSelf() && current_ <= firstWatcher_;
            PassTicksTo(passesOn ? &child : nullptr);
            return status;
        }
        if (++current_ == guardSize_) guardOpen_ = true;
    }
    return proceed_;
}

// Asks every condition before the current child, not only the guard. One that answers Running does
// not count as lost.
bool Series::HasLostCondition() {
    for (int index = 0; index < current_; ++index) {
        if (ChildAt(index).IsCondition() && IsBroken(ChildAt(index).Tick())) {
            // Lets a parent that watches this branch notice when the guard opens again.
            if (index < guardSize_) guardOpen_ = false;
            return true;
        }
    }
    return false;
}

void Series::YieldToEarlierBranch() {
    ForEachWatcherBefore(current_, [&](Series& branch, int index) {
        if (!branch.HasGuardOpened()) {
            if (branch.shut_) Unwatch(index);
            return true;
        }
        // Must come before `current_` changes, which still names the running child. With child 3
        // running and branch 1 opening, 3 is aborted and Run starts 1 in this same tick.
        ChildAt(current_).Abort();
        branch.skipGuard_ = true;
        current_ = index;
        return false;
    });
}

// Ticks the guard's conditions directly, without starting the branch. It reports the change, not
// the state: a guard that fails, passes and passes again gives false, true, false. A Running
// condition leaves `guardOpen_` as it was.
bool Series::HasGuardOpened() {
    for (int index = 0; index < guardSize_; ++index) {
        const TaskStatus status = ChildAt(index).Tick();
        if (IsBroken(status)) guardOpen_ = false;
        if (status != proceed_) {
            // Only the first test is taken at its word: those before a later one are asked again each time, and
            // what they do as they are asked may matter.
            shut_ = index == 0 && status == TaskStatus::Failure && proceed_ == TaskStatus::Success &&
                    ChildAt(0).FailsForGood();
            return false;
        }
    }
    return !std::exchange(guardOpen_, true);
}

// The order is drawn only here, so a child that answered Running is found again at `current_` on
// the next tick.
void ShuffledSeries::OnStart() {
    Random::Shuffle(children);
    current_ = 0;
}

TaskStatus ShuffledSeries::OnUpdate() {
    for (; current_ < children.Count(); ++current_) {
        const TaskStatus status = children[current_]->Tick();
        if (status != proceed_) return status;
    }
    return proceed_;
}

void Parallel::Describe(Fields& fields) {
    FIELDS(until);
    Composite::Describe(fields);
}

void Parallel::OnStart() {
    // An earlier run may have left its ticks passed to one child, but a new run has to tick them
    // all.
    PassTicksTo(nullptr);
    finished_ = 0;
    // With 70 children the list holds 6 places, child 64 at place 0.
    if (children.Count() > kMarked) finishedBeyond_.assign(children.Count() - kMarked, false);
}

void Parallel::Finish(int index) {
    if (index < kMarked) {
        finished_ |= uint64_t{1} << index;
    } else {
        finishedBeyond_[index - kMarked] = true;
    }
}

TaskStatus Parallel::OnUpdate() {
    const TaskStatus decisive = Decisive();
    bool running = false;
    for (int index = 0; index < children.Count(); ++index) {
        if (IsFinished(index)) continue;
        const TaskStatus status = ChildAt(index).Tick();
        if (status == TaskStatus::Running) {
            running = true;
        } else if (status == decisive || until == ParallelEnd::AnyEnds) {
            // Later children are not ticked in this frame.
            return status;
        } else {
            Finish(index);
        }
    }
    // Every child ended without deciding. Under AnyFails that means all succeeded, so the answer
    // is Success, also when there are no children.
    if (!running) return Opposite(decisive);
    PassOverRestingChildren();
    return TaskStatus::Running;
}

// With child 0 finished, 1 resting, 2 running and 3 finished, ticks go to 2. Were 1 not resting,
// each tick would be a full update.
void Parallel::PassOverRestingChildren() {
    int last = children.Count() - 1;
    while (last >= 0 && IsFinished(last)) --last;
    BehaviorTask* passed = last >= 0 && ChildAt(last).IsRunning() ? &ChildAt(last) : nullptr;
    for (int index = 0; passed && index < last; ++index) {
        if (!IsFinished(index) && !ChildAt(index).IsResting()) passed = nullptr;
    }
    passedTo_ = last;
    PassTicksTo(passed);
}

// The children before the one passed to rest, and none after it is unfinished, so the rest of the update only counts
// them.
TaskStatus Parallel::OnChildResult(TaskStatus status) {
    const TaskStatus decisive = Decisive();
    if (status == decisive || until == ParallelEnd::AnyEnds) return status;
    // OnUpdate did not see this child end, so it is marked here, or the next full update would
    // tick it again.
    Finish(passedTo_);
    for (int index = 0; index < passedTo_; ++index) {
        if (!IsFinished(index)) return TaskStatus::Running;
    }
    return Opposite(decisive);
}

void Repeater::Describe(Fields& fields) {
    FIELDS(count, endOnFailure, endOnSuccess);
    Decorator::Describe(fields);
}

TaskStatus Repeater::OnChildResult(TaskStatus status) {
    if (status == TaskStatus::Running) return status;
    const bool cutShort = status == TaskStatus::Success ? endOnSuccess : endOnFailure;
    // With `count` 3, the first two results become Running and the third is passed up as it is.
    // With `count` 0, `runs_` is never raised.
    return cutShort || (count > 0 && ++runs_ == count) ? status : TaskStatus::Running;
}

// OnUpdate answers through here too, so a result is translated alike whether or not ticks are
// passed on.
TaskStatus Translator::OnChildResult(TaskStatus status) {
    if (status == TaskStatus::Running) return status;
    return status == TaskStatus::Success ? forSuccess_ : forFailure_;
}

}  // namespace engine::behavior
