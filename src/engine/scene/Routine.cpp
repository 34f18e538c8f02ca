#include "engine/scene/Routine.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Internal.h"
#include "engine/scene/Time.h"

namespace engine {
namespace detail {

class RoutineRun;

/// Frame times add up with rounding errors, which must not cost a wait one more frame.
constexpr double kTolerance = 1e-5;

/// The started runs in the order they started, each beside what it waits for, so that a phase's walk reads only the
/// runs that may go on then: a crowd's runs lie far apart on the heap, and most wait for other phases or for times
/// still to come. An ended run leaves a hole, and the holes are closed once they make up half of the list.
class RunList {
public:
    static constexpr float kAnyTime = -std::numeric_limits<float>::infinity();
    /// No run waits for drawing, so this marks an ended run's slot.
    static constexpr Phase kGone = Phase::Draw;
    /// Nor for the layout: this marks the slot of a run asleep on a `Wake`, which no walk steps and none counts as a
    /// hole.
    static constexpr Phase kAsleep = Phase::Layout;

    static constexpr uint8_t Code(Phase phase) { return static_cast<uint8_t>(phase); }

    /// What a walk reads of a run before it asks the run itself: sixteen bytes, four to a line.
    struct Slot {
        /// Held by `held_`.
        RoutineRun* run;
        /// Its wait is one of scaled seconds that cannot be over before this time, less the tolerance: the due time
        /// rounded down. Else lowest.
        float due = kAnyTime;
        /// The phase that it waits for, or `kGone` once it has ended.
        uint8_t phase = Code(Phase::Routines);
    };
    static_assert(sizeof(Slot) == 16);

    void Add(const Ref<RoutineRun>& run);
    /// After the run began to wait, or was woken.
    void NoteWait(const RoutineRun& run);
    void NoteAsleep(const RoutineRun& run);
    /// After the run ended.
    void NoteGone(const RoutineRun& run);

    /// Calls `visit(RoutineRun&)` for each run that was in the list when the walk began, is still there at its turn,
    /// and may go on in that phase; an ended one counts as a hole each time a walk passes it.
    template <class Visit>
    void ForEach(Phase phase, Visit visit);
    /// Every run that has not ended.
    template <class Visit>
    void ForEachPresent(Visit visit);

private:
    void Compact();

    std::vector<Slot> slots_;
    /// Beside the slots, in the same order, and read only as the holes close: each run, held until then.
    std::vector<Ref<RoutineRun>> held_;
    int holes_ = 0;
    int walks_ = 0;
};

RunList& Runs();

/// A started routine with the routines nested in it. It counts as destroyed once it has ended.
class RoutineRun : public Object {
public:
    bool paused = false;

    explicit RoutineRun(Routine routine) : current_(routine.frame_), root_(std::move(routine)) {
        current_.promise().run = this;
        ++WaitingIn(PhaseOfWait());
    }
    ~RoutineRun() override { --WaitingIn(PhaseOfWait()); }

    /// How many runs, ended or not, last waited for that phase; a phase with none needs no walk over them all.
    static int& WaitingIn(Phase phase) {
        static std::array<int, static_cast<size_t>(Phase::EndOfFrame) + 1> counts{};
        return counts[static_cast<size_t>(phase)];
    }

    static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep);

    void Enter(Routine::Frame nested) {
        nested.promise().run = this;
        nested.promise().caller = std::exchange(current_, nested);
    }

    void Suspend(Wait& wait) {
        waiting_ = true;
        --WaitingIn(PhaseOfWait());
        kind_ = wait.kind;
        ++WaitingIn(PhaseOfWait());
        suspendedInFrame_ = Time::FrameCount();
        if (kind_ == Wait::Kind::Seconds) dueTime_ = Time::Now() + wait.seconds;
        if (kind_ == Wait::Kind::RealSeconds) dueTime_ = Time::UnscaledNow() + wait.seconds;
        wait_ = &wait;
        Runs().NoteWait(*this);
        // Only a condition that has just been found false suspends a run.
        if (kind_ == Wait::Kind::Condition && wait.sleepOn) SleepIfRung();
    }

    void StepIfDue(Phase phase) {
        if (paused || running_ || PhaseOfWait() != phase) return;
        const bool needsNewFrame = phase == Phase::Routines || phase == Phase::Input;
        if (needsNewFrame && suspendedInFrame_ == Time::FrameCount()) return;
        Step();
    }

    void Stop() {
        End();
        if (!running_) root_ = {};
    }

