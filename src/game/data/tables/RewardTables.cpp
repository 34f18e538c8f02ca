#include "game/data/tables/RewardTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(Holiday);
CONFIG_TABLE(HolidayGoodsData);
CONFIG_TABLE(SignIn);
CONFIG_TABLE(NewSignData);
CONFIG_TABLE(ShopAdRewardData);
CONFIG_TABLE(WatchAdRewardData);
CONFIG_TABLE(PrivilegeCardData);
CONFIG_TABLE(Rate);

void Holiday::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(startTime, endTime, name);
}

void HolidayGoodsData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, Holiday, type, order, lockNeed, icon, describe, describeNum, goodsType, goodsNum, costType, costNum);
}

void SignIn::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(type, state, time, num, icon);
}

void NewSignData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(index, icon, goldReward, diamondReward, vigorReward, cardPackReward);
}

void ShopAdRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterID, shopAdRewardType, maxIndex, index, needAdCount, vigorReward, goldReward, diamondReward, cardPack);
}

void WatchAdRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterId, index, needAdCount, goldReward, diamondReward, cardPack, cardPack2);
}

void PrivilegeCardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(iapId, name, descript, type, days, nowDiamondReward, nowVigorReward, dailyDiamondReward, dailyVigorReward);
}

void Rate::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(cup, nextCup, rank, basalReward, basalNum, extraReward, extraNum, relieve, relieveCup, additionIcon, icon,
           name, season, baseIcon, extraIcon);
}

}  // namespace game
