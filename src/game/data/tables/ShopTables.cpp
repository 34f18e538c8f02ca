/*
 * Lists the columns of the shop's rows, from store products to chests, and finds the price list
 * that another row refers to by number.
 */
#include "game/data/tables/ShopTables.h"

#include "game/data/store/DataMgr.h"
#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(PurchaseItemData);
CONFIG_TABLE(IapData);
CONFIG_TABLE(PurchaseItemPushData);
CONFIG_TABLE(GoodsData);
CONFIG_TABLE(ChestData);
CONFIG_TABLE(MoneyBox);

SQL_COLUMNS(PurchaseItemData, iapID, nameIndex, order, descriptionIndex, diamond, gold, pvpGold, weapon, equipment,
            Seal, vip, iconPath, type, area2, area3, isShow, quota, countDown, isPush, isFree, IOS, GP, isOffer,
            holidayName, unAdvertising, permit, VIPIpa, VIPType, portrait, score, PVPSeal, discount, description,
            Talent, skillCardPage, cardRarity, costDiamond);
SQL_COLUMNS(IapData, iapID, rmb_price, prodName, usd_price, discount, goodType, googlePlay, appStore, HUAWEI);
SQL_COLUMNS(PurchaseItemPushData, iapID, type, parameter);
SQL_COLUMNS(GoodsData, goodsID, cost_type, cost, discount);
SQL_COLUMNS(ChestData, name, type, cost, icon, describe, num, white, green, blue, purple, orange, red, floors, poolType,
            prefab, isOffer, chestLevel, text);
SQL_COLUMNS(MoneyBox, iapID, type, order, rewardType, number, max, unlockMission, time);

Ref<GoodsData> GoodsData::Of(int goodsID) {
    // 0 marks something without a price list, so the table isn't searched and the caller gets
    // null, which it must check for.
    if (goodsID == 0) return nullptr;
    // The column is text while callers hold a number, so the id is converted once and compared as
    // text: 7 finds "7" but not "07".
    return Table<GoodsData>().Where([id = ToText(goodsID)](const GoodsData& row) { return row.goodsID == id; });
}

}  // namespace game
