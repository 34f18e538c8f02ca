/*
 * Lists the columns of the activity and rank-list task rows and supplies the default progress row.
 */
#include "game/data/tables/TaskTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(ActivityTaskData);
CONFIG_TABLE(ChampionShipsMissionData);
PLAYER_TABLE(PVPRankListTaskData);

SQL_COLUMNS(ActivityTaskData, name, activity, type, order, describe, describeNum, info, infoNum, reward, rewardNum);
SQL_COLUMNS(ChampionShipsMissionData, element, text, tips);
SQL_COLUMNS(PVPRankListTaskData, taskID, taskArgs, completeNum, completeArg, startTime, endTime, taskEnum,
            rankListEnum);

// The list holds one blank row rather than none: its taskID is 0 and its taskEnum empty.
List<Ref<PVPRankListTaskData>> PVPRankListTaskData::DefineDefault() { return {New<PVPRankListTaskData>()}; }
}  // namespace game
