/*
 * Each Refresh plays the sound and starts the closing delay anew.
 */
#include "game/ui/battle/MiniGameWindows.h"

#include "game/fx/audio/AudioController.h"

namespace game {

void LockSuccessPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    AudioController::Instance().PlayOneShot(AudioName::ui_textAppear);
    if (!args.IsEmpty() && args[0].Is<std::string>() && title) title->SetText(args[0].As<std::string>());
    // A delay left from an earlier Refresh would close the window too soon.
    closing.Stop();
    closing = Delay::RealSeconds(waitTime, {this, [this] { CloseSelf(); }});
}

void LockSuccessPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    closing.Stop();
}

REGISTER_CLASS(LockSuccessPop);

}  // namespace game
