#include "game/gve/GVEDoorView.h"

namespace game {

void GVEDoorView::Open() {
    closing.Stop();
    closing = Delay::Seconds(kStayOpenSeconds, {this, &GVEDoorView::Close});
    if (std::exchange(isOpen, true)) return;
    Leaf()->TweenLocalRotation({0, openAngle, 0}, kSwingSeconds);
}

void GVEDoorView::Close() {
    closing.Stop();
    if (!std::exchange(isOpen, false)) return;
    Leaf()->TweenLocalRotation({0, 0, 0}, kSwingSeconds);
}

REGISTER_CLASS(GVEDoorView);

}  // namespace game
