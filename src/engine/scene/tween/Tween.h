#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/tween/Ease.h"

namespace engine {

class TweenPlayback;

/// Each further loop starts afresh, runs the other way, or carries on from where the last one ended.
ENUM(LoopType, Restart, Yoyo, Incremental);
/// Whether each Euler angle takes the short way round or goes to the very number given, such as 720.
ENUM(RotateMode, Shortest, Beyond360);

enum class Axis { X, Y, Z };

/// A random trembling that ends where it began.
struct ShakeOptions {
    Vec3 strength{1, 1, 1};  ///< The greatest offset along each axis.
    int vibrato = 10;        ///< Swings a second.
    float randomness = 90;   ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

/// A jolt that swings back and forth and dies away.
struct PunchOptions {
    Vec3 offset{0, 0, 0};
    int vibrato = 10;      ///< Swings a second.
    float elasticity = 1;  ///< How far it swings to the other side, from 0 to 1.
};

/// How a path tween travels. It starts where the entity is and keeps an even pace, apart from its ease.
struct PathOptions {
    bool smooth = false;  ///< A Catmull-Rom curve in place of straight lines.
    bool local = false;
    bool closed = false;
    bool faceForward = false;
    Completion<int> onWaypoint;  ///< Gets the number of the point reached; the start is 0.
};

/// A handle to a value changing over time. A tween plays by itself, out-quad on scaled time unless told otherwise, and
/// reads its start value when its delay ends. It ends when it completes, is killed or its target is destroyed; an empty
/// or ended handle tests false and ignores every call. Entity has the shortcuts for poses.
///
///     Tween::Field(this, glow, 1, 0.5f).SetEase(Ease::Linear).OnComplete({this, &Lamp::Lit});
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const Ref<TweenPlayback>& playback);

    /// Tweens a float, double, int, int64_t, Vec2, Vec3 or Color. The functions may capture `target` as `this`.
    template <class Getter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(const Ref<Object>& target, Getter get, std::type_identity_t<std::function<void(T)>> set,
                    std::type_identity_t<T> end, float seconds) {
        return OfValue<T>(target, std::move(get), std::move(set), end, seconds);
    }
    template <class T>
    static Tween Between(const Ref<Object>& target, T start, T end, float seconds,
                         std::type_identity_t<std::function<void(T)>> set) {
        return OfValue<T>(target, [start] { return start; }, std::move(set), end, seconds);
    }
    /// `field` must be a member of `target`.
    template <class T>
    static Tween Field(const Ref<Object>& target, T& field, std::type_identity_t<T> end, float seconds) {
        return OfValue<T>(target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
    }
    static Tween ShakeValue(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                            const ShakeOptions& shake, float seconds);
    static Tween PunchValue(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                            const PunchOptions& punch, float seconds);
    /// Changes nothing; it is there for its callbacks.
    static Tween Interval(const Ref<Object>& target, float seconds);
    /// Kills the target's tweens and sequences, but not those that are steps of another target's sequence.
    static void KillAll(const Ref<Object>& target);

    Tween SetEase(Ease ease) const;
    /// The curve's keys are stretched over the tween, and it need not end at 1. An empty curve changes nothing.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetSpeed(float factor) const;
    /// Takes the end value as an offset from the start.
    Tween SetRelative(bool relative = true) const;
    /// Jumps to the end value now and tweens back to the present one. Comes after SetRelative.
    Tween From() const;
    /// Keeps the tween after it completes, so that it can be restarted or played backwards.
    Tween KeepAfterCompletion() const;

    /// Called when the tween begins to move: after its delay, a pause or a restart.
    Tween OnPlay(Completion<> callback) const;
    Tween OnUpdate(Completion<> callback) const;
    /// Called at the end of every loop.
    Tween OnLoop(Completion<> callback) const;
    Tween OnComplete(Completion<> callback) const;
    /// Called however the tween ends.
    Tween OnKill(Completion<> callback) const;

    void Play() const;
    void PlayForward() const;
    /// Pauses on reaching the start.
    void PlayBackwards() const;
    void Pause() const;
    void Restart() const;
    /// Shows the start and pauses.
    void Rewind() const;
    /// Jumps to the end, with callbacks. An endless tween has none and plays on.
    void Complete() const;
    /// Ends the tween where it is, without completing it.
    void Kill() const;

    explicit operator bool() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Both count all loops and leave out the delay.
    float Elapsed() const;
    float Duration() const;

    /// A routine goes on when the tween has completed or ended.
    Wait operator co_await() const;

protected:
    friend class TweenSequence;
    Ref<TweenPlayback> Live() const;

private:
    template <class T>
    static Tween OfValue(const Ref<Object>& target, std::function<T()> get, std::function<void(T)> set, T end,
                         float seconds);

    Weak<TweenPlayback> playback_;
};

/// Tweens on one timeline. A step is set up before it is added; from then on the sequence's clock drives it, and its
/// delay shifts it along the timeline. Empty handles are skipped.
///
///     TweenSequence(this).Append(lid->TweenScale(2, 0.1f)).AppendInterval(1).AppendCallback({this, &Chest::Close});
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const Ref<Object>& target);

    /// Adds a step after everything so far.
    TweenSequence Append(const Tween& step) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Completion<> callback) const;
    /// Adds a step that starts with the one last appended.
    TweenSequence Join(const Tween& step) const;
    TweenSequence Insert(float atSeconds, const Tween& step) const;
    TweenSequence InsertCallback(float atSeconds, Completion<> callback) const;
};

}  // namespace engine
