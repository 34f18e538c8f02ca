/*
 * Keeps counters in the player's PlayerData row and strings them together for a purchase. An
 * increase reads the row afresh and writes the sum back through Update. The missions last won and
 * lost are held outside the row. Result first brings the story stage up to date, then gathers the
 * profile, weapons, talents and equipment into one line whose field positions are fixed.
 */
#include "game/sdk/PayStatistics.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/BattleStatic.h"
#include "game/core/GameDebug.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game::PayStatistics {
namespace {

/// The missions last won and lost in this run: a run started later in the same process, on another save, has none.
RunStatic<int> lastWinStage{0};
RunStatic<int> lastLoseStage{0};

Ref<PlayerData> Row() { return Table<PlayerData>().Where(); }

// type_identity_t keeps the amount out of deduction: T comes from the column alone, so the default
// 1 or an int price converts to the column's type.
template <class T>
void Increase(T PlayerData::* column, std::type_identity_t<T> amount = 1) {
    Table<PlayerData>().Update(column, (*Row()).*column + amount);
}

/// The mission that the player continues the story with.
int RecordMaxStage() {
    const Ref<PlayMode> story = ChapterController::Instance().GetNearestChapter()->GetMode(ModeType::Main);
    const Ref<Mission> mission = story ? story->GetLastMission() : nullptr;
    // Without a story mode or a mission, the stage on record stays and is what gets returned.
    if (mission) UpdateMaxStage(mission->missionID);
    return Row()->MaxStage;
}

}  // namespace

void UpdateOrderTotal() { Increase(&PlayerData::OrderTotal); }

void UpdateMaxStage(int stage) {
    if (Row()->MaxStage != stage) Table<PlayerData>().Update(&PlayerData::MaxStage, stage);
}

void UpdateCashConsume(int64_t value) { Increase(&PlayerData::CashConsume, value); }

void UpdateGemConsume(int64_t value) { Increase(&PlayerData::GemConsume, value); }

void UpdateBuyPrice(int price) { Increase(&PlayerData::buyPrice, price); }

void UpdateWinTotal(int levelID) {
    Increase(&PlayerData::WinTotal);
    // The row counts the win but not its mission, so the snapshot reports 0 here until a mission
    // is won in this run.
    lastWinStage = levelID;
}

void UpdateLoseTotal(int levelID) {
    Increase(&PlayerData::LoseTotal);
    lastLoseStage = levelID;
}

void UpdateRewardModeNum() { Increase(&PlayerData::RewardModeNum); }

void UpdateADSCount() { Increase(&PlayerData::adsAllNum); }

void UpdateWatchAdLoopCount() { Increase(&PlayerData::watchAdLoopCount); }

void ResetWatchAdLoopCount() { Table<PlayerData>().Update(&PlayerData::watchAdLoopCount, 0); }

void UpdateCDKCount() { Increase(&PlayerData::cdkNum); }

void UpdateMagickaNum(int) {}

void UpdateFirstLoginTime() { Table<PlayerData>().Update(&PlayerData::FirstLoginTime, DateTime::Now()); }

void UpdateMaxDamageWeapon(int weaponID, float damage) {
    const Ref<PlayerData> row = Row();
    // Compares the weapon, not the damage, so the choice of the strongest weapon lies with the
    // caller.
    if (row->maxWeaponDamageID == weaponID) return;
    // Drops the fraction: 129.9 is kept as 129.
    row->maxWeaponDamage = static_cast<int>(damage);
    row->maxWeaponDamageID = weaponID;
    Table<PlayerData>().Update(row);
}

// Both arguments go only to the log; neither is among the fields.
std::string Result(std::string_view location, std::string_view price) {
    GameDebug::Log("A purchase of {} dollars begins at {}", price, location);
    const int maxStage = RecordMaxStage();
    Player& player = *Player::player;
    const PlayerData& data = *player.data;
    const auto [bestWeapon, bestWeaponLevel] = WeaponSystem::Instance().GetMaxPart();

    // The fields add up as progress 8, campaign 8, empty 2, pvp 8, version and platform 2, gve 4,
    // weapon, level and expenditure 3, empty 2: 37 in all.
    const std::string progress = Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", data.OrderTotal, data.level, maxStage,
                                        data.gold, data.diamond, data.CashConsume, data.GemConsume, data.totalLoginDay);
    const std::string campaign =
        Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", static_cast<int>(lastWinStage), static_cast<int>(lastLoseStage),
               data.WinTotal, data.LoseTotal, data.RewardModeNum, player.IsVip(), player.talent->OwnLatentsCount(),
               data.PartRemoveTimer);
    const std::string pvp =
        Format("{0}|{1}|{2}|0|0|0|{3}|{4}", data.pvpTotalCount, data.pvpWinCount, player.CheckHavePVPPremium(),
               EquipmentSystem::GetAllSuitLevel(), EquipmentSystem::GetAllSuitMaxLevel());
    const std::string gve = Format("0|0|{0}|{1}", EquipmentSystem::GetAllGveRoleSkillLevel(),
                                   EquipmentSystem::GetAllGveRoleSkillLevelMax());
    // The empty and zero fields are retired, and keep the others in their places.
    return Format("{0}|{1}|||{2}|{3}|Android|{4}|{5}|{6}|{7}||", progress, campaign, pvp, data.UserVersion, gve,
                  bestWeapon, bestWeaponLevel, data.buyIapExpenditure);
}

}  // namespace game::PayStatistics
