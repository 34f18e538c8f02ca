#pragma once

#include "game/battle/KindScreens.h"

namespace game {

class WeaponInfo;

/// What the shooting range alone asks of the screens, beside `BattleScreens()`: its ready window, its revive offer,
/// its payout and a weapon won; of the operations of every kind it has only the way out, which opens the hub. It has
/// no preparation window, HUD of the kind's or result window: the ready window opens its HUD and closes a run.
/// `modes/gamble/ui` answers it; without screens every request is dropped and whatever waits on one runs at once.
class IRangeScreens : public IKindScreens {
public:
    /// The ready window: the start of a run, or with `end` its close after the last ring.
    virtual void ShowRangeReady(bool end) {}
    /// The window of a run that hit the empty target, which offers a revive or the way out.
    virtual void OfferRangeRevival() {}
    /// What a run has paid, line by line, then `then`; without screens `then` runs at once.
    virtual void ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) { then(); }
    /// A weapon that a run has won, on the turntable.
    virtual void ShowRangeWeapon(const Ref<WeaponInfo>& weapon) {}
};

inline IRangeScreens& RangeScreens() { return InstalledScreens<IRangeScreens>::Get(); }
inline void InstallRangeScreens(const Ref<IRangeScreens>& answer) { InstalledScreens<IRangeScreens>::Install(answer); }

}  // namespace game
