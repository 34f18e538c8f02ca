#include "game/player/GVEPlayerRoleFunc.h"

#include "game/data/tables/MagickaTables.h"
#include "game/gve/skills/GVESkillElementBase.h"
#include "game/player/Role.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/stats/PVPBattleRoleInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

void GVEPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    // TODO(gve): the defence's falcon, and `GVEDefenderBattleRoleInfo` as the role's
    // battle values (weapon, suit, magicka, name, head) once the weapons read their figures through it rather than
    // through `Role::Stats`; until then a monster prices the role's hits by defence values made from its weapon.
    const auto stats = New<PVPBattleRoleInfo>(parent);
    stats->weaponInfo = WeaponSystem::Instance().currentWeapon;
    parent->battleRoleInfo = stats;
    if (!parent->GetElement<SpecialStateElement>()) parent->elements.Add(New<SpecialStateElement>(parent.Lock()));
    AddSkill();
}

void GVEPlayerRoleFunc::AddSkill() {
    // The charge reads the magicka, and a marking skill the marks: both come first.
    const Ref<Role> role = parent.Lock();
    role->elements.Add(New<GVEagleElement>(role));
    role->elements.Add(New<MagickaElement>(role));
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().currentRole;
    const Ref<MagickaSkillData> row = suit ? suit->Gveskill() : nullptr;
    if (!row) return;
    if (const Ref<GVESkillElementBase> skill =
            GVESkillElementBase::Create(row->element, role, MagickaSkillInfo(row, suit->gveLevel)))
        role->elements.Add(skill);
}

}  // namespace game
