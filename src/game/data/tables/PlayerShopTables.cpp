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

void PlayerIapData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(lastBuyTime, iapId, buyCount);
}

void PlayerGiftNumData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(giftID, buyNum, countDownTime);
}

void SavingPotData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(isUnlock, currentValue, type, showFull, haveBuy);
}

void SubsToken::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(token);
}

void SpeacialData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(Type, GiftID, index, discount, isbuy, DiamondPrice, itemCount);
}

void GiftShopData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(PurchaseID, EndTime, PurchaseType, IsBuy);
}

void GiftShopActivity::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(PurchaseIapid);
}

void GiftShopTalent::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(PurchaseIapid, EndTime, IsBuy, roleid);
}

void PlayerUsedCDKeyData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(Key, pending);
}

void PlayerDeliveredOrderData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(orderId);
}

void PlayerShopAdRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(curChapterID, shopAdRewardType, curIndex, curAdCount);
}

void PlayerWatchAdRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterID, index, isReach, isReward, startTime, endTime);
}

void PlayerPrivilegeCardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(startTime, endTime, isReward, canRewardTime);
}

void PlayerNewSignData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(year, month, day, isSign);
}

List<Ref<SavingPotData>> SavingPotData::DefineDefault() {
    auto pot = New<SavingPotData>();
    pot->type = SavingPotType::GoldPig;
    return {pot};
}

List<Ref<PlayerShopAdRewardData>> PlayerShopAdRewardData::DefineDefault() {
    using enum ShopAdRewardType;
    List<Ref<PlayerShopAdRewardData>> rows;
    for (ShopAdRewardType ladder : {T1, T2, T3, T4, T5}) {
        auto row = New<PlayerShopAdRewardData>();
        row->curChapterID = starting::kChapter;
        row->shopAdRewardType = ladder;
        row->curIndex = 1;
        rows.Add(row);
    }
    return rows;
}

List<Ref<PlayerPrivilegeCardData>> PlayerPrivilegeCardData::DefineDefault() { return {New<PlayerPrivilegeCardData>()}; }
}  // namespace game
