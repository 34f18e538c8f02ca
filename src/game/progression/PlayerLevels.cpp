/*
 * Turns gained experience into levels and writes both to the player's row. `AddExp` passes the
 * amount through `Gain`, which decides whether the level is filled; `AddLevel` then raises the
 * level, stores it, tells the listeners and loads the limits of the new level. The campaign and
 * PVP paths run on separate columns, and only the campaign one reports to analytics.
 */
#include "game/progression/PlayerLevels.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RoleTables.h"
#include "game/sdk/GA.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {
namespace {

constexpr int kLastListedLevel = 30;

void ReportLevelUp(int level) {
    static const OrderedMap<int, GA::AdjustToken> milestones{{1, GA::Level1},   {5, GA::Level5},   {10, GA::Level10},
                                                             {15, GA::Level15}, {20, GA::Level20}, {25, GA::Level25}};
    const Ref<AnalyticsBase> analytics = SDKMgr::Instance().MyAnalytics;
    analytics->OnEvent("level_up", AnalyticsType::FireBase);
    if (const auto* token = milestones.Find(level)) analytics->OnEvent(*token, AnalyticsType::Adjust);
}

}  // namespace

ExpLevel::ExpLevel(int level, int exp) : level(level), exp(exp) { SetToCurrentLevelData(); }

Ref<RoleLevelData> ExpLevel::GetRoleLevelData(int level) {
    // Level 42 is looked up as 30, so a level above the list still finds a row.
    const int listed = Min(level, kLastListedLevel);
    return Table<RoleLevelData>().Where([listed](const RoleLevelData& row) { return row.level == listed; });
}

void ExpLevel::SetToCurrentLevelData() {
    const Ref<RoleLevelData> row = GetRoleLevelData(level);
    maxExp = row->exp;
    reward = row->reward;
    genius = row->genius;
}

bool ExpLevel::Gain(int amount) {
    exp += amount;
    if (exp < maxExp) return false;
    // The surplus carries over: with 80 of 100 gathered, a gain of 50 leaves 30.
    exp -= maxExp;
    return true;
}

// A gain that fills the level is saved with the new level and what it pays, or not at all.
void Level::AddExp(int amount) {
    const DataMgr::SaveScope gain;
    if (Gain(amount)) AddLevel(1);
    Table<PlayerData>().Update(&PlayerData::Exp, exp);
    OnExpChanged(exp);
}

// A level and what it pays are saved together.
void Level::AddLevel(int value) {
    const DataMgr::SaveScope rising;
    level += value;
    ReportLevelUp(level);
    Table<PlayerData>().Update(&PlayerData::level, level);
    // Listeners run before the new row is read, so `maxExp`, `reward` and `genius` are still those
    // of the level just left.
    OnLevelChanged(level);
    SetToCurrentLevelData();
}

void PVPExpLevel::AddExp(int amount, AddMode addMode) {
    const DataMgr::SaveScope gain;
    if (Gain(amount)) AddLevel(1, addMode);
    Table<PlayerData>().Update(&PlayerData::PVPExp, exp);
    OnExpChanged(exp);
}

void PVPExpLevel::AddLevel(int value, AddMode addMode) {
    const DataMgr::SaveScope rising;
    level += value;
    Table<PlayerData>().Update(&PlayerData::PVPLevel, level);
    OnLevelChanged(level);
    OnLevelChanged_energy(level, addMode);
    SetToCurrentLevelData();
}

}  // namespace game
