#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The weekly rank list and its gift packs.
class WeekRankListSystem : public Singleton<WeekRankListSystem> {
public:
    // TODO(ranks): the week's configuration and its gift packs.
    /// How the gift pack of that product is paid for; empty when the week offers none.
    std::string PurchaseModeOf(const std::string& iapID) const { return {}; }
    /// Asks the server to confirm a paid order of a gift pack, which is granted once it does.
    void RequestPurchaseData(const std::string& iapID, const std::string& orderId) {}
};

}  // namespace game
