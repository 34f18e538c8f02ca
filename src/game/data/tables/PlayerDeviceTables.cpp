/*
 * Registers the tables for settings, account, clocks and purchase statistics, and builds default
 * rows for settings and statistics. The account has no column list, so SetToken changes a value in
 * memory only.
 */
#include "game/data/tables/PlayerDeviceTables.h"

#include "engine/io/Locale.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageEnum.h"
#include "game/data/store/Tables.h"

namespace game {

PLAYER_TABLE(PlayerSettingData);
PLAYER_TABLE(PlayerAccountData);
PLAYER_TABLE(PlayerTimeData);
PLAYER_TABLE(PlayerAnalyticsData);

SQL_COLUMNS(PlayerSettingData, openAudio, openEffect, sensitivity, language);
SQL_COLUMNS(PlayerTimeData, timeID, time, totalSeconds);
SQL_COLUMNS(PlayerAnalyticsData, firstLoginTime, firstPayTime, lastPayTime, firstAdTime, lastAdTime, cumPayTimes,
            cumPayRevenue, cumAdRevenue, cumAdTimes, HistoryPlay);

List<Ref<PlayerSettingData>> PlayerSettingData::DefineDefault() {
    auto settings = New<PlayerSettingData>();
    settings->openAudio = true;
    settings->openEffect = true;
    settings->sensitivity = 0.35f;
    // The device's locale picks the first language. It is stored by name, so renaming a
    // LanguageEnum value would affect saved settings.
    settings->language = ToString(LanguageForLocale(SystemLocale()));
    GameDebug::Log("Default language: {}", settings->language);
    return {settings};
}

// The old and new tokens are not compared, so an equal one is logged as a replacement too.
void PlayerAccountData::SetToken(const std::string& tokenFromServer, std::string_view why) {
    GameDebug::Log("Account token replaced: {}", why);
    token = tokenFromServer;
}

List<Ref<PlayerAnalyticsData>> PlayerAnalyticsData::DefineDefault() { return {New<PlayerAnalyticsData>()}; }

}  // namespace game
