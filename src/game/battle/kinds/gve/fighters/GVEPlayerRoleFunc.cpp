/*
 * Prepares a player's role for a defence battle once the common set-up has run. The elements go
 * onto the role in order of need: marks and special states, then the battle values, then the
 * magicka, and the suit's skill last. The role is the one shared object through which these parts
 * find each other, so the order must be kept.
 */
#include "game/battle/kinds/gve/fighters/GVEPlayerRoleFunc.h"

#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/data/tables/MagickaTables.h"
#include "game/player/Role.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/roles/MagickaRoleSystem.h"

namespace game {

void GVEPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    InitPlayerRoleInfo();
}

void GVEPlayerRoleFunc::InitPlayerRoleInfo() {
    const Ref<Role> role = parent.Lock();
    role->elements.Add(New<GVEagleElement>(role));
    role->elements.Add(New<SpecialStateElement>(role));
    const Ref<RoleSuitInfo> suit = CultivateSystem::Instance().magickaRoleSystem->GetCurrentEquipInfo();
    const Ref<MagickaSkillData> row = suit ? suit->Gveskill() : nullptr;
    role->battleRoleInfo = GVEDefenderBattleRoleInfo::ForPlayer(role);
    role->elements.Add(New<MagickaElement>(role));
    // A role without a suit, or whose suit has no skill row, keeps all that was added above. Past
    // this line `suit` is set, because `row` can only come from it.
    if (!row) return;
    if (const Ref<GVESkillElementBase> skill =
            GVESkillElementBase::Create(row->element, role, MagickaSkillInfo(row, suit->gveLevel)))
        role->elements.Add(skill);
}

}  // namespace game
