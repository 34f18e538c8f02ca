/*
 * Derives the canvas size from the screen and tells the scaler which side to match. `Update`
 * redoes both when the screen size changes, while `Start` sets only the scaler.
 */
#include "game/ui/framework/fitting/RootCanvas.h"

#include "engine/ui/Canvas.h"
#include "game/ui/framework/fitting/SafeArea.h"

namespace game {

REGISTER_CLASS(CanvasFiter);

namespace {

constexpr float kDesignAspect = RootCanvas::kDesignWidth / RootCanvas::kDesignHeight;

}  // namespace

void RootCanvas::ResetCanvas() {
    const Vec2 screen = Screen::Size();
    const float longer = Max(screen.x, screen.y);
    const float shorter = Min(screen.x, screen.y);
    const bool isWide = longer / shorter >= kDesignAspect;
    // A 2400x1080 screen gives a canvas of 2400x1080, and 1920x1080 gives 2160x1215.
    Width = isWide ? longer * kDesignHeight / shorter : kDesignWidth;
    Height = isWide ? kDesignHeight : shorter * kDesignWidth / longer;

    const Rect safe = Screen::safeArea();
    // A safe area that is not finite falls back to the design width.
    const bool isKnown = std::isfinite(safe.width) && std::isfinite(safe.height);
    SafeWidth = isWide && isKnown ? std::ceil(Height * safe.width / shorter) : kDesignWidth;
}

void CanvasFiter::ResetCanvasFiter() {
    fittedSize = Screen::Size();
    entity->Get<CanvasScaler>()->SetMatch(fittedSize.x / fittedSize.y > kDesignAspect ? 1 : 0);
}

void CanvasFiter::Update() {
    if (Screen::Size() == fittedSize) return;
    ResetCanvasFiter();
    RootCanvas::ResetCanvas();
}

}  // namespace game
