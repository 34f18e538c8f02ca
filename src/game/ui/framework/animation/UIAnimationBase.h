#pragma once

#include "game/Prelude.h"

namespace game {

/// A share of a window's opening and closing. Each returns its sequence, which may be empty.
class IUIPanelAnimation {
public:
    virtual ~IUIPanelAnimation() = default;
    virtual Tween PlayOpenAnimation() = 0;
    virtual Tween PlayCloseAnimation() = 0;
};

/// The base of the panel animations. A view is reused, so every opening first puts the parts into their start state.
class UIAnimationBase : public Component, public IUIPanelAnimation {
public:
    bool ActiveOpen = true;
    bool ActiveClose = true;
    float OpenPreDelay = 0;
    float ClosePreDelay = 0;

    void Describe(Fields& fields) override { FIELDS(ActiveOpen, ActiveClose, OpenPreDelay, ClosePreDelay); }

    Tween PlayOpenAnimation() override;
    Tween PlayCloseAnimation() override;

protected:
    /// Finds and measures the parts, once, before anything has moved them.
    virtual void Init() {}
    virtual Tween GetOpenAnimation() = 0;
    virtual Tween GetCloseAnimation() = 0;

    void InitOnce();
    /// Each is a new sequence that begins with the pre-delay.
    TweenSequence Opening();
    TweenSequence Closing();

private:
    bool inited = false;
};

}  // namespace game
