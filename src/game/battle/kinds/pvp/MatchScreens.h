#pragma once

#include "game/battle/BattleScreens.h"

namespace game {

class Timer;

/// What a PVP match alone asks of the screens, beside `BattleScreens()`: its preparation and countdown, its HUD, its
/// result and the way back to the lobby. `pvp/ui` answers it; without screens every request is dropped.
class IMatchScreens {
public:
    virtual ~IMatchScreens() = default;

    /// The preparation window, in its setting mode, over the fly-over.
    virtual void ShowPVPPrepare() {}
    /// The preparation window shows the opponents and counts down on `timer`.
    virtual void StartPVPCountdown(const Ref<Timer>& timer) {}
    virtual void ClosePVPPrepare() {}
    /// The match's HUD.
    virtual void OpenPVPHud() {}
    /// The result window of the match just scored.
    virtual void ShowPVPResult() {}
    /// The match has been left: the lobby opens, with the ranking window of `rankTask` over it when that is not 0
    /// (1 the day's, 2 the week's). `won` allows the interstitial of a won match.
    virtual void LeavePVP(int rankTask, bool won) {}
};

inline IMatchScreens& MatchScreens() { return InstalledScreens<IMatchScreens>::Get(); }
inline void InstallMatchScreens(const Ref<IMatchScreens>& answer) { InstalledScreens<IMatchScreens>::Install(answer); }

}  // namespace game
