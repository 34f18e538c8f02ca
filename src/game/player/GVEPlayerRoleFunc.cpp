#include "game/player/GVEPlayerRoleFunc.h"

#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/stats/PVPBattleRoleInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

void GVEPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    // TODO(gve): the defence's falcon, magicka and suit skill elements, and `GVEDefenderBattleRoleInfo` as the role's
    // battle values (weapon, suit, magicka, name, head) once the weapons read their figures through it rather than
    // through `Role::Stats`; until then a monster prices the role's hits by defence values made from its weapon.
    const auto stats = New<PVPBattleRoleInfo>(parent);
    stats->weaponInfo = WeaponSystem::Instance().currentWeapon;
    parent->battleRoleInfo = stats;
    defenceValues = GVEDefenderBattleRoleInfo::ForPlayer(parent.Lock());
    if (!parent->GetElement<SpecialStateElement>()) parent->elements.Add(New<SpecialStateElement>(parent.Lock()));
}

}  // namespace game
