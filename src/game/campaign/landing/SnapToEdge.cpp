/*
 * Makes a horizontal scroll view settle at one of its two ends when a drag is released. The end of
 * a drag picks the target from speed and position and starts a tween towards it, which a new drag
 * or disabling cancels.
 */
#include "game/campaign/landing/SnapToEdge.h"

#include "game/campaign/select/ChapterItem.h"

namespace game {

REGISTER_CLASS(SnapToEdge);

namespace {

constexpr float kSnapSeconds = 0.4f;

}  // namespace

void SnapToEdge::Describe(Fields& fields) { FIELDS(scrollRect, velocityThreshold); }

void SnapToEdge::OnCreate() {
    if (!scrollRect) return;
    scrollRect->OnBeginDragCallBack += {this, &SnapToEdge::OnBeginDrag};
    scrollRect->OnEndDragCallBack += {this, &SnapToEdge::OnEndDrag};
}

// A fast release decides by direction alone: strongly negative goes to 1, strongly positive to 0.
// A slower one goes to the nearer end, so 0.7 gives 1, while exactly 0.5 gives 0.
float SnapToEdge::SnapTarget(float velocity, float position) const {
    if (velocity < -velocityThreshold) return 1;
    if (velocity > velocityThreshold) return 0;
    return position > 0.5f ? 1 : 0;
}

// Otherwise a running snap would keep pulling the content against the finger.
void SnapToEdge::OnBeginDrag() { snapTweener.Kill(); }

void SnapToEdge::OnEndDrag() {
    ScrollMoveTween(SnapTarget(scrollRect->velocity.x, scrollRect->NormalizedPosition().x));
}

void SnapToEdge::ScrollMoveTween(float target) {
    if (scrollRect->NormalizedPosition().x == target) return;
    // Leftover inertia would compete with the tween for the position.
    scrollRect->StopMovement();
    snapTweener = scrollRect->TweenHorizontalPosition(target, kSnapSeconds).SetEase(Ease::OutCubic);
}

void SnapToEdge::ScrollMoveTo(bool isBottom) {
    scrollRect->StopMovement();
    scrollRect->SetHorizontalPosition(isBottom ? 1 : 0);
}

void SnapToEdge::OnDisable() {
    if (scrollRect) scrollRect->StopMovement();
    snapTweener.Kill();
}

}  // namespace game
