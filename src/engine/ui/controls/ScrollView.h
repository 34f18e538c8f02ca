#pragma once

#include <optional>

#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"

namespace engine {

class Scrollbar;

/// Moves its content, by drag or wheel, within the content's parent: the viewport, which usually has a mask.
/// A subclass that overrides one of its hooks calls the inherited one first.
class ScrollView : public WidgetComponent, public IDragHandler, public IWheelHandler {
public:
    Weak<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, from where it springs back.
    bool elastic = true;
    bool inertia = true;
    /// The share of its speed that gliding content keeps after a second.
    float decelerationRate = 0.135f;
    /// In the viewport's units a second.
    Vec2 velocity{0};
    /// Raised late in a frame in which the content moved or a size changed, with the normalised position.
    Chain<Vec2> onValueChanged;

    void Describe(Fields& fields) override;

    Ref<Widget> Viewport() const { return content->Parent().As<Widget>(); }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits reads 0.
    Vec2 NormalizedPosition() const;
    /// These lay out what is pending first, and stop the movement along their axis.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    Tween TweenHorizontalPosition(float to, float seconds) { return TweenPosition(0, to, seconds); }
    Tween TweenVerticalPosition(float to, float seconds) { return TweenPosition(1, to, seconds); }
    /// Scrolls just far enough to show a widget of the content.
    void Reveal(const Ref<Widget>& widget);
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragPointer_.has_value(); }

    /// A drag across its axis is left to a scroll view around this one, if there is one.
    bool TakesDrag(Vec2 movement) const override;
    void OnDragPossible(const Ref<PointerEvent>& event) override { StopMovement(); }
    void OnBeginDrag(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;
    void OnEndDrag(const Ref<PointerEvent>& event) override;
    void OnWheel(const Ref<PointerEvent>& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions between which the content covers the viewport.
    Rect Travel() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// Moves the content along the axes that scroll.
    void MoveTo(Vec2 position);
    void SetPosition(int axis, float position);
    Tween TweenPosition(int axis, float to, float seconds);
    void Glide(float seconds);
    void ReportChanges();

    List<Weak<Scrollbar>> scrollbars_;
    std::optional<int> dragPointer_;
    /// From the dragging pointer to the content's position.
    Vec2 grabOffset_{0};
    Vec2 lastPosition_{0};
    std::optional<Rect> lastTravel_;
};

}  // namespace engine
