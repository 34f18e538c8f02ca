#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class PurchaseItem;
class FreeTimerPurchaseItem;
struct PurchaseItemData;
enum class PurchaseItemType : int;
enum class HolidayType : int;

/// The shop's offers, one per row of PurchaseItemData, and the store's products. It owns the master offers; every
/// lookup but `GetPurchaseItems(type)` hands out clones, whose state belongs to the caller.
class PurchaseSystem : public Singleton<PurchaseSystem> {
public:
    /// The mission after which the shop sells card packs.
    static constexpr int kCardMission = 200101;
    /// The offer that removes the ads, hidden once they are gone.
    static constexpr int kNoAdsPack = 310006;
    /// The two starter packs, which have windows of their own and never stand among the gift packs.
    static bool IsStarterPack(int offerId) { return offerId == 300001 || offerId == 300006; }

    /// In table order.
    List<Ref<PurchaseItem>> itemList;
    List<Ref<FreeTimerPurchaseItem>> freeItemList;

    /// Builds the offers and registers every product with the store.
    void Init(const Ref<AsyncLoadProcess>& process);

    /// The master offers of a kind, by `order`. Never change them.
    List<Ref<PurchaseItem>> GetPurchaseItems(PurchaseItemType type) const;
    /// These two give a clone of the first offer with that sku or id, or nothing.
    Ref<PurchaseItem> GetPurchaseItems(const std::string& sku) const;
    Ref<PurchaseItem> GetPurchaseItems(int ID) const;
    Ref<PurchaseItem> GetPurchaseItemsByiapid(const std::string& iapid) const;

    // Clones, by `order`
    /// Those of the holiday that the gift rules allow.
    List<Ref<PurchaseItem>> GetPurchaseItemsWithHoliday(HolidayType type) const;
    List<Ref<PurchaseItem>> GetPurchaseItemsWithCurrencyRecommend(PurchaseItemType type) const;
    /// Diamond and gold packs that may be offered at a discount.
    List<Ref<PurchaseItem>> GetPurchaseItemsWithSpecialRecommond() const;
    List<Ref<PurchaseItem>> GetPurchaseItemsWithoutIsShow(PurchaseItemType type) const;
    List<Ref<PurchaseItem>> GetPurchaseItemsWithOutID(PurchaseItemType type, int ID) const;

    Ref<FreeTimerPurchaseItem> GetFreePurchase(PurchaseItemType type) const;
    bool HaveFreePurchase(PurchaseItemType type) const { return true; }
    bool HaveFreePurchase() const { return true; }

    /// The `iapID` of an offer; 0 for an unknown one.
    int IapOfItem(int ID) const;
    /// Whether the product was ever bought.
    bool IsBuyIap(int iapID) const;
    /// The skus of the gift packs, which the store may restore.
    List<std::string> GetCanRestorePurchaseItems() const;
    Ref<PurchaseItemData> GetPurchaseItemDataById(int id) const;
    /// Asks the store for earlier purchases; only the one that removes ads is granted again.
    void Restore();

private:
    List<Ref<PurchaseItem>> ClonesWhere(PurchaseItemType type,
                                        const std::function<bool(const PurchaseItem&)>& keep) const;
    void OnRestored(const std::string& result);
};

}  // namespace game
