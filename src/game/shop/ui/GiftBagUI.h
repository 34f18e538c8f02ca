#pragma once

#include <optional>

#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

// TODO(shop): the shop window itself; here is only what its openers pass.
/// Opens the shop on a tab.
struct GiftBagUIArgs {
    static constexpr WinName window = WinName::GiftBagUI;
    NewGiftType tab;
    /// Where to scroll the tab to.
    std::optional<float> scroll = {};

    Args Pack() const { return scroll ? Args{tab, *scroll} : Args{tab}; }
};

}  // namespace game
