/*
 * Lists the columns of the three magicka tables. MagickaData and MagickaSkillData take their
 * effect columns from a second base, MagickaEffectColumns, so each writes out its Describe by hand
 * and calls on both bases. MagickaChestData has no such base and leaves its list to the macro.
 */
#include "game/data/tables/MagickaTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(MagickaData);
CONFIG_TABLE(MagickaSkillData);
CONFIG_TABLE(MagickaChestData);

// Adds no SqlData columns, so a Describe that calls this must call SqlData::Describe as well.
void MagickaEffectColumns::DescribeEffects(Fields& fields) {
    FIELDS(property1Type, property1Power, property1DescribePower, property1Describe, property2Type, property2Power,
           property2DescribePower, property2Describe, property3Type, property3Power, property3DescribePower,
           property3Describe, property4Type, property4Power, property4DescribePower, property4Describe);
}

void MagickaData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    // The member's name differs from its column's, so the column is named by hand.
    fields.Add("name", magickaName);
    FIELDS(describe, icon, timeColorType, shapeType, maxLevel, random, timeType, timePower, expType, expPower,
           expUPType, expUPPower, costType, costPower);
    DescribeEffects(fields);
    FIELDS(battleSeal, limitedChapter);
}

void MagickaSkillData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, describe, video, icon, speed, maxValue, element, costType, costPower, isBreak, quality);
    DescribeEffects(fields);
    FIELDS(limitedChapter, maxLevel);
}

SQL_COLUMNS(MagickaChestData, name, type, cost, icon, describe, num, timeRandom, shapeRandom, limitedLevel,
            limitedLevelRandom, unlimitedLevel, unlimitedLevelRandom, Treasure);

}  // namespace game
