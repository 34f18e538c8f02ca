/*
 * Builds the shop's offers from their table, answers lookups over them and takes back purchases
 * that the store restores. `Init` fills `itemList` with one master offer per row, and the free
 * ones also go into `freeItemList` as the same objects. The lookups read those lists: a clone goes
 * to a caller who needs state of his own, and the lists pass through `ByOrder`. `Restore` asks the
 * store, whose answer comes back to `OnRestored`; that one works on the master offer itself.
 * `Init` must have run before any of this finds an offer.
 */
#include "game/shop/PurchaseSystem.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/GeneralTipWindowUI.h"

namespace game {
namespace {

// Handed to `ActiveWithTime` when a restore begins; an answer that comes meanwhile turns the wait
// off through `ShowRestoreTip`.
constexpr float kRestoreWaitSeconds = 5;

// Takes the list by value, so sorting never disturbs the caller's own. The sort is stable: offers
// A, B, C with orders 2, 1, 2 come out as B, A, C, ties keeping the sequence in which they were
// collected.
List<Ref<PurchaseItem>> ByOrder(List<Ref<PurchaseItem>> offers) {
    std::ranges::stable_sort(offers,
                             [](const Ref<PurchaseItem>& a, const Ref<PurchaseItem>& b) { return a->CompareTo(*b); });
    return offers;
}

// Both outcomes of a restore end here, so the tip says nothing of whether anything was granted.
void ShowRestoreTip() {
    UIController::Instance().PopupWin(GeneralTipWindowUIArgs{Tr("New020")});
    WaitLoadingTools::SetActive(false);
}

}  // namespace

void PurchaseSystem::Init(const Ref<AsyncLoadProcess>& process) {
    // Cleared first, so that a second `Init` does not leave every offer in the lists twice.
    itemList.Clear();
    freeItemList.Clear();
    const List<Ref<PurchaseItemData>> rows = Table<PurchaseItemData>().WhereList();
    if (rows.IsEmpty()) GameDebug::Log("The shop has no offers");
    for (const Ref<PurchaseItemData>& row : rows) {
        if (row->isFree == 1) {
            const Ref<FreeTimerPurchaseItem> free = New<FreeTimerPurchaseItem>(row);
            itemList.Add(free);
            // The same object as in `itemList`, not a copy: the general lookups find free offers
            // too.
            freeItemList.Add(free);
        } else {
            itemList.Add(New<PurchaseItem>(row));
        }
    }
    PaySDKBase& store = *SDKMgr::Instance().MyPaySDK;
    // Registration goes by the product table rather than by the offers, so a product that no offer
    // uses is registered as well.
    for (const Ref<IapData>& product : Table<IapData>().WhereList()) {
        store.InitGoodsInfo(product->sku(), std::to_string(product->goodType));
    }
    process->SetComplete();
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItems(PurchaseItemType type) const {
    // The new list holds references to the masters, so sorting it leaves `itemList` in table
    // order, but a change to an offer in it changes the master.
    return ByOrder(itemList.Where([type](const Ref<PurchaseItem>& item) { return item->type == type; }));
}

Ref<PurchaseItem> PurchaseSystem::GetPurchaseItems(const std::string& sku) const {
    const Ref<PurchaseItem> item = itemList.Find([&](const Ref<PurchaseItem>& offer) { return offer->sku == sku; });
    if (!item) GameDebug::Log("No offer has the sku {}", sku);
    return item ? item->Clone() : nullptr;
}

Ref<PurchaseItem> PurchaseSystem::GetPurchaseItems(int ID) const {
    const Ref<PurchaseItem> item = itemList.Find([ID](const Ref<PurchaseItem>& offer) { return offer->ID == ID; });
    return item ? item->Clone() : nullptr;
}

Ref<PurchaseItem> PurchaseSystem::GetPurchaseItemsByiapid(const std::string& iapid) const {
    const Ref<PurchaseItem> item = itemList.Find([&](const Ref<PurchaseItem>& offer) { return offer->iapID == iapid; });
    return item ? item->Clone() : nullptr;
}

List<Ref<PurchaseItem>> PurchaseSystem::ClonesWhere(PurchaseItemType type,
                                                    const std::function<bool(const PurchaseItem&)>& keep) const {
    List<Ref<PurchaseItem>> clones;
    for (const Ref<PurchaseItem>& item : itemList) {
        // `keep` is asked about the master, so that only offers that pass are cloned.
        if (item->type == type && keep(*item)) clones.Add(item->Clone());
    }
    return ByOrder(std::move(clones));
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItemsWithHoliday(HolidayType type) const {
    const std::string holiday = ToString(type);
    List<Ref<PurchaseItem>> clones;
    for (const Ref<PurchaseItem>& item : itemList) {
        if (item->holidayName != holiday) continue;
        const Ref<PurchaseItem> clone = item->Clone();
        // The rule is given the clone, so whatever it might set on the offer stays off the master;
        // a clone that is turned down is simply dropped.
        if (PlayerGiftSystem::Instance().Rule(clone)) clones.Add(clone);
    }
    return ByOrder(std::move(clones));
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItemsWithCurrencyRecommend(PurchaseItemType type) const {
    return ClonesWhere(type, [](const PurchaseItem& item) { return item.GP; });
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItemsWithSpecialRecommond() const {
    List<Ref<PurchaseItem>> clones;
    // Diamond offers are collected before gold ones, so where two have the same `order` the
    // diamond one stands first.
    for (const PurchaseItemType type : {PurchaseItemType::Diamond, PurchaseItemType::Gold}) {
        for (const Ref<PurchaseItem>& item : itemList) {
            if (item->type == type && item->isOffer) clones.Add(item->Clone());
        }
    }
    return ByOrder(std::move(clones));
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItemsWithoutIsShow(PurchaseItemType type) const {
    return ClonesWhere(type, [](const PurchaseItem& item) { return item.isShow; });
}

List<Ref<PurchaseItem>> PurchaseSystem::GetPurchaseItemsWithOutID(PurchaseItemType type, int ID) const {
    List<Ref<PurchaseItem>> clones = ClonesWhere(type, [](const PurchaseItem&) { return true; });
    const int index = clones.FindIndex([ID](const Ref<PurchaseItem>& item) { return item->ID == ID; });
    // Takes out a single offer, the first with that id; an id that is not in the list leaves it
    // whole.
    if (index >= 0) clones.RemoveAt(index);
    return clones;
}

Ref<FreeTimerPurchaseItem> PurchaseSystem::GetFreePurchase(PurchaseItemType type) const {
    const Ref<FreeTimerPurchaseItem> item =
        freeItemList.Find([type](const Ref<FreeTimerPurchaseItem>& offer) { return offer->type == type; });
    // `CloneSelf` rather than `Clone`, because the caller needs the derived type for `BuyFree`.
    return item ? item->CloneSelf() : nullptr;
}

int PurchaseSystem::IapOfItem(int ID) const {
    const Ref<PurchaseItem> item = itemList.Find([ID](const Ref<PurchaseItem>& offer) { return offer->ID == ID; });
    return item ? Util::ToInt(item->iapID) : 0;
}

bool PurchaseSystem::IsBuyIap(int iapID) const {
    // The presence of a row is the whole answer; nothing in it but the id is read.
    return static_cast<bool>(
        Table<PlayerIapData>().Where([iapID](const PlayerIapData& row) { return row.iapId == iapID; }));
}

List<std::string> PurchaseSystem::GetCanRestorePurchaseItems() const {
    List<std::string> skus;
    for (const Ref<PurchaseItem>& item : itemList) {
        if (item->type == PurchaseItemType::GiftPackage) skus.Add(item->sku);
    }
    return skus;
}

Ref<PurchaseItemData> PurchaseSystem::GetPurchaseItemDataById(int id) const {
    const Ref<PurchaseItem> item = itemList.Find([id](const Ref<PurchaseItem>& offer) { return offer->ID == id; });
    // The row itself, shared with the master offer and not copied.
    return item ? item->m_data : nullptr;
}

void PurchaseSystem::Restore() {
    SDKMgr::Instance().MyPaySDK->RecoverToBuy({this, &PurchaseSystem::OnRestored},
                                              {this, [](const std::string&) { ShowRestoreTip(); }});
    WaitLoadingTools::ActiveWithTime(kRestoreWaitSeconds);
}

void PurchaseSystem::OnRestored(const std::string& result) {
    ShowRestoreTip();
    const List<std::string> fields = Split(result, '|');
    // The count is tested first, because a result without a '|' has no second field to read.
    if (fields.Count() < 2 || !Util::ToBool(fields[1])) return GameDebug::Log("Nothing was restored");
    const std::string& sku = fields[0];
    const Ref<PurchaseItem> item = itemList.Find([&](const Ref<PurchaseItem>& offer) { return offer->sku == sku; });
    if (!item) return GameDebug::Log("No offer has the restored sku {}", sku);
    // Other offers stop here, after the tip but before anything is recorded or granted.
    if (!item->unAdvertising) return;

    item->UpDate();
    item->BuyCallBack(true);
    PlayerGiftSystem& gifts = PlayerGiftSystem::Instance();
    Ref<PlayerGiftNumData> counter = gifts.GetData(item->ID);
    // No counter exists until the gift has been counted once, so the first time starts a new one.
    if (!counter) counter = New<PlayerGiftNumData>();
    counter->buyNum += 1;
    counter->giftID = item->ID;
    gifts.SaveData(item->ID, counter);
    Player::player->SetUnAD(true);
    // Sent last, so that listeners find the counter saved and the ads already off.
    Events::Event_SwitchType.Dispatch(NewGiftType::GigBag, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
}

}  // namespace game
