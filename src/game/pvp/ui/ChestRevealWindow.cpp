/*
 * Holds a chest's opening at its cue and lets it go on when the player taps. PauesTimeLine leaves
 * a callback that shows the button, and TimeLineContinue, the button's listener, resumes the
 * opening.
 */
#include "game/pvp/ui/ChestRevealWindow.h"

#include "game/fx/audio/AudioController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;

void ChestRevealWindow::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(itemTemplate, parent, mask, Confirm_btn, ContinueBtn);
}

void ChestRevealWindow::OnChildStart() {
    UIViewBase::OnChildStart();
    ContinueBtn->AddListener({this, &ChestRevealWindow::TimeLineContinue});
}

void ChestRevealWindow::OnCloseStart() {
    UIViewBase::OnCloseStart();
    reveal.Stop();
    opening.Stop();
    PlayTimeLine = false;
}

void ChestRevealWindow::PauesTimeLine() {
    opening.HoldAfterCue({this, [this] {
                              Log::Info("The chest's opening waits for the player");
                              SetShown(ContinueBtn, true);
                          }});
}

void ChestRevealWindow::TimeLineContinue() {
    // The button goes first, so that a second tap cannot resume the opening again.
    SetShown(ContinueBtn, false);
    AudioController::Instance().PlayOneShot(AudioName::Stone_04);
    opening.Resume();
}

}  // namespace game
