#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

/// The way in which a slider's value rises.
ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// Shows a value as a bar. With a handle the player can set it; without one it lets pointers pass.
class Slider : public Control, public IDragHandler {
public:
    /// Each is moved within its parent through its anchors.
    Weak<Widget> fill;
    Weak<Widget> handle;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;
    Chain<float> onValueChanged;

    /// Bars that only show progress are not interactable, and should not look switched off.
    Slider() { disabledTint = Color::kWhite; }

    void Describe(Fields& fields) override;

    float Value() const { return value_; }
    /// Keeps the value within the limits.
    void SetValue(float value);
    void SetValueQuietly(float value);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetLimits(float minValue, float maxValue);
    /// From 0 at the lower limit to 1 at the upper.
    float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
    Tween TweenValue(float to, float seconds);
    /// 0 for horizontal, 1 for vertical.
    int Axis() const;

    bool TakesPresses() const override { return handle && IsInteractable(); }
    bool TakesDrag(Vec2 movement) const override { return TakesPresses(); }
    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;

protected:
    void OnEnable() override;
    void ShowValue();

    /// How much of the track the handle's anchors span.
    float handleShare_ = 0;

private:
    float NormalizedValueAt(Vec2 screenPoint) const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    float grabOffset_ = 0;
};

/// A slider whose handle is as long as the share of the content in view. One that is a child of a scroll view follows
/// that view along its own axis.
class Scrollbar : public Slider {
public:
    Scrollbar() { direction = SlideDirection::BottomToTop; }

    void Describe(Fields& fields) override;

    /// The handle hides while everything is in view.
    void SetVisibleShare(float share);
};

/// Shows the span between two values from 0 to 1 as a horizontal bar.
class RangeSlider : public Component {
public:
    Weak<Widget> fill;

    void Describe(Fields& fields) override { FIELDS(fill); }

    float LowValue() const { return fill->AnchorMin().x; }
    float HighValue() const { return fill->AnchorMax().x; }
    /// A high value below the low one shows nothing.
    void SetRange(float low, float high);
};

}  // namespace engine
