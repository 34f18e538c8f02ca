#include "game/data/tables/TaskTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(ActivityTaskData);
CONFIG_TABLE(ChampionShipsMissionData);
PLAYER_TABLE(PVPRankListTaskData);

void ActivityTaskData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, activity, type, order, describe, describeNum, info, infoNum, reward, rewardNum);
}

void ChampionShipsMissionData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(element, text, tips);
}

void PVPRankListTaskData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(taskID, taskArgs, completeNum, completeArg, startTime, endTime, taskEnum, rankListEnum);
}

List<Ref<PVPRankListTaskData>> PVPRankListTaskData::DefineDefault() { return {New<PVPRankListTaskData>()}; }
}  // namespace game
