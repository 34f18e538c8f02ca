/*
 * Derives a widget's rectangle from its anchors, pivot, size and margins. The authored form may
 * leave values implied; setters first call Resolve to write them out, then change one value and
 * call Place. Place positions the widget, caches its rectangle and goes on to the children only if
 * that rectangle changed.
 */
#include "engine/ui/Widget.h"

namespace engine {

REGISTER_CLASS(Widget);

void Widget::Describe(Fields& fields) {
    Entity::Describe(fields);
    FIELDS(anchor_, pivot_, at_, size_, margin_, sizeDelta_);
}

// Without a pivot of its own, the widget takes the middle of its anchors: (0, 1) for "top-left",
// (0.5, 0.5) for "stretch".
Vec2 Widget::Pivot() const { return pivot_.value_or((anchor_.min + anchor_.max) / 2.0f); }

Vec2 Widget::SizeDelta() const {
    if (sizeDelta_) return *sizeDelta_;
    // Chosen per axis: a stretched axis loses its margins, so 10 and 20 give -30, while the other
    // axis uses size_.
    return glm::mix(size_, -(margin_.low + margin_.high), StretchedAxes());
}

Vec2 Widget::AnchoredPosition() const {
    // Margins shift the pivot on stretched axes. In a span of 100 with margins 10 and 20 and pivot
    // 0.5, the offset is 5 - 10 = -5: the widget covers 10 to 80 and its middle is at 45.
    return at_ + Vec2(StretchedAxes()) * (margin_.low * (1.0f - Pivot()) - margin_.high * Pivot());
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    // Has to precede the new anchors, because implied pivot, size and position are all derived
    // from the old ones.
    Resolve();
    anchor_ = {min, max};
    Place();
}

void Widget::SetPivot(Vec2 pivot) {
    Resolve();
    pivot_ = pivot;
    Place();
}

void Widget::SetSizeDelta(Vec2 sizeDelta) {
    Resolve();
    sizeDelta_ = sizeDelta;
    Place();
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Resolve();
    at_ = position;
    Place();
}

Vec2 Widget::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vec2 Widget::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - Pivot()); }

void Widget::SetOffsets(Vec2 min, Vec2 max) {
    Resolve();
    sizeDelta_ = max - min;
    // Inverts OffsetMin: offsets 10 and -20 with pivot 0.5 give a size delta of -30 and a position
    // of -5.
    at_ = min + (max - min) * Pivot();
    Place();
}

void Widget::Stretch() {
    // Fixes the pivot under the old anchors; SetOffsets resolves again, which then changes
    // nothing.
    Resolve();
    anchor_ = {Vec2(0), Vec2(1)};
    SetOffsets(Vec2(0), Vec2(0));
}

// The span between the anchors is subtracted: 300 wide in a stretched span of 800 is stored as
// -500, so the real size still follows the parent afterwards.
void Widget::SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }
void Widget::SetWidth(float width) { SetSizeDelta({width - AnchorRect().width, SizeDelta().y}); }
void Widget::SetHeight(float height) { SetSizeDelta({SizeDelta().x, height - AnchorRect().height}); }

// Until the first Place the rectangle is computed on each call; afterwards the cached one is used.
Rect Widget::LocalRect() const { return placedRect_ ? *placedRect_ : RectIn(AnchorRect()); }

std::array<Vec3, 4> Widget::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect Widget::ScreenRect() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

Vec2 Widget::LocalToScreen(Vec2 point) const { return TransformPoint(Vec3(point, 0)); }

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    // The screen ignores depth, so only the flat part of the pose has to be undone.
    return glm::inverse(glm::mat2(LocalToWorld())) * (point - Vec2(Position()));
}

bool Widget::ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }

Tween Widget::TweenAnchoredPosition(Vec2 to, float seconds) {
    return Tween::To(
        this, [this] { return AnchoredPosition(); }, [this](Vec2 at) { SetAnchoredPosition(at); }, to, seconds);
}

Tween Widget::TweenAnchoredX(float to, float seconds) {
    return Tween::To(this, [this] { return AnchoredPosition().x; }, [this](float x) { SetAnchoredX(x); }, to, seconds);
}

Tween Widget::TweenAnchoredY(float to, float seconds) {
    return Tween::To(this, [this] { return AnchoredPosition().y; }, [this](float y) { SetAnchoredY(y); }, to, seconds);
}

Tween Widget::TweenSizeDelta(Vec2 to, float seconds) {
    return Tween::To(this, [this] { return SizeDelta(); }, [this](Vec2 size) { SetSizeDelta(size); }, to, seconds);
}

void Widget::OnParentChanged(Keep keep) {
    // placedRect_ still holds the size under the former parent, so the size delta is recomputed to
    // keep that size within the new anchors.
    if (keep == Keep::WorldPose && placedRect_) {
        Resolve();
        sizeDelta_ = placedRect_->Size() - AnchorRect().Size();
    }
    Place();
}

void Widget::OnChildrenChanged() { onLayoutChanged(this); }
void Widget::OnActiveChanged() { onLayoutChanged(this); }

void Widget::OnLocalPositionSet() {
    // Place sets the position itself; without this check its own call would be taken for a move
    // from outside.
    if (placing_) return;
    Resolve();
    const Rect anchors = AnchorRect();
    // The reverse of the sum in Place, so a position set directly survives the next placement.
    at_ = Vec2(LocalPosition()) - (anchors.Min() + anchors.Size() * Pivot());
}

glm::bvec2 Widget::StretchedAxes() const { return glm::notEqual(anchor_.min, anchor_.max); }

Rect Widget::AnchorRect() const {
    const Ref<Widget> parent = Parent().As<Widget>();
    // Without a widget as parent the span is empty and at the origin, so the size delta is the
    // whole size.
    if (!parent) return {};
    const Rect outer = parent->LocalRect();
    return Rect::FromMinMax(outer.Min() + outer.Size() * anchor_.min, outer.Min() + outer.Size() * anchor_.max);
}

Rect Widget::RectIn(const Rect& anchors) const {
    const Vec2 size = anchors.Size() + SizeDelta();
    // Puts the pivot at the local origin: 200 wide with pivot 0.25 runs from -50 to 150.
    const Vec2 corner = -size * Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void Widget::Resolve() {
    at_ = AnchoredPosition();
    sizeDelta_ = SizeDelta();
    pivot_ = Pivot();
    // Cleared last, as the position and size above read it; left in place, AnchoredPosition would
    // add it again.
    margin_ = {};
}

void Widget::Place() {
    const Rect anchors = AnchorRect();
    placing_ = true;
    SetLocalPosition(Vec3(anchors.Min() + anchors.Size() * Pivot() + AnchoredPosition(), LocalPosition().z));
    placing_ = false;

    const Rect rect = RectIn(anchors);
    // Children depend only on this local rectangle, so a mere move stops here. It is stored before
    // they are placed, because they read it through LocalRect.
    if (std::exchange(placedRect_, rect) == rect) return;
    for (const Ref<Entity>& child : Children().Snapshot()) {
        if (const Ref<Widget> widget = child.As<Widget>()) widget->Place();
    }
    // Raised after the children are placed, so listeners find the subtree settled.
    onLayoutChanged(this);
    onResized();
}

Ref<Widget> WidgetComponent::GetWidget() const {
    auto* widget = dynamic_cast<Widget*>(entity.Get());
    if (!widget) throw Error(fmt::format("{} needs a widget, and {} is none", Classes::NameOf(*this), entity->Path()));
    return widget;
}

}  // namespace engine
