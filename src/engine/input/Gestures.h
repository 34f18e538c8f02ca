#pragma once

#include "engine/input/Input.h"

namespace engine {

/// The way a swipe went. The numbers are those that content stores.
ENUM(Swipe, None, Right, Left, Down, Up);

/// Turns presses into swipes: the primary pointer (a finger or the mouse) dragged past a distance from where it went
/// down, or an arrow key. One press gives at most one swipe; a finger held after its swipe gives no second one.
class Gestures {
public:
    /// How far, in pixels, the pointer must move before its press counts as a swipe.
    static constexpr float kMinDistance = 20;

    /// Looks at this frame's input; call it once a frame. Answers the swipe that ended in this frame, if any.
    Swipe Update();

    /// The swipe of the last update.
    Swipe Recognised() const { return recognised_; }
    /// A press is being followed.
    bool IsTracking() const { return tracking_; }
    /// Where the press being followed went down.
    Vec2 PressedAt() const { return pressedAt_; }
    /// Forgets the press being followed, so that only a new one can swipe.
    void Reset();

    /// The swipe that a drag makes, or none while it is no longer than `kMinDistance` or goes exactly diagonally.
    /// Up is positive.
    static Swipe Classify(Vec2 drag);
    /// The swipe that an arrow key stands for, or none.
    static Swipe FromKey(Key key);
    /// A drag of `length` pixels that makes the swipe; zero for none.
    static Vec2 DragFor(Swipe swipe, float length);

private:
    Swipe recognised_ = Swipe::None;
    bool tracking_ = false;
    Vec2 pressedAt_{0};
};

}  // namespace engine
