#include "engine/scene/Routine.h"

#include <array>

#include "engine/base/LiveList.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Internal.h"
#include "engine/scene/Time.h"

namespace engine {
namespace detail {

/// A started routine with the routines nested in it. It counts as destroyed once it has ended.
class RoutineRun : public Object {
public:
    bool paused = false;

    explicit RoutineRun(Routine routine) : root_(std::move(routine)), current_(root_.frame_) {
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
    }

    void StepIfDue(Phase phase) {
        if (paused || running_ || PhaseOfWait() != phase) return;
        const bool needsNewFrame = phase == Phase::Routines || phase == Phase::Input;
        if (needsNewFrame && suspendedInFrame_ == Time::FrameCount()) return;
        Step();
    }

    void Stop() {
        MarkDestroyed();
        if (!running_) root_ = {};
    }

private:
    Phase PhaseOfWait() const {
        switch (kind_) {
            case Wait::Kind::StartOfFrame: return Phase::Input;
            case Wait::Kind::EndOfFrame: return Phase::EndOfFrame;
            case Wait::Kind::PhysicsStep: return Phase::Physics;
            default: return Phase::Routines;
        }
    }

    bool IsWaitOver() const {
        // Frame times add up with rounding errors, which must not cost a wait one more frame.
        constexpr double kTolerance = 1e-5;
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
            if (IsWaitOver()) Resume();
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
            MarkDestroyed();
            root_.await_resume();
        }
    }

    // Every phase's walk asks these of every run, so they come first, beside `paused` and the object's header.
    bool running_ = false;
    bool waiting_ = false;
    Wait::Kind kind_ = Wait::Kind::Frame;
    double dueTime_ = 0;
    int64_t suspendedInFrame_ = 0;
    // Lives in the suspended routine's frame.
    Wait* wait_ = nullptr;
    Routine root_;
    Routine::Frame current_;
};

namespace {

LiveList<RoutineRun>& Runs() {
    static auto* runs = new LiveList<RoutineRun>;
    return *runs;
}

template <Phase kPhase>
void StepRoutines() {
    if (RoutineRun::WaitingIn(kPhase) == 0) return;
    constexpr size_t kFetchAhead = 4;
    Runs().ForEach([](RoutineRun& run) { run.StepIfDue(kPhase); },
                   Ahead{kFetchAhead, [](RoutineRun& run) { __builtin_prefetch(&run); }});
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
    Runs().ForEach([](RoutineRun& run) { run.Stop(); });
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
