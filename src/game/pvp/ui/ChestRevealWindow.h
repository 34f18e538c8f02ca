#pragma once

#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/ChestOpening.h"

namespace game {

class UIBtnBase;

/// What a chest brought, as the seals' and the magicka's windows show it: the chest's opening holds at its cue until
/// the player taps on, bursts, and the window then reveals the rewards one after another.
class ChestRevealWindow : public UIViewBase {
public:
    Weak<Entity> itemTemplate, parent, mask;
    Weak<UIBtnBase> Confirm_btn, ContinueBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// Stops the reveal, and takes away an opening left waiting for the player, which would otherwise stay on the
    /// screen after its window.
    void OnCloseStart() override;

    /// The opening's cue: the chest holds still, and the button that opens it shows.
    void PauesTimeLine();
    /// The player's tap: the chest bursts.
    void TimeLineContinue();

protected:
    ChestOpening opening;
    RoutineHandle reveal;
    bool PlayTimeLine = false;
};

}  // namespace game
