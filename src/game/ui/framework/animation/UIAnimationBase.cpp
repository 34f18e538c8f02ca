/*
 * Switched off, an opening or closing yields an empty tween and leaves `Init` for later; otherwise
 * `Init` runs once, ahead of the first sequence of either kind that the subclass builds.
 */
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

Tween UIAnimationBase::PlayOpenAnimation() {
    if (!ActiveOpen) return {};
    InitOnce();
    return GetOpenAnimation();
}

Tween UIAnimationBase::PlayCloseAnimation() {
    if (!ActiveClose) return {};
    InitOnce();
    return GetCloseAnimation();
}

void UIAnimationBase::InitOnce() {
    if (!std::exchange(inited, true)) Init();
}

TweenSequence UIAnimationBase::Opening() { return TweenSequence(this).AppendInterval(OpenPreDelay); }

TweenSequence UIAnimationBase::Closing() { return TweenSequence(this).AppendInterval(ClosePreDelay); }

}  // namespace game
