#include "game/data/tables/TalentTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(Genius);
CONFIG_TABLE(PVPTalentData);
CONFIG_TABLE(PVPTalentUpData);
CONFIG_TABLE(skill);
CONFIG_TABLE(BuffData);

void Genius::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, info, pic, video, type, unLock, cost, parameter);
}

void PVPTalentData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(PVPRole, seat, pretalent, icon, name, text, TalentUpGroupID, maxLevel, isAll, position);
}

void PVPTalentUpData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(TalentUpGroupID, level, maxLevel, nextLevelID, element, cost, attribute, attributeText);
}

void skill::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(CD);
}

void BuffData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(buffID, name, type, duation, maxLayCount);
}

Ref<BuffData> BuffData::GetDefault(BuffID id, BuffType type, float duation, int maxLayCount) {
    auto row = New<BuffData>();
    row->buffID = ToString(id);
    row->type = type;
    row->duation = duation;
    row->maxLayCount = maxLayCount;
    return row;
}
}  // namespace game
