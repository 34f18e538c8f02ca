/*
 * Moves tweens along their timelines once a frame and decides what they show and which callbacks
 * fire. AdvanceAll passes running tweens to Advance, which uses up the delay and calls Seek; Seek
 * begins the tween if need be, crosses loop ends, shows the moment and notifies. Callbacks may
 * kill or rewind their own tween, so its state is read again after them. Steps of a sequence are
 * skipped here, as the sequence seeks them itself.
 */
#include "engine/scene/tween/TweenPlayback.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Internal.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

std::vector<Ref<TweenPlayback>>& Running() {
    static auto* running = new std::vector<Ref<TweenPlayback>>;
    return *running;
}

}  // namespace

// Kill isn't called, so no onKill runs.
void detail::DropAllTweens() { Running().clear(); }

FRAME_SYSTEM(Phase::Tweens, TweenPlayback::AdvanceAll);

TweenPlayback::TweenPlayback(const Ref<Object>& target, float seconds)
    : loopSeconds_(Max(seconds, 0.0f)), target_(target) {}

Tween TweenPlayback::Launch(const Ref<TweenPlayback>& playback) {
    Running().push_back(playback);
    return Tween(playback);
}

void TweenPlayback::AdvanceAll() {
    // Tweens that callbacks launch join the end of the list and wait for the next frame.
    const size_t count = Running().size();
    for (size_t index = 0; index < count; ++index) {
        // The copy keeps the playback alive while its callbacks run, and an index stays good when
        // a launch makes the list grow.
        const Ref<TweenPlayback> playback = Running()[index];
        if (playback->nested_) continue;
        // A setter that fails would fail again on every frame.
        if (!playback->IsLive() || !Guard("tween", [&] { playback->Advance(); })) playback->Kill();
    }
    std::erase_if(Running(), [](const Ref<TweenPlayback>& playback) { return playback->killed_ || playback->nested_; });
}

void TweenPlayback::KillAll(const Ref<Object>& target) {
    const size_t count = Running().size();
    for (size_t index = 0; index < count; ++index) {
        const Ref<TweenPlayback> playback = Running()[index];
        if (!playback->nested_ && playback->target_ == target) playback->Kill();
    }
}

void TweenPlayback::Pause() {
    paused_ = true;
    announced_ = false;
}

void TweenPlayback::Rewind() {
    // Seeking a tween that hasn't begun would read its start value too early.
    if (begun_) Seek(-1, Notify::No);
    waited_ = 0;
    backwards_ = false;
    Pause();
}

void TweenPlayback::Complete() {
    if (complete_ || std::isinf(TotalSeconds())) return;
    waited_ = delay;
    Seek(TotalSeconds(), Notify::Yes);
    EndIfComplete();
}

void TweenPlayback::Kill() {
    // The flag is set before onKill runs, so a callback that kills the tween again does nothing.
    if (std::exchange(killed_, true)) return;
    if (onKill) Guard("tween callback", [this] { onKill(); });
}

double TweenPlayback::TotalSeconds() const {
    if (loopSeconds_ == 0) return 0;
    return loops < 0 ? kInfinity : loopSeconds_ * Max(loops, 1);
}

void TweenPlayback::EnsureBegun() {
    if (!std::exchange(begun_, true)) Begin();
}

float TweenPlayback::Eased(float fraction) const {
    return curve.IsEmpty() ? Evaluate(ease, fraction) : curve.Evaluate(fraction * curve.EndTime());
}

void TweenPlayback::Advance() {
    if (!IsPlaying()) return;
    double step = double{unscaled ? Time::UnscaledDelta() : Time::Delta()} * speed;
    if (backwards_) return Seek(position_ > step ? position_ - step : -1, Notify::Yes);

    // Speed shortens the delay too. With a delay of 0.5, 0.25 already waited and a step of 0.375,
    // the delay takes 0.25 and the tween moves by 0.125.
    const double waiting = Clamp(delay - waited_, 0, Max(step, 0));
    waited_ += waiting;
    step -= waiting;
    if (waited_ < delay || (step <= 0 && TotalSeconds() > 0)) return;
    Seek(position_ + step, Notify::Yes);
    EndIfComplete();
}

void TweenPlayback::Seek(double position, Notify notify) {
    EnsureBegun();
    if (notify == Notify::Yes && !std::exchange(announced_, true)) Call(onPlay, notify);
    if (!IsLive()) return;

    const bool wasComplete = std::exchange(complete_, position >= TotalSeconds());
    position_ = Clamp(position, 0, TotalSeconds());
    // At the end a division would give one loop too many: 1.5 seconds in loops of 0.5 make 3, but
    // the last loop is number 2.
    const int lastLoop = loopSeconds_ > 0 ? Max(loops, 1) - 1 : 0;
    CrossLoops(complete_ ? lastLoop : position_ > 0 ? FloorToInt(position_ / loopSeconds_) : 0, notify);
    if (!IsLive()) return;

    // A sequence with an endless step has infinite loops, and zero times infinity is not a number.
    const double loopStart = loop_ > 0 ? loop_ * loopSeconds_ : 0;
    ShowInLoop(complete_ ? loopSeconds_ : position_ - loopStart, notify);
    if (position < 0) {
        Reset();
        announced_ = false;
    }
    Call(onUpdate, notify);
    // CrossLoops never crosses the final end, so the last onLoop comes from here.
    if (complete_ && !wasComplete) {
        Call(onLoop, notify);
        Call(onComplete, notify);
    }
}

void TweenPlayback::CrossLoops(int loop, Notify notify) {
    // A callback that rewinds the tween moves the position, which ends the journey.
    const double destination = position_;
    while (loop_ != loop && position_ == destination && IsLive()) {
        const bool forwards = loop > loop_;
        // Each loop is shown to its edge before it is left, so a long frame still passes over the
        // rest of a sequence's steps.
        ShowInLoop(forwards ? loopSeconds_ : 0, notify);
        loop_ += forwards ? 1 : -1;
        if (loopType != LoopType::Yoyo) {
            if (forwards) Reset();
            if (!forwards) ShowInLoop(loopSeconds_, Notify::No);
        }
        Call(onLoop, notify);
    }
}

void TweenPlayback::ShowInLoop(double seconds, Notify notify) {
    const bool mirrored = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    Show(mirrored ? loopSeconds_ - seconds : seconds, loop_, notify);
}

void TweenPlayback::Call(const Completion<>& callback, Notify notify) const {
    // The copy lets a callback replace itself.
    if (callback && notify == Notify::Yes && IsLive()) Guard("tween callback", Completion<>(callback));
}

void TweenPlayback::EndIfComplete() {
    // Tested after the callbacks, so a restart from onComplete keeps the tween alive.
    if (complete_ && !keptAfterCompletion) Kill();
}

}  // namespace engine
