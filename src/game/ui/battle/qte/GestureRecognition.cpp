#include "game/ui/battle/qte/GestureRecognition.h"

namespace game {

REGISTER_CLASS(GestureRecognition);

void GestureRecognition::ClearCallbacks() {
    InputDown = {};
    InputUp = {};
    InputRight = {};
    InputLeft = {};
}

void GestureRecognition::Bind(Swipe asked, const Callback<>& right, const Callback<>& wrong) {
    ClearCallbacks();
    if (asked == Swipe::None) return;
    InputDown = asked == Swipe::Down ? right : wrong;
    InputUp = asked == Swipe::Up ? right : wrong;
    InputRight = asked == Swipe::Right ? right : wrong;
    InputLeft = asked == Swipe::Left ? right : wrong;
}

/// A press that was held as the window opened is not a swipe at it.
void GestureRecognition::OnEnable() {
    gestures_.Reset();
    activeInput = false;
    m_inputDir = Swipe::None;
}

void GestureRecognition::Update() { GetInputDirection(); }

void GestureRecognition::GetInputDirection() {
    m_inputDir = gestures_.Update();
    activeInput = gestures_.IsTracking();
    m_mousePos = Vec3(gestures_.PressedAt(), 0);
    // A handler may close the window and so disable this; each takes its own copy.
    switch (m_inputDir) {
        case Swipe::Down: Callback<>{InputDown}(); break;
        case Swipe::Up: Callback<>{InputUp}(); break;
        case Swipe::Right: Callback<>{InputRight}(); break;
        case Swipe::Left: Callback<>{InputLeft}(); break;
        default: break;
    }
}

}  // namespace game
