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

void PlayerProgressData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(missionID, station, chapterID, completeTaskIDs);
}

void PlayerGovernData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterID, playerGovernValue, lastState, lastRefreshTime, currentMissionIndex);
}

void ModePassData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterID, modeType, passTimes);
}

void PlayerFileData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(fileID);
}

void PlayerPlotData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(plotID);
}

void PlayerDailyModifierData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(changeDateTime, modifierIds, isGetEasyReward, isGetNormalReard);
}

void PlayerNewbieTaskData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(taskID, unlocked, receiveReward, completed, param1);
}

void PlayerGuideData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(guideID, station);
}

List<Ref<PlayerProgressData>> PlayerProgressData::DefineDefault() {
    auto row = New<PlayerProgressData>();
    row->missionID = starting::kMission;
    row->station = MissionStation::Running;
    row->chapterID = starting::kChapter;
    return {row};
}

List<Ref<PlayerGuideData>> PlayerGuideData::DefineDefault() {
    auto row = New<PlayerGuideData>();
    row->guideID = starting::kGuide;
    return {row};
}
}  // namespace game
