/*
 * Plays several tweens as one by moving a cursor over steps sorted by start time. Adding a step
 * marks it as nested, so the frame loop leaves it alone, and fixes its place from the delay and
 * length it has at that moment. Show then seeks the steps that the cursor passes or stands in, in
 * either direction. Intervals and callbacks are ordinary steps that show nothing.
 */
#include <algorithm>

#include "engine/scene/tween/TweenPlayback.h"

namespace engine {

/// Drives the steps of a TweenSequence. Steps act, and callbacks fire, as the cursor passes over them.
class SequencePlayback : public TweenPlayback {
public:
    explicit SequencePlayback(const Ref<Object>& target) : TweenPlayback(target, 0) {}

    void Append(const Ref<TweenPlayback>& step) {
        // If 2 seconds are filled, this step starts at 2, and so does one joined to it.
        lastAppendedAt_ = loopSeconds_;
        Join(step);
    }

    void Join(const Ref<TweenPlayback>& step) { Insert(lastAppendedAt_, step); }

    void Insert(double seconds, const Ref<TweenPlayback>& step) {
        if (begun_ || step->nested_) throw Error("a sequence takes only free steps, and only before it starts");
        step->nested_ = true;
        const double start = seconds + step->delay;
        const double end = start + step->TotalSeconds();
        // Steps with the same start keep the order in which they were added.
        steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {step, start, end});
        // An endless step makes the length infinite, and a step appended after it is never
        // reached.
        loopSeconds_ = Max(loopSeconds_, end);
    }

    void Kill() override {
        TweenPlayback::Kill();
        for (const Step& step : steps_) step.playback->Kill();
    }

private:
    struct Step {
        Ref<TweenPlayback> playback;
        double start;
        double end;
    };

    // Lies below zero so that a step without length at 0 still counts as ahead of the cursor.
    static constexpr double kBeforeStart = -1;

    void Show(double seconds, int loop, Notify notify) override {
        const double previous = std::exchange(cursor_, seconds);
        if (seconds >= previous) {
            for (const Step& step : steps_) {
                // A callback that rewinds the sequence moves the cursor, and the remaining steps must not run.
                if (cursor_ != seconds || step.start > seconds) break;
                // Going from 0.5 to 2.5, steps over 0 to 1 and 1 to 2 are taken to their ends, and
                // one over 2 to 3 to its middle.
                if (step.end > previous) SeekStep(step, seconds, notify);
            }
            return;
        }
        // Backwards, so that of two steps on one value the earlier has the last word.
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            // A step that starts after `seconds` gets a negative position, which resets it so that
            // it can run again.
            if (step->start <= previous && step->end > seconds) SeekStep(*step, seconds, notify);
        }
    }

    void Reset() override { Show(kBeforeStart, 0, Notify::No); }

    void SeekStep(const Step& step, double seconds, Notify notify) const {
        if (!IsLive() || !step.playback->IsLive()) return;
        // The full length is passed as it is, because `end` minus `start` could round to just
        // below it and leave the step incomplete.
        step.playback->Seek(seconds >= step.end ? step.playback->TotalSeconds() : seconds - step.start, notify);
    }

    std::vector<Step> steps_;
    double lastAppendedAt_ = 0;
    double cursor_ = kBeforeStart;
};

TweenSequence::TweenSequence(const Ref<Object>& target) : Tween(TweenPlayback::Launch(New<SequencePlayback>(target))) {}

TweenSequence TweenSequence::Append(const Tween& step) const {
    if (*this && step) Live().As<SequencePlayback>()->Append(step.Live());
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& step) const {
    if (*this && step) Live().As<SequencePlayback>()->Join(step.Live());
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& step) const {
    if (*this && step) Live().As<SequencePlayback>()->Insert(Max(atSeconds, 0), step.Live());
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return *this ? Append(Interval(Live()->Target(), seconds)) : *this;
}

TweenSequence TweenSequence::AppendCallback(Completion<> callback) const {
    // A step without length completes as the cursor reaches it, which fires the callback.
    return *this ? Append(Interval(Live()->Target(), 0).OnComplete(std::move(callback))) : *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Completion<> callback) const {
    return *this ? Insert(atSeconds, Interval(Live()->Target(), 0).OnComplete(std::move(callback))) : *this;
}

}  // namespace engine
