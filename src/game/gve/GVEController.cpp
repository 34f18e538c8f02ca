/*
 * Joins each level row with its layout and difficulty row, and settles which difficulty is in use.
 * The level lists fill on first need, since Init, LevelsOf and FindLevel all go through Build. The
 * chosen difficulty is one static value that GameData shares; reading it while it is `none` picks
 * one from the equipped weapon and the player's wins, and stores it.
 */
#include "game/gve/GVEController.h"

#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GameData.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

GVELevel::GVELevel(const Ref<MagickaLevelData>& row) : magickaLevelData(row) {
    gveLevelInfo = DataMgr::Instance().GetGVELevelInfo(row->ID);
    magickaDifData = Table<MagickaDifData>().Where([&](const MagickaDifData& dif) { return dif.dif == row->dif; });
    targetHP = row->hp;
    completeScore = magickaDifData ? magickaDifData->soul : 0;
}

int GVELevel::ID() const { return magickaLevelData ? magickaLevelData->ID : 0; }

REGISTER_CLASS(GVELevelInfo);

void GVEController::Init(const Ref<AsyncLoadProcess>& process) {
    Build();
    if (process) process->SetComplete();
}

void GVEController::Build() {
    // Set before the work, so a second call returns at once and Init and the lookups may come in
    // either order.
    if (std::exchange(built, true)) return;
    for (const Ref<MagickaLevelData>& row : Table<MagickaLevelData>().WhereList()) {
        const auto level = New<GVELevel>(row);
        // A row without a layout stays out of both collections, so `levels` can be shorter than
        // the table.
        if (!level->gveLevelInfo) {
            Log::Warning("The defence level {0} has no layout", row->ID);
            continue;
        }
        levels.Add(level);
        levelDic.GetOrAdd(static_cast<int>(row->dif)).Add(level);
    }
}

List<Ref<GVELevel>> GVEController::LevelsOf(GVELevelMode mode) {
    Build();
    return levelDic.GetOr(static_cast<int>(mode));
}

Ref<GVELevel> GVEController::GetRandomLevel() {
    const Ref<MagickaDifData> dif = GVEController::CurrentSelectGVEDifData();
    if (!dif) return nullptr;
    const List<Ref<GVELevel>> choice = LevelsOf(dif->dif);
    if (choice.Count() == 0) return nullptr;
    return choice[Random::Range(0, choice.Count())];
}

Ref<GVELevel> GVEController::FindLevel(int magickaLevelID) {
    Build();
    return levels.Find([magickaLevelID](const Ref<GVELevel>& level) { return level->ID() == magickaLevelID; });
}

GVELevelMode GVEController::CurrentSelectGVEMode() {
    // A reference, so the pick below is stored and later calls return it even after the weapon
    // changes.
    GVELevelMode& chosen = currentSelectGVEMode;
    if (chosen != GVELevelMode::none) return chosen;
    const float damage = WeaponSystem::Instance().currentWeapon->GetDamage();
    chosen = GVELevelMode::qingtong;
    for (const Ref<MagickaDifData>& row : Table<MagickaDifData>().WhereList()) {
        // Taking the maximum makes the order of the rows irrelevant; with no fit row, `qingtong`
        // stays.
        if (damage >= static_cast<float>(row->damage) && IsGVEModeOpen(row->dif)) chosen = std::max(chosen, row->dif);
    }
    return chosen;
}

Ref<MagickaDifData> GVEController::CurrentSelectGVEDifData() {
    const GVELevelMode mode = CurrentSelectGVEMode();
    return Table<MagickaDifData>().Where([&](const MagickaDifData& row) { return row.dif == mode; });
}

bool GVEController::IsGVEModeOpen(GVELevelMode mode) {
    // With a best win of 2, modes up to 3 are open.
    return static_cast<int>(mode) <= static_cast<int>(Player::player->MaxWinGVEMode) + 1;
}

GVELevelMode& GameData::currentSelectGVEMode() { return GVEController::currentSelectGVEMode; }
GVELevelMode GameData::CurrentSelectGVEMode() { return GVEController::CurrentSelectGVEMode(); }
Ref<MagickaDifData> GameData::CurrentSelectGVEDifData() { return GVEController::CurrentSelectGVEDifData(); }

}  // namespace game
