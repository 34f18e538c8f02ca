#include "game/data/tables/SkillTables.h"

#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

CONFIG_TABLE(RoleSkillData);
CONFIG_TABLE(RoleSkillPackData);
PLAYER_TABLE(PlayerRoleSkillData);

void RoleSkillData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, icon, description, cd, maxLevel, type, subType, duration, behavior, args, levelInfo, percent,
           crosshairStyle, breakResponse, activeInterrupt, btnIcon, isThrowingSkill, isShowFireEffect);
}

void RoleSkillPackData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(quality, weight, skills, addLevel);
}

void PlayerRoleSkillData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(skillID, level, isNew, isEquiped, slot);
}

List<Ref<PlayerRoleSkillData>> PlayerRoleSkillData::DefineDefault() {
    auto card = New<PlayerRoleSkillData>();
    card->skillID = starting::kSkill;
    card->level = 1;
    card->isNew = true;
    return {card};
}
#include "game/data/tables/StartingIds.h"
}  // namespace game
