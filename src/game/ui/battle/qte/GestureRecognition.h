#pragma once

#include "engine/input/Gestures.h"
#include "game/Prelude.h"

namespace game {

/// Reads one swipe per press while its entity is active, and calls the handler of its way, if one is set.
class GestureRecognition : public Component {
public:
    Callback<> InputDown;
    Callback<> InputUp;
    Callback<> InputRight;
    Callback<> InputLeft;
    /// The swipe recognised in this frame.
    Swipe m_inputDir = Swipe::None;
    /// A press is being followed.
    bool activeInput = false;
    /// Where that press went down, in screen pixels.
    Vec3 m_mousePos{0};

    void ClearCallbacks();
    /// Binds `right` to the way asked for and `wrong` to the three others; `None` binds nothing.
    void Bind(Swipe asked, const Callback<>& right, const Callback<>& wrong);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void GetInputDirection();

    Gestures gestures_;
};

}  // namespace game
