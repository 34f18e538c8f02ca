#pragma once

#include "game/Prelude.h"

namespace game {

class AnimatorObject;

/// Sits on a chest's opening and passes on the moment at which it waits for the player to the window that plays it.
class ChestOpeningCue : public Component {
public:
    Callback<> onPause;

    void PauesTimeLine() {
        if (onPause) onPause();
    }
    void DescribeMethods(Methods& methods) override { METHOD(PauesTimeLine); }
};

/// A chest opening over a reward window, at the chest anchor of the menus: it drops in, trembles, waits for the player
/// a moment after its cue, and bursts. The window says what happens at the cue and at the end.
class ChestOpening {
public:
    /// From the cue to the moment the chest holds still.
    static constexpr float kHoldAfterCue = 0.8f;

    /// Puts the opening of that name in place, not yet playing; null when the content has none or the menus have no
    /// place for it.
    Ref<AnimatorObject> Place(const std::string& name, const Callback<>& onCue, const Completion<>& onDone);
    /// Plays what `Place` put in place.
    void Start();
    /// Holds the chest `kHoldAfterCue` from now, then calls `onHeld`.
    void HoldAfterCue(const Completion<>& onHeld);
    void Pause();
    void Resume();
    /// Takes away an opening still on the screen, such as one left waiting when its window closes.
    void Stop();

private:
    Weak<AnimatorObject> timeLine;
    RoutineHandle hold;
};

}  // namespace game
