#pragma once

#include "game/Prelude.h"

namespace game {

class ScrollRectEx;

/// Slides a horizontal scroll view to one of its ends when a drag ends: the end that the release throws it to, or
/// after a slow release the nearer one.
class SnapToEdge : public Component {
public:
    Weak<ScrollRectEx> scrollRect;
    /// In the scroll view's units a second.
    float velocityThreshold = 500;
    Tween snapTweener;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override { METHOD(ScrollMoveTo); }
    /// Where a release at that speed, at that position, sends the view: 0 the left end, 1 the right.
    float SnapTarget(float velocity, float position) const;
    void ScrollMoveTween(float target);
    void ScrollMoveTo(bool isBottom);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnBeginDrag();
    void OnEndDrag();
};

}  // namespace game
