#pragma once

#include "engine/scene/tween/Tween.h"

namespace engine {

/// The clock behind a Tween handle: delay, loops, direction and callbacks. Subclasses show a moment of one loop.
class TweenPlayback : public Object {
public:
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool unscaled = false;
    bool relative = false;
    bool keptAfterCompletion = false;
    Completion<> onPlay, onUpdate, onLoop, onComplete, onKill;

    TweenPlayback(const Ref<Object>& target, float seconds);

    /// Hands a new playback to the frame loop.
    static Tween Launch(const Ref<TweenPlayback>& playback);
    static void AdvanceAll();
    static void KillAll(const Ref<Object>& target);

    void Resume() { paused_ = false; }
    void Pause();
    void SetBackwards(bool backwards) { backwards_ = backwards; }
    void Rewind();
    void Complete();
    virtual void Kill();
    /// Swaps the start and the end, where that has a meaning.
    virtual void Reverse() {}

    bool IsLive() const { return !killed_ && target_; }
    bool IsPlaying() const { return !paused_ && (backwards_ ? position_ > 0 : !complete_); }
    bool IsComplete() const { return complete_; }
    double Position() const { return position_; }
    double TotalSeconds() const;
    const Ref<Object>& Target() const { return target_; }

protected:
    friend class SequencePlayback;

    /// Whether a move along the timeline calls the callbacks that it passes.
    enum class Notify { No, Yes };

    /// Reads the start values.
    virtual void Begin() {}
    virtual void Show(double seconds, int loop, Notify notify) {}
    /// Prepares to show a loop from its start again.
    virtual void Reset() {}

    void EnsureBegun();
    float Fraction(double seconds) const { return loopSeconds_ > 0 ? static_cast<float>(seconds / loopSeconds_) : 1; }
    float Eased(float fraction) const;

    double loopSeconds_;

private:
    void Advance();
    /// A negative position lies before the start.
    void Seek(double position, Notify notify);
    void CrossLoops(int loop, Notify notify);
    void ShowInLoop(double seconds, Notify notify);
    void Call(const Completion<>& callback, Notify notify) const;
    void EndIfComplete();

    Ref<Object> target_;
    double position_ = 0;
    double waited_ = 0;
    int loop_ = 0;
    bool nested_ = false;
    bool begun_ = false;
    bool announced_ = false;
    bool paused_ = false;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace engine
