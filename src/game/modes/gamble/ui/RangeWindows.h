#pragma once

#include "game/battle/kinds/gamble/RangeScreens.h"

namespace game {

/// The range's windows, which answer what its rules ask of them. The UI root installs it.
class RangeWindows : public Object, public IRangeScreens {
public:
    void ShowRangeReady(bool end) override;
    void OfferRangeRevival() override;
    void ShowRangePayout(int64_t gold, int64_t pvpGold, int64_t diamond, Completion<> then) override;
    void ShowRangeWeapon(const Ref<WeaponInfo>& weapon) override;
    void Leave(const BattleExit& exit) override;
};

}  // namespace game
