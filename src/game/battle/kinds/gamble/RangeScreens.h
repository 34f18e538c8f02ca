#pragma once

#include "game/battle/BattleScreens.h"

namespace game {

class WeaponInfo;

/// What the shooting range alone asks of the screens, beside `BattleScreens()`: its ready window, its revive offer,
/// its payout, a weapon won and the way back to the hub. `modes/gamble/ui` answers it; without screens every request
/// is dropped and whatever waits on one runs at once.
class IRangeScreens {
public:
    virtual ~IRangeScreens() = default;

    /// The ready window: the start of a run, or with `end` its close after the last ring.
    virtual void ShowRangeReady(bool end) {}
    /// The window of a run that hit the empty target, which offers a revive or the way out.
    virtual void OfferRangeRevival() {}
    /// What a run has paid, line by line, then `then`; without screens `then` runs at once.
    virtual void ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) { then(); }
    /// A weapon that a run has won, on the turntable.
    virtual void ShowRangeWeapon(const Ref<WeaponInfo>& weapon) {}
    /// The range has been left: the hub opens, and the range's HUD goes once it shows.
    virtual void LeaveRange() {}
};

inline IRangeScreens& RangeScreens() { return InstalledScreens<IRangeScreens>::Get(); }
inline void InstallRangeScreens(const Ref<IRangeScreens>& answer) { InstalledScreens<IRangeScreens>::Install(answer); }

}  // namespace game
