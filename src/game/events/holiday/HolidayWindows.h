#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

struct HolidayGoodsData;

/// The autumn holidays' event window. True always opens it on its gift page, as the weapon store does.
struct HalloweenShowUIArgs {
    static constexpr WinName window = WinName::HalloweenShowUI;
    bool fromStore = true;

    Args Pack() const { return {fromStore}; }
};

/// The holiday-currency event; with a weapon, on the tab that sells it.
struct CurrencyHolidayShowUIArgs {
    static constexpr WinName window = WinName::CurrencyHolidayShowUI;
    int weaponID;

    Args Pack() const { return {weaponID}; }
};

/// How many of a holiday shop's goods to buy; `bought` gets the number.
struct BuyCurrencyGoodWindowUIArgs {
    static constexpr WinName window = WinName::BuyCurrencyGoodWindowUI;
    Ref<HolidayGoodsData> goods;
    Callback<int> bought;

    Args Pack() const { return {goods, bought}; }
};

}  // namespace game
