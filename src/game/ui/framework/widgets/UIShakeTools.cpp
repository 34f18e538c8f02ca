/*
 * Wanders in a chain: each finished move calls `Shake` again, which ends the chain if
 * `ShakeOnEnable` is off by then.
 */
#include "game/ui/framework/widgets/UIShakeTools.h"

namespace game {

REGISTER_CLASS(UIShakeTools);

void UIShakeTools::Shake() {
    if (!ShakeOnEnable) return;
    const Ref<Widget> widget = GetWidget();
    // A range of 10 gives x offsets of -5 to 5 and y offsets of 0 to 10.
    const Vec2 target = initialPos + Vec2{Random::Range(-range / 2, range / 2), Random::Range(0.0f, range)};
    StopShake();
    tweener = widget->TweenAnchoredPosition(target, Distance(widget->AnchoredPosition(), target) / speed)
                  .OnComplete({this, &UIShakeTools::Shake});
}

void UIShakeTools::SetRangeSpeed(float newRange, float newSpeed) {
    range = newRange;
    speed = newSpeed;
}

}  // namespace game
