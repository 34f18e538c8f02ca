#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class PurchaseItem;
enum class PurchaseItemType : int;

/// Offers and in-app purchases.
class PurchaseSystem : public Singleton<PurchaseSystem> {
public:
    // TODO(shop): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    /// The `iapID` of a store item; 0 for an unknown one.
    int IapOfItem(int ID) const { return 0; }
    bool IsBuyIap(int iapID) const { return false; }
    /// These two give a copy of the offer, or nothing.
    Ref<PurchaseItem> GetPurchaseItems(const std::string& sku) const { return nullptr; }
    Ref<PurchaseItem> GetPurchaseItems(int ID) const { return nullptr; }
    List<Ref<PurchaseItem>> GetPurchaseItems(PurchaseItemType type) const { return {}; }
};

}  // namespace game
