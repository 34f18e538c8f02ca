/*
 * Binds the reward rows to storage: each row type is registered as a configuration table, and its
 * column list names the members that its Describe covers, so a new column needs both a member and
 * an entry here.
 */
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

SQL_COLUMNS(Holiday, startTime, endTime, name);
SQL_COLUMNS(HolidayGoodsData, name, Holiday, type, order, lockNeed, icon, describe, describeNum, goodsType, goodsNum,
            costType, costNum);
SQL_COLUMNS(SignIn, type, state, time, num, icon);
SQL_COLUMNS(NewSignData, index, icon, goldReward, diamondReward, vigorReward, cardPackReward);
SQL_COLUMNS(ShopAdRewardData, chapterID, shopAdRewardType, maxIndex, index, needAdCount, vigorReward, goldReward,
            diamondReward, cardPack);
SQL_COLUMNS(WatchAdRewardData, chapterId, index, needAdCount, goldReward, diamondReward, cardPack, cardPack2);
SQL_COLUMNS(PrivilegeCardData, iapId, name, descript, type, days, nowDiamondReward, nowVigorReward, dailyDiamondReward,
            dailyVigorReward);
// Here nextCup is a distance, not a cup count as in RankData: a step with cup 200 and nextCup 100
// ends at 300.
SQL_COLUMNS(Rate, cup, nextCup, rank, basalReward, basalNum, extraReward, extraNum, relieve, relieveCup, additionIcon,
            icon, name, season, baseIcon, extraIcon);

}  // namespace game
