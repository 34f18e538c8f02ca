/*
 * Names the columns of ten tables that hold the player's own progress in seasons, passes,
 * activities, the gamble mode and mail. Two of them, PlayerCheckPassActivity and PlayerGamble,
 * also define a default row.
 */
#include "game/data/tables/PlayerActivityTables.h"

#include "game/data/store/Tables.h"

namespace game {

PLAYER_TABLE(PlayerSeasonData);
PLAYER_TABLE(PlayerGVESeasonData);
PLAYER_TABLE(PlayerCheckPassData);
PLAYER_TABLE(PlayerCheckPassActivity);
PLAYER_TABLE(PlayerActivityInfoData);
PLAYER_TABLE(PlayerActivityRewardData);
PLAYER_TABLE(PlayerGVEActivitydata);
PLAYER_TABLE(PlayerGamble);
PLAYER_TABLE(DS_Mail);
PLAYER_TABLE(PlayerRankClaimData);

SQL_COLUMNS(PlayerSeasonData, currentID, seasonName, isOpen, lastStartGameTime, currentSeasonStartTime,
            nextSeasonStartTime, isEnterFirstSeason);
SQL_COLUMNS(PlayerGVESeasonData, currentID, lastStartGameTime, currentSeasonStartTime, nextSeasonStartTime);
SQL_COLUMNS(PlayerCheckPassData, rateID, basalReward, extraReward);
SQL_COLUMNS(PlayerCheckPassActivity, checkPassActivityStartTime, checkPassActivityEndTime, currentDataTime,
            CheckPassScore, IsBuyCheckPassVIP, ordinaryReward, highReward, task1, task2, task3, task4, taskListStr);
SQL_COLUMNS(PlayerRankClaimData, activity, period, score, paid);
SQL_COLUMNS(PlayerActivityInfoData, Integral, ActivityType);
SQL_COLUMNS(PlayerActivityRewardData, type, RewardID, Reward_1, Reward_2);
SQL_COLUMNS(PlayerGVEActivitydata, giftID, cell_one, cell_two);
SQL_COLUMNS(PlayerGamble, currentRingNum, gambleState, currentReward, roundReward, ResurrectionTimes, costDiamond,
            ClearData, lastFreeTime, entranceTicket, isClearance, isFirst, isOpenDieUI);
// Both dates count 100 ns units, so a day is 864,000,000,000 of them, far beyond a 32-bit int.
SQL_COLUMNS(DS_Mail, MailID, State, IsTop, IsLocal, ExpireDate, SendDate);

// The row keeps its member defaults: score 0, premium not bought, no reward claimed and an empty
// task list.
List<Ref<PlayerCheckPassActivity>> PlayerCheckPassActivity::DefineDefault() { return {New<PlayerCheckPassActivity>()}; }

List<Ref<PlayerGamble>> PlayerGamble::DefineDefault() {
    auto run = New<PlayerGamble>();
    // The member itself defaults to 0, so the first ring has to be set here.
    run->currentRingNum = 1;
    // Left at its default of false, this would say that the mode had already been entered.
    run->isFirst = true;
    return {run};
}
}  // namespace game
