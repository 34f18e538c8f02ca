#include "game/progression/CultivateSystem.h"

#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/roles/RoleSystem.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

void CultivateSystem::Init(const Ref<AsyncLoadProcess>& process) {
    // TODO(progression): build the systems.
    process->SetComplete();
}

}  // namespace game
