#pragma once

#include "game/core/Singleton.h"

namespace game {

class GiftActivityItem;

/// The weekly rank list and its gift packs.
class WeekRankListSystem : public Singleton<WeekRankListSystem> {
public:
    // TODO(ranks): the week's configuration and its gift packs.
    /// How the gift pack of that product is paid for; empty when the week offers none.
    std::string PurchaseModeOf(const std::string& iapID) const { return {}; }
    /// Asks the server to confirm a paid order of a gift pack, which is granted once it does.
    void RequestPurchaseData(const std::string& iapID, const std::string& orderId) {}
    /// The week's gift packs, in the server's order.
    List<Ref<GiftActivityItem>> GetGiftActivityItemList() const { return {}; }
    /// The pack of that product; empty when the week has none.
    Ref<GiftActivityItem> GetGiftActivityItem(const std::string& iapID) const { return {}; }
    /// The pack to offer in a pop-up, if any.
    Ref<GiftActivityItem> GetPopGiftActivityItem() const { return {}; }
    /// Grants a bought pack's rewards, shows them and records the pack as bought.
    void GetGiftReward(const Ref<GiftActivityItem>& pack) {}
};

}  // namespace game
