/*
 * Scrolls by changing the content's anchored position within the range that Travel computes. Drags
 * and the wheel set the position directly; LateUpdate then either measures the velocity of a drag
 * or lets the content glide and spring back. ReportChanges comes last in the frame: it compares
 * position and range with the previous ones and, if they differ, updates the scrollbars and calls
 * the listeners. Scrollbars act in the other direction through SetPosition. Code that needs
 * current sizes flushes the layout first.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 120;
constexpr float kSpringSeconds = 0.1f;
/// How quickly, per second, the velocity adopts that of the dragging pointer.
constexpr float kVelocityResponse = 10;
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.05f;

Vec2 ClampTo(const Rect& rect, Vec2 point) { return glm::clamp(point, rect.Min(), rect.Max()); }

/// The further content is pulled past its end the less it follows, and never by more than the view's size.
Vec2 RubberBand(Vec2 pull, Vec2 viewSize) {
    // In a view of 200, a pull of 100 gives 55 / 1.275, about 43, and a pull of 1000 about 147.
    // The lower bound of 1 on the view size avoids a division by zero.
    constexpr float kGive = 0.55f;
    return pull * kGive / (glm::abs(pull) * kGive / glm::max(viewSize, 1.0f) + 1.0f);
}

}  // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::Describe(Fields& fields) { FIELDS(content, horizontal, vertical, elastic, inertia, decelerationRate); }

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // Counted from the upper end of the range, because content that moves down or left reveals its
    // top or right. With a range from -300 to 0, a position of -75 reads 75 / 300 = 0.25.
    Vec2 position = travel.Max() - content->AnchoredPosition();
    for (int axis : {0, 1}) position[axis] = travel.Size()[axis] > 0 ? position[axis] / travel.Size()[axis] : 0;
    return position;
}

void ScrollView::Reveal(const Ref<Widget>& widget) {
    Layout::Flush();
    const Ref<Widget> viewport = Viewport();
    const Rect view = viewport->LocalRect();
    const Rect shown = widget->ScreenRect();
    // How far the widget sticks out at the left or bottom, and below that at the right or top.
    // Both are 0 for a widget in full view, so nothing moves; one that starts 30 below the view
    // raises the content by 30.
    const Vec2 shortfall = glm::max(view.Min() - viewport->ScreenToLocal(shown.Min()), 0.0f);
    const Vec2 excess = glm::max(viewport->ScreenToLocal(shown.Max()) - view.Max(), 0.0f);
    MoveTo(ClampTo(Travel(), content->AnchoredPosition() + shortfall - excess));
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 movement) const {
    const bool isAlongAxis = Abs(movement.x) > Abs(movement.y) ? horizontal : vertical;
    // Without a scroll view around it nobody else would scroll, so it takes the drag across its
    // axis too.
    return isAlongAxis || !entity->Parent()->GetInParents<ScrollView>();
}

void ScrollView::OnBeginDrag(const Ref<PointerEvent>& event) {
    // The latest pointer to begin a drag owns the content. Moves of other pointers are ignored,
    // and their end does not release it.
    dragPointer_ = event->pointerId;
    // Measured where the drag begins, not where the press was, so the content does not jump by the
    // drag threshold. With content at -50 and the pointer at 20 it is -70; a pointer at 35 then
    // puts the content at -35, also 15 further.
    grabOffset_ = content->AnchoredPosition() - Viewport()->ScreenToLocal(event->position);
}

void ScrollView::OnDrag(const Ref<PointerEvent>& event) {
    const Vec2 wanted = Viewport()->ScreenToLocal(event->position) + grabOffset_;
    // A window that closes under the finger may shrink to nothing.
    if (dragPointer_ != event->pointerId || !std::isfinite(wanted.x + wanted.y)) return;
    const Vec2 allowed = ClampTo(Travel(), wanted);
    MoveTo(elastic ? allowed + RubberBand(wanted - allowed, Viewport()->Size()) : allowed);
}

void ScrollView::OnEndDrag(const Ref<PointerEvent>& event) {
    if (dragPointer_ == event->pointerId) dragPointer_.reset();
}

void ScrollView::OnWheel(const Ref<PointerEvent>& event) {
    // Most mice have one wheel, so it also turns a view that only scrolls sideways.
    const Vec2 notches = vertical ? event->wheel : Vec2(event->wheel.x - event->wheel.y, 0);
    // A wheel value of 1 upwards lowers the content by 120, towards its top. The clamp applies to
    // elastic views as well.
    MoveTo(ClampTo(Travel(), content->AnchoredPosition() - notches * kWheelStep));
    StopMovement();
}

void ScrollView::OnEnable() {
    for (const Ref<Entity>& child : entity->Children()) {
        const Ref<Scrollbar> scrollbar = child->Get<Scrollbar>();
        // OnEnable can run again, and a second listener on the same scrollbar must not pile up.
        if (!scrollbar || scrollbars_.Contains(scrollbar)) continue;
        scrollbars_.Add(scrollbar);
        // ReportChanges sets the scrollbar, which calls back here with the value the content
        // already has. The comparison ends that circle; otherwise SetPosition would stop the glide
        // and cut off an elastic pull.
        scrollbar->onValueChanged.Add({this, [this, axis = scrollbar->Axis()](float value) {
                                           if (value != Clamp01(NormalizedPosition()[axis])) SetPosition(axis, value);
                                       }});
    }
}

void ScrollView::OnDisable() {
    dragPointer_.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    if (!IsDragging()) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        // lastPosition_ is still that of the last report, so this must run before ReportChanges.
        // Content that moved 8 in 0.02 s has a speed of 400, of which a velocity of 0 adopts a
        // fifth: 80.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * kVelocityResponse);
    }
    ReportChanges();
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport()->LocalRect();
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
    const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
    // Content smaller than the view counts as grown around its pivot, so a short list rests at its pivot's side.
    const Vec2 highest = view.Min() + size * content->Pivot() - anchor;
    // Example for the height: a view from 0 to 200, content of 500 with its pivot at the top and
    // an anchor at 200 give a highest position of 0 + 500 - 200 = 300 and a lowest of 0. At 0 the
    // top shows, at 300 the bottom.
    return Rect::FromMinMax(highest - (size - view.Size()), highest);
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 present = content->AnchoredPosition();
    const Vec2 moved{horizontal ? position.x : present.x, vertical ? position.y : present.y};
    if (moved != present) content->SetAnchoredPosition(moved);
}

void ScrollView::SetPosition(int axis, float position) {
    Layout::Flush();
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = travel.Max()[axis] - position * travel.Size()[axis];
    // Bypasses MoveTo, so it also works along an axis that the player cannot scroll, and does not
    // clamp.
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

Tween ScrollView::TweenPosition(int axis, float to, float seconds) {
    const auto get = [this, axis] { return NormalizedPosition()[axis]; };
    return Tween::To(this, get, [this, axis](float position) { SetPosition(axis, position); }, to, seconds);
}

void ScrollView::Glide(float seconds) {
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    const Vec2 allowed = ClampTo(travel, position);
    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (Abs(position[axis] - allowed[axis]) > kRestingDistance) {
            position[axis] = SmoothDamp(position[axis], allowed[axis], speed, kSpringSeconds, seconds);
        } else {
            // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed
            // of 1000 is 135 after a second, in however many steps.
            speed = inertia && Abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
            position[axis] = allowed[axis] + speed * seconds;
        }
    }
    velocity *= Axes();
    MoveTo(elastic ? position : ClampTo(travel, position));
}

void ScrollView::ReportChanges() {
    const Rect travel = Travel();
    // lastTravel_ starts out empty, so the first call gets past this and sets up the scrollbars.
    if (lastTravel_ == travel && lastPosition_ == content->AnchoredPosition()) return;
    lastTravel_ = travel;
    lastPosition_ = content->AnchoredPosition();

    for (const Weak<Scrollbar>& scrollbar : scrollbars_) {
        if (!scrollbar) continue;
        const int axis = scrollbar->Axis();
        const float view = Max(Viewport()->Size()[axis], 1);
        // A view of 200 with a travel of 300 shows 200 / 500 = 0.4 of the content. Without travel
        // the share is 1, which hides the handle.
        scrollbar->SetVisibleShare(view / (view + travel.Size()[axis]));
        scrollbar->SetValue(NormalizedPosition()[axis]);
    }
    onValueChanged(NormalizedPosition());
}

}  // namespace engine