    /// The phase whose walk may step it.
    Phase PhaseOfWait() const {
        switch (kind_) {
            case Wait::Kind::StartOfFrame: return Phase::Input;
            case Wait::Kind::EndOfFrame: return Phase::EndOfFrame;
            case Wait::Kind::PhysicsStep: return Phase::Physics;
            default: return Phase::Routines;
        }
    }
    /// The earliest time at which a walk of its phase may find its wait over, rounded down; `RunList::kAnyTime` unless
    /// it waits for scaled seconds.
    float Due() const {
        if (kind_ != Wait::Kind::Seconds) return RunList::kAnyTime;
        const auto due = static_cast<float>(dueTime_);
        return due > dueTime_ ? std::nextafter(due, RunList::kAnyTime) : due;
    }

private:
    bool IsWaitOver() const {
        switch (kind_) {
            case Wait::Kind::Seconds: return Time::Now() + kTolerance >= dueTime_;
            case Wait::Kind::RealSeconds: return Time::UnscaledNow() + kTolerance >= dueTime_;
            case Wait::Kind::Condition: return wait_->condition();
            default: return true;
        }
    }

    void Step() {
        running_ = true;
        const bool succeeded = Guard("routine", [this] {
            if (IsWaitOver()) {
                Resume();
            } else if (kind_ == Wait::Kind::Condition && wait_->sleepOn) {
                SleepIfRung();
            }
        });
        running_ = false;
        if (!succeeded || IsDestroyed()) Stop();
    }

    // Runs into and out of nested routines until one of them waits or the outermost ends.
    void Resume() {
        waiting_ = false;
        while (!waiting_ && !IsDestroyed()) {
            const Routine::Frame frame = current_;
            frame.resume();
            if (!frame.done()) continue;
            current_ = frame.promise().caller;
            if (current_) continue;
            End();
            root_.await_resume();
        }
    }

    // Its slot stays where it is, so a wake lets the walks reach it in its turn, as if it had never slept.
    void SleepIfRung() {
        Wake* const wake = wait_->sleepOn(wait_->owner);
        if (!wake) {
            // From now on it is asked every frame, as a plain condition: an owner that could not say once seldom can
            // later, and asking it again after every ask would cost more than the sleeps save.
            wait_->sleepOn = nullptr;
            return;
        }
        // Those that ended asleep go as the list grows, so that a wake seldom rung stays small.
        if (wake->sleepers_.size() == wake->sleepers_.capacity()) std::erase(wake->sleepers_, nullptr);
        wake->sleepers_.emplace_back(this);
        Runs().NoteAsleep(*this);
    }

    void End() {
        if (IsDestroyed()) return;
        MarkDestroyed();
        Runs().NoteGone(*this);
    }

    // A walk that steps the run reads these, so they come first, beside `paused` and the object's header.
    bool running_ = false;
    bool waiting_ = false;
    Wait::Kind kind_ = Wait::Kind::Frame;
    int64_t suspendedInFrame_ = 0;
    Routine::Frame current_;
    double dueTime_ = 0;
    // Lives in the suspended routine's frame.
    Wait* wait_ = nullptr;
    Routine root_;

public:
    /// Its place in the list of runs.
    size_t slot = 0;
};

RunList& Runs() {
    static auto* runs = new RunList;
    return *runs;
}

void RunList::Add(const Ref<RoutineRun>& run) {
    run->slot = slots_.size();
    slots_.push_back({run.Get(), run->Due(), Code(run->PhaseOfWait())});
    held_.push_back(run);
}

void RunList::NoteWait(const RoutineRun& run) {
    Slot& slot = slots_[run.slot];
    slot.due = run.Due();
    slot.phase = Code(run.PhaseOfWait());
}

void RunList::NoteAsleep(const RoutineRun& run) { slots_[run.slot].phase = Code(kAsleep); }

void RunList::NoteGone(const RoutineRun& run) { slots_[run.slot].phase = Code(kGone); }

// The tolerance is the one the run's own test allows, and the clock stands still within a frame, so a run passed over
// here would have found its wait not over.
template <class Visit>
void RunList::ForEach(Phase phase, Visit visit) {
    ++walks_;
    const double reached = Time::Now() + kTolerance;
    for (size_t index = 0, count = slots_.size(); index < count; ++index) {
        // A visit may start runs, which moves the slots.
        const Slot& slot = slots_[index];
        if (slot.phase != Code(phase)) {
            if (slot.phase == Code(kGone)) ++holes_;
            continue;
        }
        if (reached < slot.due) continue;
        visit(*slot.run);
    }
    --walks_;
    Compact();
}

template <class Visit>
void RunList::ForEachPresent(Visit visit) {
    ++walks_;
    for (size_t index = 0, count = slots_.size(); index < count; ++index) {
        if (slots_[index].phase == Code(kGone)) {
            ++holes_;
        } else {
            visit(*slots_[index].run);
        }
    }
    --walks_;
    Compact();
}

// Ended runs go, each held until now since an outer walk may be inside it.
void RunList::Compact() {
    if (walks_ != 0 || holes_ * 2 < static_cast<int>(slots_.size())) return;
    size_t kept = 0;
    for (size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].phase == Code(kGone)) continue;
        slots_[index].run->slot = kept;
        slots_[kept] = slots_[index];
        held_[kept++] = std::move(held_[index]);
    }
    slots_.resize(kept);
    held_.resize(kept);
    holes_ = 0;
}

