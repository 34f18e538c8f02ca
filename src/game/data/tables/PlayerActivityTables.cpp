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

void PlayerSeasonData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(currentID, seasonName, isOpen, lastStartGameTime, currentSeasonStartTime, nextSeasonStartTime,
           isEnterFirstSeason);
}

void PlayerGVESeasonData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(currentID, lastStartGameTime, currentSeasonStartTime, nextSeasonStartTime);
}

void PlayerCheckPassData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(rateID, basalReward, extraReward);
}

void PlayerCheckPassActivity::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(checkPassActivityStartTime, checkPassActivityEndTime, currentDataTime, CheckPassScore, IsBuyCheckPassVIP,
           ordinaryReward, highReward, task1, task2, task3, task4, taskListStr);
}

void PlayerRankClaimData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(activity, period, score, paid);
}

void PlayerActivityInfoData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(Integral, ActivityType);
}

void PlayerActivityRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(type, RewardID, Reward_1, Reward_2);
}

void PlayerGVEActivitydata::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(giftID, cell_one, cell_two);
}

void PlayerGamble::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(currentRingNum, gambleState, currentReward, roundReward, ResurrectionTimes, costDiamond, ClearData,
           lastFreeTime, entranceTicket, isClearance, isFirst, isOpenDieUI);
}

void DS_Mail::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(MailID, State, IsTop, IsLocal, ExpireDate, SendDate);
}

List<Ref<PlayerCheckPassActivity>> PlayerCheckPassActivity::DefineDefault() { return {New<PlayerCheckPassActivity>()}; }

List<Ref<PlayerGamble>> PlayerGamble::DefineDefault() {
    auto run = New<PlayerGamble>();
    run->currentRingNum = 1;
    run->isFirst = true;
    return {run};
}
}  // namespace game
