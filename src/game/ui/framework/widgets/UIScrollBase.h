#pragma once

#include "engine/ui/controls/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// An area that follows every pointer pressed on it. Positions are in screen pixels.
class UIScrollBase : public Component, public IPressHandler, public IDragHandler {
public:
    /// On the press.
    Chain<Vec2> onDragPrepare;
    /// The start and end of a drag, with position and direction.
    Chain<Vec2, Vec2> onDragDown, onDragUp;
    /// Every frame for every held pointer: its position, its movement, and the real seconds it has been held.
    Chain<Vec2, Vec2, float> onDrag;

    /// The pointers now held count no more, until they are pressed again.
    void BreakDrag() { pointInfo.Clear(); }

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnPointerUp(const Ref<PointerEvent>& event) override { StartRoutine(Forget(event)); }
    void OnBeginDrag(const Ref<PointerEvent>& event) override;
    void OnEndDrag(const Ref<PointerEvent>& event) override;

private:
    struct PointInfo : Object {
        Ref<PointerEvent> pointer;
        Vec2 lastPos{0};
        float time = 0;
        bool isPointing = true;

        Vec2 Direction() const { return Normalized(pointer->position - lastPos); }
    };

    void OnEnable() override { firstDrag = true; }
    void OnDisable() override { BreakDrag(); }
    void Update() override;
    Ref<PointInfo> InfoOf(const Ref<PointerEvent>& event) const;
    Routine Forget(Ref<PointerEvent> event);

    List<Ref<PointInfo>> pointInfo;
    bool firstDrag = true;
};

}  // namespace game
