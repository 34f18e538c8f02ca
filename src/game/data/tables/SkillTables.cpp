/*
 * Lists the columns of the skill and card pack configuration and of the player's own cards, and
 * builds the card that a new player starts with.
 */
#include "game/data/tables/SkillTables.h"

#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

CONFIG_TABLE(RoleSkillData);
CONFIG_TABLE(RoleSkillPackData);
PLAYER_TABLE(PlayerRoleSkillData);

SQL_COLUMNS(RoleSkillData, name, icon, description, cd, maxLevel, type, subType, duration, behavior, args, levelInfo,
            percent, crosshairStyle, breakResponse, activeInterrupt, btnIcon, isThrowingSkill, isShowFireEffect);
SQL_COLUMNS(RoleSkillPackData, quality, weight, skills, addLevel);
SQL_COLUMNS(PlayerRoleSkillData, skillID, level, isNew, isEquiped, slot);

// isEquiped and slot keep their defaults, false and 0, so the first card is owned but not
// equipped.
List<Ref<PlayerRoleSkillData>> PlayerRoleSkillData::DefineDefault() {
    auto card = New<PlayerRoleSkillData>();
    card->skillID = starting::kSkill;
    card->level = 1;
    card->isNew = true;
    return {card};
}
#include "game/data/tables/StartingIds.h"
}  // namespace game
