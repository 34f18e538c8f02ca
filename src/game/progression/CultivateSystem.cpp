/*
 * Creates the progression systems in one step and adds up the damage that the weapon and equipment
 * systems report. `GetDamage` may only be called after `Init`, since it uses those systems
 * directly.
 */
#include "game/progression/CultivateSystem.h"

#include "game/gve/magicka/MagickaSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/roles/RoleSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealSystem.h"

namespace game {

void CultivateSystem::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    roleSystem = New<RoleSystem>();
    weaponSystem = New<WeaponSystem>();
    equipmentSystem = New<EquipmentSystem>();
    sealSystem = New<SealSystem>();
    magickaSystem = New<MagickaSystem>();
    magickaRoleSystem = New<MagickaRoleSystem>();
    process->SetComplete();
}

float CultivateSystem::GetDamage(bool pvp) const {
    return weaponSystem->GetDamage() + (pvp ? equipmentSystem->GetDamage() : 0);
}

}  // namespace game
