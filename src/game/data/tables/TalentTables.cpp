/*
 * Lists the columns of the talent, innate skill and buff configuration, and builds rows for buffs
 * that the table does not hold.
 */
#include "game/data/tables/TalentTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(Genius);
CONFIG_TABLE(PVPTalentData);
CONFIG_TABLE(PVPTalentUpData);
CONFIG_TABLE(skill);
CONFIG_TABLE(BuffData);

SQL_COLUMNS(Genius, name, info, pic, video, type, unLock, cost, parameter);
SQL_COLUMNS(PVPTalentData, PVPRole, seat, pretalent, icon, name, text, TalentUpGroupID, maxLevel, isAll, position);
SQL_COLUMNS(PVPTalentUpData, TalentUpGroupID, level, maxLevel, nextLevelID, element, cost, attribute, attributeText);
SQL_COLUMNS(skill, CD);
SQL_COLUMNS(BuffData, buffID, name, type, duation, maxLayCount);

Ref<BuffData> BuffData::GetDefault(BuffID id, BuffType type, float duation, int maxLayCount) {
    auto row = New<BuffData>();
    // The column holds the id as text, so the enum is converted to give the row the same form as a
    // listed one.
    row->buffID = ToString(id);
    row->type = type;
    row->duation = duation;
    row->maxLayCount = maxLayCount;
    return row;
}
}  // namespace game
