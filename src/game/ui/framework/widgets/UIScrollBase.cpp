/*
 * Tracks each pressed pointer in `pointInfo` until the end of the frame of its release. `Update`
 * reports its movement, and the drag handlers its start and end; a pointer with no entry, as after
 * `BreakDrag`, gets none of these callbacks.
 */
#include "game/ui/framework/widgets/UIScrollBase.h"

#include "game/core/events/Events.h"

namespace game {

REGISTER_CLASS(UIScrollBase);

Ref<UIScrollBase::PointInfo> UIScrollBase::InfoOf(const Ref<PointerEvent>& event) const {
    return pointInfo.Find([&](const Ref<PointInfo>& info) { return info->pointer == event; });
}

void UIScrollBase::OnPointerDown(const Ref<PointerEvent>& event) {
    if (!InfoOf(event)) {
        pointInfo.Add(New<PointInfo>());
        pointInfo.Last()->pointer = event;
        pointInfo.Last()->lastPos = event->position;
    }
    onDragPrepare(event->position);
}

// The end of its drag may still be reported in this frame.
Routine UIScrollBase::Forget(Ref<PointerEvent> event) {
    co_await EndOfFrame();
    pointInfo.Remove(InfoOf(event));
}

void UIScrollBase::OnBeginDrag(const Ref<PointerEvent>& event) {
    // Sent once for each time this is enabled.
    if (std::exchange(firstDrag, false)) Events::OnFirstBeginDrug.Dispatch();
    if (const Ref<PointInfo> info = InfoOf(event)) onDragDown(event->position, info->Direction());
}

void UIScrollBase::OnEndDrag(const Ref<PointerEvent>& event) {
    const Ref<PointInfo> info = InfoOf(event);
    if (!info) return;
    info->isPointing = false;
    onDragUp(event->position, info->Direction());
}

void UIScrollBase::Update() {
    // Loops over a copy, since a listener may call `BreakDrag` and empty the list.
    for (const Ref<PointInfo>& info : List(pointInfo)) {
        if (!info->isPointing) continue;
        info->time += Time::UnscaledDelta();
        const Vec2 position = info->pointer->position;
        // A move from 100 to 112 reports 12, and 112 becomes the next start.
        onDrag(position, position - std::exchange(info->lastPos, position), info->time);
    }
}

}  // namespace game
