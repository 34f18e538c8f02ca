/*
 * Picks the defence difficulty from the current weapon's damage and the player's best win while
 * none is set, and looks up the table row for it. The pick is kept in `currentSelectGVEMode`, so
 * later calls return it even after the weapon changes.
 */
#include "game/gve/GameData.h"

#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/GVETables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"

namespace game {

GVELevelMode GameData::CurrentSelectGVEMode() {
    if (currentSelectGVEMode != GVELevelMode::none) return currentSelectGVEMode;
    const float damage = WeaponSystem::Instance().currentWeapon->GetDamage();
    currentSelectGVEMode = GVELevelMode::qingtong;
    // The highest mode that passes both tests wins, whatever the row order; qingtong stays when no
    // row passes.
    for (const Ref<MagickaDifData>& row : Table<MagickaDifData>().WhereList()) {
        if (damage >= static_cast<float>(row->damage) && IsGVEModeOpen(row->dif))
            currentSelectGVEMode = std::max(currentSelectGVEMode, row->dif);
    }
    return currentSelectGVEMode;
}

Ref<MagickaDifData> GameData::CurrentSelectGVEDifData() {
    const GVELevelMode mode = CurrentSelectGVEMode();
    return Table<MagickaDifData>().Where([&](const MagickaDifData& row) { return row.dif == mode; });
}

bool GameData::IsGVEModeOpen(GVELevelMode mode) {
    // One step past the best win is open: with a stored value of 2, modes up to 3 pass.
    return static_cast<int>(mode) <= static_cast<int>(Player::player->MaxWinGVEMode) + 1;
}

Ref<TaskBase>& GameData::battleShowTask() { return PVPController::Instance().battleShowTask; }

int GameData::TalentBuyAddGold() { return Util::ToInt(Constant::Of(ConstantGroup::TalentPurchase)->value2); }

}  // namespace game
