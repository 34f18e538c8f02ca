#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

// TODO(holiday): the holiday windows themselves; here is only what their openers pass.

/// The Halloween prize, opened from the weapon store.
struct HalloweenShowUIArgs {
    static constexpr WinName window = WinName::HalloweenShowUI;
    bool fromStore = true;

    Args Pack() const { return {fromStore}; }
};

/// A holiday weapon bought with the holiday's currency.
struct CurrencyHolidayShowUIArgs {
    static constexpr WinName window = WinName::CurrencyHolidayShowUI;
    int weaponID;

    Args Pack() const { return {weaponID}; }
};

}  // namespace game
