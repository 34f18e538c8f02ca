/*
 * Turns the device's notch parameters into a safe rectangle and keeps widgets inside it.
 * `SafeAreaLayout` and its subclasses express that rectangle as anchors, while the `UIFitTools`
 * classes shift or narrow widgets by the unsafe width. `CheckScreenOrientation` dispatches a turn
 * of the phone as an event, and the components that follow turns register for it in `Start`, after
 * a first fit of their own.
 */
#include "game/ui/framework/fitting/SafeArea.h"

#include "engine/ui/layout/LayoutGroups.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/ui/framework/fitting/RootCanvas.h"

namespace game {

REGISTER_CLASS(SafeAreaPanel);
REGISTER_CLASS(UnsafeAreaStrip);
REGISTER_CLASS(RuntimeSafeAreaUpdater);
REGISTER_CLASS(UIFitTools);
REGISTER_CLASS(UIFitTools_Pos);
REGISTER_CLASS(UIFitTools_Pos_Dynamic);
REGISTER_CLASS(SafeAreaChangeGroupLeft);

namespace {

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

float Inwards(FitSide side) { return side == FitSide::Pos_Left ? 1 : -1; }

}  // namespace

Rect Screen::safeArea() { return SafeAreaOf(SDKMgr::Instance().MyCommon->GetNotchParams()); }

Rect Screen::SafeAreaOf(std::string_view notchParams) {
    // The first value is not used. On a 2400x1080 screen, 0 at the bottom, 80 left and 0 right
    // give x = 80, width 2320 and the full height; nothing is taken off the top.
    const List<std::string> values = Split(notchParams, '|');
    if (values.Count() < 4) return {0, 0, Size().x, Size().y};
    const float bottom = Util::ToFloat(values[1]);
    const float left = Util::ToFloat(values[2]);
    const float right = Util::ToFloat(values[3]);
    return {left, bottom, Size().x - left - right, Size().y - bottom};
}

void ScreenOrientationListener::CheckScreenOrientation() {
    // Other orientations leave `last` alone, so turning through portrait and back to the same side
    // raises no event.
    if (Screen::orientation == last || !IsLandscape(Screen::orientation)) return;
    last = Screen::orientation;
    Events::Event_ScreenOrientationChange.Dispatch(last);
}

void SafeAreaLayout::UpdateRect() {
    const Rect safe = Screen::safeArea();
    const Vec2 screen = Screen::Size();
    const Rect anchors =
        AnchorsFor({safe.x / screen.x, safe.y / screen.y, safe.width / screen.x, safe.height / screen.y});
    GetWidget()->SetAnchors(anchors.Min(), anchors.Max());
    // With zero offsets the widget fills its anchors exactly, whatever size it was laid out with.
    GetWidget()->SetOffsets(Vec2(0), Vec2(0));
}

Rect SafeAreaPanel::AnchorsFor(const Rect& safe) const {
    // A side that is switched off reaches the screen's edge. With a safe x from 0.1 to 1 and
    // `left` off, the panel spans 0 to 1.
    const Vec2 min(left ? safe.x : 0, bottom ? safe.y : 0);
    const Vec2 max(right ? safe.Max().x : 1, top ? safe.Max().y : 1);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect UnsafeAreaStrip::AnchorsFor(const Rect& safe) const {
    switch (side) {
        case Side::Top: return {0, safe.Max().y, 1, 1 - safe.Max().y};
        case Side::Bottom: return {0, 0, 1, safe.y};
        case Side::Left: return {0, 0, safe.x, 1};
        case Side::Right: return {safe.Max().x, 0, 1 - safe.Max().x, 1};
    }
    return safe;
}

void RuntimeSafeAreaUpdater::Start() {
    Refit();
    Events::Event_ScreenOrientationChange.Register({this, &RuntimeSafeAreaUpdater::Refit});
}

void RuntimeSafeAreaUpdater::Refit() {
    const Rect safe = Screen::safeArea();
    // `_safeArea` starts empty and so differs from any rectangle, which makes the first call lay
    // out as well.
    if (std::exchange(_safeArea, safe) != safe) entity->Get<SafeAreaLayout>()->UpdateRect();
}

void UIFitTools::Start() {
    // The sizes and the starting layout are kept, so that each turn is worked out from them and
    // shifts do not add up.
    safeWidth = RootCanvas::SafeWidth;
    width = RootCanvas::Width;
    StartAnchoredPosition = GetWidget()->AnchoredPosition();
    StartSizeDelta = GetWidget()->SizeDelta();
    SetSize(Screen::orientation);
    Events::Event_ScreenOrientationChange.Register({this, &UIFitTools::SetSize});
}

void UIFitTools::SetSize(ScreenOrientation so) {
    if (!IsLandscape(so)) return;
    const bool cutOutIsLeft = so == ScreenOrientation::LandscapeLeft;
    // A widget fitted on one side only is left as it was while the cut-out is on the other;
    // `Fit_Both` fits either way.
    const bool isFitted = fitType != (cutOutIsLeft ? FitType::Fit_Right : FitType::Fit_Left);
    // With a canvas of 2400 and a safe width of 2240, the shift is 80 for a cut-out on the left
    // and -80 for one on the right.
    const float shift = isFitted ? (width - safeWidth) * (cutOutIsLeft ? 0.5f : -0.5f) : 0;

    const Ref<Widget> widget = GetWidget();
    if (isStretchAll || (widget->AnchorMin() == Vec2(0) && widget->AnchorMax() == Vec2(1))) {
        Fit_StretchAll(shift);
    } else {
        Fit_Center(shift, isFitted);
    }
}

// A positive shift moves only the left edge in, and a negative one only the right edge; zero
// stretches the widget over its parent again.
void UIFitTools::Fit_StretchAll(float shift) { GetWidget()->SetOffsets({Max(shift, 0.0f), 0}, {Min(shift, 0.0f), 0}); }

void UIFitTools::Fit_Center(float shift, bool isFitted) {
    // When not fitted, the starting width returns, and the zero shift restores the position too.
    GetWidget()->SetSizeDelta({isFitted ? safeWidth : StartSizeDelta.x, StartSizeDelta.y});
    GetWidget()->SetAnchoredPosition(StartAnchoredPosition + Vec2(shift, 0));
}

void UIFitTools_Pos::Start() {
    const Ref<Widget> widget = GetWidget();
    const Vec2 shift(Inwards(fitType) * (RootCanvas::Width - RootCanvas::SafeWidth) * 0.5f, 0);
    // A widget with a single horizontal anchor moves as a whole. A stretched one has only its
    // outer edge moved, so the opposite edge stays put.
    if (widget->AnchorMin().x == widget->AnchorMax().x) {
        widget->SetAnchoredPosition(widget->AnchoredPosition() + shift);
    } else if (fitType == FitSide::Pos_Left) {
        widget->SetOffsetMin(widget->OffsetMin() + shift);
    } else {
        widget->SetOffsetMax(widget->OffsetMax() + shift);
    }
}

void UIFitTools_Pos_Dynamic::Start() {
    startX = GetWidget()->AnchoredPosition().x;
    unsafePixels = Screen::Size().x - Screen::safeArea().width;
    OnOrientationChanged(Screen::orientation);
    Events::Event_ScreenOrientationChange.Register({this, &UIFitTools_Pos_Dynamic::OnOrientationChanged});
}

void UIFitTools_Pos_Dynamic::OnOrientationChanged(ScreenOrientation orientation) {
    if (!IsLandscape(orientation)) return;
    const FitSide cutOut = orientation == ScreenOrientation::LandscapeLeft ? FitSide::Pos_Left : FitSide::Pos_Right;
    SetPos(fitType == cutOut);
}

void UIFitTools_Pos_Dynamic::SetPos(bool needMove) {
    // Counted from `startX`, so repeated calls do not drift and a call without a move puts the
    // widget back.
    GetWidget()->SetAnchoredX(startX + (needMove ? Inwards(fitType) * unsafePixels * ratio : 0));
}

void SafeAreaChangeGroupLeft::Start() {
    const Ref<LayoutGroup> group = entity->Get<LayoutGroup>();
    Margin padding = group->Padding();
    // This is the engine's own safe area, not the one from the device layer, with the fraction cut
    // off.
    padding.low.x += std::trunc(engine::Screen::SafeArea().x);
    group->SetPadding(padding);
}

}  // namespace game
