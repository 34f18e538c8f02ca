#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

namespace detail {
class RoutineRun;
}

/// Work that goes on over several frames, written as a coroutine: a named function that takes its parameters by value.
/// Nothing runs until it is started (`StartRoutine`) or awaited by another routine. A member routine of an `Object`
/// keeps that object alive.
///
/// A routine can await `NextFrame()`, `EndOfFrame()`, `NextPhysicsStep()`, `Seconds`, `RealSeconds`, `Until`, `While`,
/// another routine, a `RoutineHandle`, a tween, and a `Ref` to anything with an `IsDone()`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Ref<Object> owner;
        detail::RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;

        promise_type() = default;
        template <class Self, class... Rest>
            requires requires(Self& self) { static_cast<const Object&>(self); }
        explicit promise_type(Self& self, Rest&...) : owner(detail::ObjectOf(&self)) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting runs the routine at once as a part of the caller; its error becomes the caller's.
    bool await_ready() const { return !frame_ || frame_.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class detail::RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Rung by the owner of a condition whenever the condition may have come true, so that the routines waiting on it
/// (`UntilRung`) need not ask it every frame. A rung routine asks again at its own place in the walk of the routines:
/// in the frame it was rung if that walk has not passed it yet, else in the next, as if it had asked every frame.
class Wake {
public:
    Wake() = default;
    // A copy of its owner has nothing waiting on it.
    Wake(const Wake&) {}
    Wake& operator=(const Wake&) { return *this; }
    // What sleeps on a wake that goes would sleep for ever.
    ~Wake() { Ring(); }

    void Ring() {
        if (!sleepers_.empty()) RingAll();
    }

private:
    friend class detail::RoutineRun;

    void RingAll();

    std::vector<Weak<detail::RoutineRun>> sleepers_;
};

/// What a suspended routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, StartOfFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
    /// For a condition that can come true only as its owner rings a `Wake`: that wake, asked of `owner` after each ask
    /// that found the condition false, or null while the condition may come true unrung, and then asked no more: the
    /// condition is asked every frame until it holds.
    Wake* (*sleepOn)(const void* owner) = nullptr;
    const void* owner = nullptr;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// The next frame, but before any component's update.
inline Wait StartOfNextFrame() { return {Wait::Kind::StartOfFrame}; }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Scaled time. Always waits at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Goes straight on when the condition already holds; else asks once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition);
/// Like `Until`, but between asks it sleeps on the wake that `kSleepOn(owner)` gives, if any, until that is rung. The
/// owner must outlive the wait.
template <auto kSleepOn, class Owner>
Wait UntilRung(std::function<bool()> condition, const Owner& owner) {
    return {Wait::Kind::Condition, 0, std::move(condition),
            [](const void* sleeper) -> Wake* { return kSleepOn(*static_cast<const Owner*>(sleeper)); }, &owner};
}
Routine Frames(int count);

/// Something that finishes on a later frame: a load, a request.
class Operation : public Object {
public:
    virtual bool IsDone() = 0;
    /// From 0 to 1.
    virtual float Progress() { return IsDone() ? 1.0f : 0.0f; }
};

template <class T>
    requires requires(T& steppable) { steppable.IsDone(); }
Wait operator co_await(Ref<T> steppable) {
    return Until([steppable] { return steppable->IsDone(); });
}

/// Controls a started routine or delay. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Also stops the routines it is awaiting. From inside the routine it takes effect at the next `co_await`.
    void Stop() const;
    void SetPaused(bool paused) const;

    Wait operator co_await() const;

private:
    friend class detail::RoutineRun;

    Weak<detail::RoutineRun> run_;
};

/// Runs the routine's first step now and the rest in later frames, whatever happens to the scene.
/// A component's own `StartRoutine` ties the routine to its entity instead.
RoutineHandle StartRoutine(Routine routine);

/// Calls that happen later. They keep the callback's owner alive, and end when it is destroyed.
namespace Delay {

RoutineHandle Seconds(float seconds, Completion<> action);
RoutineHandle RealSeconds(float seconds, Completion<> action);
RoutineHandle Frames(int frames, Completion<> action);
RoutineHandle RepeatSeconds(float first, float interval, Completion<> action);
RoutineHandle RepeatFrames(int interval, Completion<> action);

}  // namespace Delay

}  // namespace engine
