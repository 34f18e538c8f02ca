#pragma once

#include "game/ui/framework/WindowArgs.h"

namespace game {

class PurchaseItem;

// TODO(shop): the gift pop-up itself; here is only what its openers pass.
/// Offers a gift; a tutorial may name another window that shows them.
struct GiftPopWinArgs {
    WinName window = WinName::giftPopWin;
    Ref<PurchaseItem> gift;

    Args Pack() const { return {gift}; }
};

}  // namespace game
