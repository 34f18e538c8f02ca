/*
 * Loads the skill rows into a dictionary and answers which skill a suit, a role or a number of
 * worn pieces brings. Until `Init` has filled the dictionary, look-ups by skill id find nothing.
 * Those by role id also need the suits of `EquipmentSystem`.
 */
#include "game/progression/equipment/EquipmentSkillSystem.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/equipment/EquipmentSystem.h"

namespace game {

EquipmentSkillInfo::EquipmentSkillInfo(const EquipmentSkillData& data) : EquipmentSkillValues(data), ID(data.ID) {
    // The text "1.5_20" becomes the list 1.5, 20, in that order.
    for (const std::string& attribute : Split(data.attributes, '_')) attributes.Add(ParseFloat(attribute));
}

void EquipmentSkillSystem::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    for (const auto& row : Table<EquipmentSkillData>().WhereList())
        skillDic.Set(row->ID, New<EquipmentSkillInfo>(*row));
    process->SetComplete();
}

Ref<EquipmentSkillInfo> EquipmentSkillSystem::GetEquipedSkill(const Ref<RoleSuitInfo>& role) const {
    return GetEquipedSkillFormSkillID(role->roleData->initiativeSkills);
}

Ref<EquipmentSkillInfo> EquipmentSkillSystem::GetEquipedPassiveSkill(const Ref<RoleSuitInfo>& role) const {
    return role->IsLockPassiveSkill() ? GetEquipedSkillFormSkillID(role->roleData->passiveSkills) : nullptr;
}

Ref<EquipmentSkillInfo> EquipmentSkillSystem::GetEquipedPassiveSkillByID(int roleid) const {
    return GetEquipedPassiveSkill(EquipmentSystem::Instance().GetRoleSuitInfo(roleid));
}

Ref<EquipmentSkillInfo> EquipmentSkillSystem::GetEquipedPassiveSkillByID(int roleid, bool isUnlockPassiveSkill) const {
    if (!isUnlockPassiveSkill) return nullptr;
    // `IsLockPassiveSkill` is not asked here, as it speaks of the player's own suit. The role id
    // must name a known suit.
    return GetEquipedSkillFormSkillID(EquipmentSystem::Instance().GetRoleSuitInfo(roleid)->roleData->passiveSkills);
}

bool EquipmentSkillSystem::GetEquipedEquipmentSuit(int skillID, int& num) const {
    // `num` is set before the verdict, so the caller gets the count either way: two worn pieces of
    // a skill that needs four give 2 and false.
    num = EquipmentSystem::Instance().equipedInfoDir.Values().CountIf(
        [skillID](const auto& piece) { return piece->equipmentSkillId == skillID; });
    const Ref<EquipmentSkillInfo> skill = GetEquipedSkillFormSkillID(skillID);
    return num > 0 && skill && skill->EquipedSkill(num);
}

}  // namespace game
