/*
 * Registers the campaign's player tables, lists the members that each row type describes as
 * columns, and builds default rows for mission progress and tutorial guides. Both defaults take
 * their ids from the shared starting constants; the other row types have no default here.
 */
#include "game/data/tables/PlayerCampaignTables.h"

#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

PLAYER_TABLE(PlayerProgressData);
PLAYER_TABLE(PlayerGovernData);
PLAYER_TABLE(ModePassData);
PLAYER_TABLE(PlayerFileData);
PLAYER_TABLE(PlayerPlotData);
PLAYER_TABLE(PlayerDailyModifierData);
PLAYER_TABLE(PlayerNewbieTaskData);
PLAYER_TABLE(PlayerGuideData);

SQL_COLUMNS(PlayerProgressData, missionID, station, chapterID, completeTaskIDs);
SQL_COLUMNS(PlayerGovernData, chapterID, playerGovernValue, lastState, lastRefreshTime, currentMissionIndex);
SQL_COLUMNS(ModePassData, chapterID, modeType, passTimes);
SQL_COLUMNS(PlayerFileData, fileID);
SQL_COLUMNS(PlayerPlotData, plotID);
SQL_COLUMNS(PlayerDailyModifierData, changeDateTime, modifierIds, isGetEasyReward, isGetNormalReard);
SQL_COLUMNS(PlayerNewbieTaskData, taskID, unlocked, receiveReward, completed, param1);
SQL_COLUMNS(PlayerGuideData, guideID, station);

// One row puts the player on the starting mission, already Running. completeTaskIDs stays empty,
// so no star counts as won.
List<Ref<PlayerProgressData>> PlayerProgressData::DefineDefault() {
    auto row = New<PlayerProgressData>();
    row->missionID = starting::kMission;
    row->station = MissionStation::Running;
    row->chapterID = starting::kChapter;
    return {row};
}

// station keeps its initializer 0, so the starting guide exists but is not yet complete.
List<Ref<PlayerGuideData>> PlayerGuideData::DefineDefault() {
    auto row = New<PlayerGuideData>();
    row->guideID = starting::kGuide;
    return {row};
}
}  // namespace game