namespace {

template <Phase kPhase>
void StepRoutines() {
    if (RoutineRun::WaitingIn(kPhase) > 0) Runs().ForEach(kPhase, [](RoutineRun& run) { run.StepIfDue(kPhase); });
}

FRAME_SYSTEM(Phase::Physics, StepRoutines<Phase::Physics>);
FRAME_SYSTEM(Phase::Input, StepRoutines<Phase::Input>);
FRAME_SYSTEM(Phase::Routines, StepRoutines<Phase::Routines>);
FRAME_SYSTEM(Phase::EndOfFrame, StepRoutines<Phase::EndOfFrame>);

}  // namespace

RoutineHandle RoutineRun::Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep) {
    if (routine.await_ready()) return {};
    const Ref<RoutineRun> run = New<RoutineRun>(std::move(routine));
    RoutineHandle handle;
    handle.run_ = run;
    Runs().Add(run);
    if (beforeFirstStep) beforeFirstStep(handle);
    run->Step();
    return handle;
}

RoutineHandle StartRoutine(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep) {
    return RoutineRun::Start(std::move(routine), beforeFirstStep);
}

void StopAllRoutines() {
    Runs().ForEachPresent([](RoutineRun& run) { run.Stop(); });
}

}  // namespace detail

namespace {

Routine CallAfter(Wait wait, Completion<> action) {
    co_await wait;
    action();
}

Routine CallAfterFrames(int frames, Completion<> action) {
    co_await Frames(std::max(frames, 1));
    action();
}

Routine CallEverySeconds(float first, float interval, Completion<> action) {
    // Counting from the due time, not from the call, keeps the beat from drifting by a frame each round.
    for (double due = Time::Now() + first; action; due += interval) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        action();
    }
}

Routine CallEveryFrames(int interval, Completion<> action) {
    while (action) co_await CallAfterFrames(interval, action);
}

}  // namespace

void Wake::RingAll() {
    for (const Weak<detail::RoutineRun>& sleeper : sleepers_) {
        if (sleeper) detail::Runs().NoteWait(*sleeper.Get());
    }
    sleepers_.clear();
}

void Routine::await_suspend(Frame caller) const { caller.promise().run->Enter(frame_); }

void Routine::await_resume() const {
    if (frame_ && frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().run->Suspend(*this); }

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const { return static_cast<bool>(run_); }

void RoutineHandle::Stop() const {
    if (run_) run_->Stop();
}

void RoutineHandle::SetPaused(bool paused) const {
    if (run_) run_->paused = paused;
}

Wait RoutineHandle::operator co_await() const {
    return Until([run = run_] { return !run; });
}

RoutineHandle StartRoutine(Routine routine) { return detail::StartRoutine(std::move(routine), nullptr); }

RoutineHandle Delay::Seconds(float seconds, Completion<> action) {
    return StartRoutine(CallAfter(engine::Seconds(seconds), std::move(action)));
}

RoutineHandle Delay::RealSeconds(float seconds, Completion<> action) {
    return StartRoutine(CallAfter(engine::RealSeconds(seconds), std::move(action)));
}

RoutineHandle Delay::Frames(int frames, Completion<> action) {
    return StartRoutine(CallAfterFrames(frames, std::move(action)));
}

RoutineHandle Delay::RepeatSeconds(float first, float interval, Completion<> action) {
    return StartRoutine(CallEverySeconds(first, interval, std::move(action)));
}

RoutineHandle Delay::RepeatFrames(int interval, Completion<> action) {
    return StartRoutine(CallEveryFrames(interval, std::move(action)));
}

}  // namespace engine
