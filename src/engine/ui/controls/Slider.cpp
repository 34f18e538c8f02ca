/*
 * Keeps a value within limits and shows it by anchoring the fill and the handle to shares of their
 * parents. A press or drag goes the opposite way: NormalizedValueAt turns the screen point into a
 * share of the track, OnDrag turns that into a value, and SetValue clamps it, shows it and tells
 * the listeners if it changed. The scrollbar varies the handle's length through handleShare_,
 * which both directions of the calculation must respect.
 */
#include "engine/ui/controls/Slider.h"

namespace engine {
namespace {

constexpr float kSmallestHandleShare = 0.1f;

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

/// Anchors a widget between two shares of its parent along one axis.
void AnchorBetween(Widget& widget, int axis, float from, float to) {
    Vec2 min = widget.AnchorMin();
    Vec2 max = widget.AnchorMax();
    min[axis] = Min(from, to);
    max[axis] = Max(from, to);
    widget.SetAnchors(min, max);
}

}  // namespace

REGISTER_CLASS(Slider);
REGISTER_CLASS(Scrollbar);
REGISTER_CLASS(RangeSlider);

void Slider::Describe(Fields& fields) {
    FIELDS(value_, minValue_, maxValue_, wholeNumbers, direction, fill, handle);
    Control::Describe(fields);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueQuietly(value);
    // Compares the clamped result, so setting 12 on a slider that stands at its maximum of 10
    // raises nothing.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueQuietly(float value) {
    // Progress is often a quotient, and nothing out of nothing is no progress.
    if (std::isnan(value)) value = minValue_;
    value_ = Clamp(wholeNumbers ? static_cast<float>(Round(value)) : value, minValue_, maxValue_);
    ShowValue();
}

void Slider::SetLimits(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Brings the present value within the new limits and tells the listeners if that changed it.
    SetValue(value_);
}

Tween Slider::TweenValue(float to, float seconds) {
    return Tween::To(this, [this] { return value_; }, [this](float value) { SetValue(value); }, to, seconds);
}

int Slider::Axis() const {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

void Slider::OnPointerDown(const Ref<PointerEvent>& event) {
    Control::OnPointerDown(event);
    if (!handle) return;
    // A handle that is caught off its middle must not jump.
    const bool isOnHandle = handle->ContainsScreenPoint(event->position);
    // A handle at 0.5 that is caught at 0.53 gives an offset of 0.03, which OnDrag subtracts
    // again.
    grabOffset_ = isOnHandle ? NormalizedValueAt(event->position) - NormalizedValue() : 0;
    // A press on the bare track moves the handle there at once, without waiting for a drag.
    if (!isOnHandle) Slider::OnDrag(event);
}

void Slider::OnDrag(const Ref<PointerEvent>& event) {
    if (handle && IsUsable()) SetValue(Lerp(minValue_, maxValue_, NormalizedValueAt(event->position) - grabOffset_));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float origin = IsReversed(direction) ? 1 : 0;
    // A reversed slider counts from the far end: at 0.3 the place is 0.7, and the fill reaches
    // from 0.7 to 1.
    const float place = Abs(origin - NormalizedValue());
    if (fill) AnchorBetween(*fill, Axis(), origin, place);
    // The handle's start covers only what its length leaves free: a share of 0.2 at place 0.5
    // spans 0.4 to 0.6, and at place 1 it ends exactly at 1.
    const float handleStart = place * (1 - handleShare_);
    if (handle) AnchorBetween(*handle, Axis(), handleStart, handleStart + handleShare_);
}

float Slider::NormalizedValueAt(Vec2 screenPoint) const {
    const Ref<Widget> track = handle->Parent().As<Widget>();
    const float length = track->Size()[Axis()];
    const float travel = length * (1 - handleShare_);
    // A handle as long as its track cannot move, so the value stays and nothing is divided by
    // zero.
    if (travel <= 0) return NormalizedValue();
    const float along = (track->ScreenToLocal(screenPoint) - track->LocalRect().Min())[Axis()];
    // Inverse of ShowValue, for the handle's middle: on a track of 200 with a share of 0.1, the
    // point 100 gives (100 - 10) / 180 = 0.5. Points beyond the ends fall outside 0 to 1.
    const float place = (along - length * handleShare_ / 2) / travel;
    return IsReversed(direction) ? 1 - place : place;
}

void Scrollbar::Describe(Fields& fields) {
    FIELDS(direction, handle);
    Control::Describe(fields);
}

void Scrollbar::SetVisibleShare(float share) {
    handleShare_ = Clamp(share, kSmallestHandleShare, 1);
    // Tests the share as given, not the raised one, so the handle disappears exactly when
    // everything is visible.
    handle->SetActive(share < 1);
    ShowValue();
}

// A low end above the high one wins: 0.6 and 0.4 give an empty fill at 0.6.
void RangeSlider::SetRange(float low, float high) { AnchorBetween(*fill, 0, Clamp01(low), Clamp01(Max(low, high))); }

}  // namespace engine
