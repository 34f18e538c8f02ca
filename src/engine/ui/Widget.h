#pragma once

#include <array>

#include "engine/ui/Placement.h"

namespace engine {

/// An entity with a rectangle. The anchors are two corners in the parent's rectangle, as shares of its size; the
/// widget is as large as the span between them plus its size delta, and its position is that of its pivot.
/// Every change takes effect at once, down the tree.
class Widget : public Entity {
public:
    /// Raised for a widget whose size, preferred size, children or active state changed. Listeners only take note.
    static inline Chain<const Ref<Widget>&> onLayoutChanged;
    /// Raised after this widget's size or pivot changed.
    Chain<> onResized;

    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return anchor_.min; }
    Vec2 AnchorMax() const { return anchor_.max; }
    Vec2 Pivot() const;
    Vec2 SizeDelta() const;
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchor_.max); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchor_.min, max); }
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Makes the widget cover its parent, now and when that is resized.
    void Stretch();

    /// The real size, whatever the anchors.
    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The rectangle around the pivot, in the widget's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right, in screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle on the screen that holds the corners.
    Rect ScreenRect() const;
    Vec2 LocalToScreen(Vec2 point) const;
    /// Not finite while the widget is scaled to nothing or seen edge-on.
    Vec2 ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;

    Tween TweenAnchoredPosition(Vec2 to, float seconds);
    Tween TweenAnchoredX(float to, float seconds);
    Tween TweenAnchoredY(float to, float seconds);
    Tween TweenSizeDelta(Vec2 to, float seconds);

protected:
    void OnParentChanged(Keep keep) override;
    void OnChildrenChanged() override;
    void OnActiveChanged() override;
    void OnLocalPositionSet() override;

private:
    glm::bvec2 StretchedAxes() const;
    /// The span between the anchors, in the parent's space.
    Rect AnchorRect() const;
    Rect RectIn(const Rect& anchors) const;
    /// Writes out what the authored form leaves implied, so that one property can change without the others.
    void Resolve();
    void Place();

    // As authored: the pivot follows the anchor, `margin_` serves the stretched axes and `size_` the others.
    Anchors anchor_;
    std::optional<Vec2> pivot_;
    Vec2 at_{0};
    Vec2 size_{100};
    Margin margin_;
    std::optional<Vec2> sizeDelta_;

    std::optional<Rect> placedRect_;
    bool placing_ = false;
};

/// A component that belongs on a widget.
class WidgetComponent : public Component {
public:
    /// Throws when the entity is not a widget.
    Ref<Widget> GetWidget() const;
};

}  // namespace engine
