#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class PurchaseItem;

// TODO(shop): the first-purchase pop-up itself; here is only what its openers pass.
/// Tells of the bonus of a first purchase.
struct FirstBuyPopWinArgs {
    static constexpr WinName window = WinName::FirstBuyPopWin;
    Ref<PurchaseItem> item;

    Args Pack() const { return {item}; }
};

}  // namespace game
