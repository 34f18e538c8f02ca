/*
 * Swings the leaf open or shut with its sound, once for each change of isOpen.
 */
#include "game/gve/GVEDoorView.h"

#include "game/fx/audio/AudioController.h"

namespace game {

void GVEDoorView::Open() {
    // The timer restarts before the isOpen check: opened at 0 s and again at 3 s, the door shuts
    // at 8 s.
    closing.Stop();
    closing = Delay::Seconds(kStayOpenSeconds, {this, &GVEDoorView::Close});
    if (std::exchange(isOpen, true)) return;
    Leaf()->TweenLocalRotation({0, openAngle, 0}, kSwingSeconds);
    AudioController::Instance().PlayOneShot(AudioName::DoorOpen);
}

void GVEDoorView::Close() {
    closing.Stop();
    if (!std::exchange(isOpen, false)) return;
    Leaf()->TweenLocalRotation({0, 0, 0}, kSwingSeconds);
    AudioController::Instance().PlayOneShot(AudioName::DoorClose);
}

REGISTER_CLASS(GVEDoorView);

}  // namespace game
