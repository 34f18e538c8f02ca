/*
 * Recognises at most one swipe per call of Update, looking at the arrow keys before the primary
 * pointer. A press sets tracking_ and pressedAt_, and later calls measure the drag from there
 * until it is long enough. Update clears recognised_ first, so a result lasts until the next call.
 */
#include "engine/input/Gestures.h"

#include <cmath>

namespace engine {

Swipe Gestures::Update() {
    recognised_ = Swipe::None;
    for (const Key key : {Key::Right, Key::Left, Key::Down, Key::Up}) {
        if (Input::KeyWentDown(key)) {
            // Drops the press being followed, so that a drag under way cannot add a second swipe
            // after the key's.
            tracking_ = false;
            return recognised_ = FromKey(key);
        }
    }

    const Pointer pointer = Input::PrimaryPointer();
    if (pointer.wentDown) {
        tracking_ = true;
        pressedAt_ = pointer.position;
    }
    if (!pointer.held || !tracking_) return recognised_;

    const Vec2 drag = pointer.position - pressedAt_;
    if (Length(drag) <= kMinDistance) return recognised_;
    // The press is used up before the drag is classified, so an exactly diagonal one such as (30,
    // 30) gives None and is not tried again.
    tracking_ = false;
    return recognised_ = Classify(drag);
}

void Gestures::Reset() {
    tracking_ = false;
    recognised_ = Swipe::None;
}

Swipe Gestures::Classify(Vec2 drag) {
    if (Length(drag) <= kMinDistance) return Swipe::None;
    const float across = std::abs(drag.x);
    const float along = std::abs(drag.y);
    if (across > along) return drag.x > 0 ? Swipe::Right : Swipe::Left;
    if (across < along) return drag.y > 0 ? Swipe::Up : Swipe::Down;
    return Swipe::None;
}

Swipe Gestures::FromKey(Key key) {
    switch (key) {
        case Key::Right: return Swipe::Right;
        case Key::Left: return Swipe::Left;
        case Key::Down: return Swipe::Down;
        case Key::Up: return Swipe::Up;
        default: return Swipe::None;
    }
}

Vec2 Gestures::DragFor(Swipe swipe, float length) {
    switch (swipe) {
        case Swipe::Right: return {length, 0};
        case Swipe::Left: return {-length, 0};
        case Swipe::Down: return {0, -length};
        case Swipe::Up: return {0, length};
        default: return {0, 0};
    }
}

}  // namespace engine
