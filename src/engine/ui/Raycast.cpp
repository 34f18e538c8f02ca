/*
 * Walks the draw order backwards, so the hits come out topmost first. Hits do not end the walk:
 * graphics underneath are reported too.
 */
#include "engine/ui/Raycast.h"

#include <ranges>

#include "engine/ui/DrawOrder.h"

namespace engine {
namespace {

bool PassesFilters(Entity& entity, Vec2 screenPoint) {
    // Every running filter found must accept the point; one that is not running counts as
    // accepting, and with no filters the point passes.
    return std::ranges::all_of(entity.GetAllInParents<IRaycastFilter>(), [&](const Ref<IRaycastFilter>& filter) {
        return !filter.As<Component>()->IsRunning() || filter->IsRaycastLocationValid(screenPoint);
    });
}

bool IsHit(const ShownGraphic& shown, Vec2 screenPoint) {
    const Graphic& graphic = *shown.graphic;
    if (!graphic.raycastTarget || !shown.takesPointers) return false;
    // The clip is in screen space, so it is tested before the point is converted to the widget's
    // space.
    if (shown.state.clip && !shown.state.clip->Contains(screenPoint)) return false;
    const Ref<Widget> widget = graphic.GetWidget();
    const Vec2 point = widget->ScreenToLocal(screenPoint);
    return widget->LocalRect().Contains(point) && graphic.HitTest(point) && PassesFilters(*widget, screenPoint);
}

}  // namespace

List<Ref<Graphic>> RaycastGraphics(Vec2 screenPoint) {
    const List<ShownGraphic> graphics = GraphicsInDrawOrder();
    List<Ref<Graphic>> hits;
    for (const ShownGraphic& shown : graphics | std::views::reverse) {
        if (IsHit(shown, screenPoint)) hits.Add(shown.graphic);
    }
    return hits;
}

}  // namespace engine
