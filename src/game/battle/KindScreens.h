#pragma once

#include "game/battle/BattleScreens.h"

namespace game {

class Timer;

/// How a battle was left, for the windows that follow it.
struct BattleExit {
    /// The battle was won.
    bool won = false;
    /// A window of the kind's own that opens next, over the place the screens return to, in the kind's own
    /// numbering; 0 for none.
    int next = 0;
};

/// What every kind of battle asks of its own screens, whatever the kind, beside `BattleScreens()`: the preparation
/// window and its countdown, the kind's HUD, its result and the way back to where it was entered from. A kind's own
/// screens interface extends it with what that kind alone shows, and its windows answer both; a kind answers only
/// the operations it has, and without screens every request is dropped.
class IKindScreens {
public:
    virtual ~IKindScreens() = default;

    /// The preparation window, in its setting mode, over the fly-over.
    virtual void ShowPrepare() {}
    /// The preparation window counts down on `timer`.
    virtual void StartCountdown(const Ref<Timer>& timer) {}
    virtual void ClosePrepare() {}
    /// The kind's HUD.
    virtual void OpenHud() {}
    /// The result window of the battle just decided.
    virtual void ShowResult(bool won) {}
    /// The battle has been left: its windows go, and the place it was entered from opens.
    virtual void Leave(const BattleExit& exit) {}
};

}  // namespace game
