#include "game/player/GVEPlayerRoleFunc.h"

#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/stats/PVPBattleRoleInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

void GVEPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    // TODO(gve): the defence's falcon, magicka and suit skill elements, and the defence values of the role (weapon,
    // suit, magicka, name, head), which price its hits on monsters.
    const auto stats = New<PVPBattleRoleInfo>(parent);
    stats->weaponInfo = WeaponSystem::Instance().currentWeapon;
    parent->battleRoleInfo = stats;
    if (!parent->GetElement<SpecialStateElement>()) parent->elements.Add(New<SpecialStateElement>(parent.Lock()));
}

}  // namespace game
