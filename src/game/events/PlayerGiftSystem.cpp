/*
 * Keeps one row per gift pack with its purchase count and the end of its countdown, and decides
 * from it what may be offered. SaveData goes through GetData to find the row it has to change, and
 * the two queries weigh the rows against the limits of the shop's offers.
 */
#include "game/events/PlayerGiftSystem.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"

namespace game {

Ref<PlayerGiftNumData> PlayerGiftSystem::GetData(int id) const {
    return Table<PlayerGiftNumData>().Where([id](const PlayerGiftNumData& row) { return row.giftID == id; });
}

void PlayerGiftSystem::SaveData(int id, const Ref<PlayerGiftNumData>& row) {
    row->giftID = id;
    const Ref<PlayerGiftNumData> stored = GetData(id);
    if (!stored) return Table<PlayerGiftNumData>().Insert(row);
    // Copies the values into the stored row, so a pack never gets a second one.
    stored->buyNum = row->buyNum;
    stored->countDownTime = row->countDownTime;
    Table<PlayerGiftNumData>().Update(stored);
}

bool PlayerGiftSystem::Rule(const Ref<PurchaseItem>& item) const {
    const Ref<PlayerGiftNumData> row = GetData(item->ID);
    // A pushed offer needs a row whose countdown still runs; without a row it stays hidden.
    if (item->isPush == 1 && (!row || row->countDownTime < DateTime::Now())) return false;
    // A quota of 0 means no limit. With a quota of 3, a count of 2 passes and 3 does not.
    if (item->quota != 0 && row && row->buyNum >= item->quota) return false;
    // One owned weapon is enough to hide the whole pack.
    return !item->WeaponList.Any([](const auto& weapon) { return weapon->IsOwned(); });
}

Ref<PlayerGiftNumData> PlayerGiftSystem::GetPushGift() const {
    return Table<PlayerGiftNumData>().Where([](const PlayerGiftNumData& row) {
        if (row.countDownTime <= DateTime::Now()) return false;
        const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(row.giftID);
        return offer && row.buyNum < offer->quota;
    });
}

}  // namespace game
