/*
 * Registers the shop's player tables, covering purchases, gifts, redeemed codes, granted orders,
 * ad rewards and sign-in days, and lists their columns. Default rows exist for the saving pot, the
 * ad ladders and the privilege card; the other types define none here.
 */
#include "game/data/tables/PlayerShopTables.h"

#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

PLAYER_TABLE(PlayerIapData);
PLAYER_TABLE(PlayerGiftNumData);
PLAYER_TABLE(SavingPotData);
PLAYER_TABLE(SubsToken);
PLAYER_TABLE(SpeacialData);
PLAYER_TABLE(GiftShopData);
PLAYER_TABLE(GiftShopActivity);
PLAYER_TABLE(GiftShopTalent);
PLAYER_TABLE(PlayerUsedCDKeyData);
PLAYER_TABLE(PlayerDeliveredOrderData);
PLAYER_TABLE(PlayerShopAdRewardData);
PLAYER_TABLE(PlayerWatchAdRewardData);
PLAYER_TABLE(PlayerPrivilegeCardData);
PLAYER_TABLE(PlayerNewSignData);

SQL_COLUMNS(PlayerIapData, lastBuyTime, iapId, buyCount);
SQL_COLUMNS(PlayerGiftNumData, giftID, buyNum, countDownTime);
SQL_COLUMNS(SavingPotData, isUnlock, currentValue, type, showFull, haveBuy);
SQL_COLUMNS(SubsToken, token);
SQL_COLUMNS(SpeacialData, Type, GiftID, index, discount, isbuy, DiamondPrice, itemCount);
SQL_COLUMNS(GiftShopData, PurchaseID, EndTime, PurchaseType, IsBuy);
SQL_COLUMNS(GiftShopActivity, PurchaseIapid);
SQL_COLUMNS(GiftShopTalent, PurchaseIapid, EndTime, IsBuy, roleid);
SQL_COLUMNS(PlayerUsedCDKeyData, Key, pending);
SQL_COLUMNS(PlayerDeliveredOrderData, orderId);
SQL_COLUMNS(PlayerShopAdRewardData, curChapterID, shopAdRewardType, curIndex, curAdCount);
SQL_COLUMNS(PlayerWatchAdRewardData, chapterID, index, isReach, isReward, startTime, endTime);
SQL_COLUMNS(PlayerPrivilegeCardData, startTime, endTime, isReward, canRewardTime);
SQL_COLUMNS(PlayerNewSignData, year, month, day, isSign);

// The one pot starts locked and with a value of 0. Other pot types get no row here.
List<Ref<SavingPotData>> SavingPotData::DefineDefault() {
    auto pot = New<SavingPotData>();
    pot->type = SavingPotType::GoldPig;
    return {pot};
}

// Makes five rows, one for each ladder from T1 to T5, all in the starting chapter. The T1 row, for
// instance, stands at step 1 with 0 ads watched.
List<Ref<PlayerShopAdRewardData>> PlayerShopAdRewardData::DefineDefault() {
    using enum ShopAdRewardType;
    List<Ref<PlayerShopAdRewardData>> rows;
    for (ShopAdRewardType ladder : {T1, T2, T3, T4, T5}) {
        auto row = New<PlayerShopAdRewardData>();
        row->curChapterID = starting::kChapter;
        row->shopAdRewardType = ladder;
        // Steps start at 1, unlike the special shop's slots, which count from 0.
        row->curIndex = 1;
        rows.Add(row);
    }
    return rows;
}

// The row is left at its initializers: today's reward is not collected and no period has been
// entered.
List<Ref<PlayerPrivilegeCardData>> PlayerPrivilegeCardData::DefineDefault() { return {New<PlayerPrivilegeCardData>()}; }
}  // namespace game
