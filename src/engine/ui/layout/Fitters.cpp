/*
 * Sizes widgets from what they ask for or from a fixed ratio of width to height, when the layout
 * pass calls `Fit` for each axis.
 */
#include "engine/ui/layout/Fitters.h"

namespace engine {

REGISTER_CLASS(SizeFitter);
REGISTER_CLASS(AspectFitter);

void SizeFitter::Fit(int axis) {
    const Ref<Widget> widget = GetWidget();
    if (axis == 0 && width_) widget->SetWidth(Layout::Measure(widget, axis).preferred);
    if (axis == 1 && height_) widget->SetHeight(Layout::Measure(widget, axis).preferred);
}

void AspectFitter::Fit(int) {
    const Ref<Widget> widget = GetWidget();
    if (mode_ == AspectMode::WidthSetsHeight) return widget->SetHeight(widget->Width() / ratio_);
    if (mode_ == AspectMode::HeightSetsWidth) return widget->SetWidth(widget->Height() * ratio_);

    const Vec2 room = widget->Parent().As<Widget>()->Size();
    // In a parent of 200 by 100 with a ratio of 1, fitting gives a width of Min(200, 100) = 100
    // and covering one of 200.
    const float width = mode_ == AspectMode::FitInParent ? Min(room.x, room.y * ratio_) : Max(room.x, room.y * ratio_);
    // Stretched anchors are how it learns that the parent was resized.
    widget->SetAnchors(Vec2(0), Vec2(1));
    widget->SetSize({width, width / ratio_});
}

}  // namespace engine
