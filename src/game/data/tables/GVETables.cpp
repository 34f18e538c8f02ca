/*
 * Registers the row classes below as configuration tables and tells SqlTable which of their fields
 * are columns.
 */
#include "game/data/tables/GVETables.h"

#include "game/data/store/Tables.h"

namespace game {

// The order of these lines is free, since the registry sorts by name; a class listed twice throws
// when it registers.
CONFIG_TABLE(MagickaLevelData);
CONFIG_TABLE(MagickaDifData);
CONFIG_TABLE(MagickaAIEquipmentData);
CONFIG_TABLE(MagickaAIData);
CONFIG_TABLE(MagickaMonsterData);
CONFIG_TABLE(MagickaMonsterSkillData);
CONFIG_TABLE(MagickaMilepostTimeData);
CONFIG_TABLE(MagickaMilepostRewardData);
CONFIG_TABLE(MagickaRankRewardData);
CONFIG_TABLE(MagickaRankTimeData);

// A name added to a list becomes a column of an existing table at its next BringUpToDate, and old
// rows keep the field's initial value. The field must have a type that KindOf knows.
SQL_COLUMNS(MagickaLevelData, dif, describe, energyCost, players, exp, hp, victoryReward);
SQL_COLUMNS(MagickaDifData, dif, damage, maxDamage, icon, name, describe, soul);
SQL_COLUMNS(MagickaAIEquipmentData, dif, damageMinLimit, damageMaxLimit, weaponType, percent, vipProbability,
            nextDifProbability, nextDifMaxDamage, minDamage, maxDamage, minMagickaLevel, maxMagickaLevel,
            minMagickaTimeLevel, maxMagickaTimeLevel, minSkillLevel, maxSkillLevel, isRandomName, isNextDif);
SQL_COLUMNS(MagickaAIData, damageMinLimit, damageMaxLimit, timeLimit, weaponType, percent, shootSpeed, role, isHit,
            isHitHead, magicka);
// A renamed column counts as a new one: the values stay in the file under the old name, which
// ReadAll no longer asks for.
SQL_COLUMNS(MagickaMonsterData, damage, attackInterval, shootingTime, reloadTime, attackDistance, animationSpeed,
            turnSpeed, speed, hp, damagePower, soul, priority, monsterIcon, monsterSkill1, monsterSkill2, monsterSkill3,
            monsterSkill4, monsterSkill5, property1, property2, property3, property4, property5, monsterType,
            sliderHigh, accuracyRatio);
SQL_COLUMNS(MagickaMonsterSkillData, element, property1, property2, property3, property4, property5, property6,
            property7, property8);
// Within a list the order shapes only a newly created table; reads and writes name their columns.
SQL_COLUMNS(MagickaMilepostTimeData, starTime, endTime, cycle, reward);
SQL_COLUMNS(MagickaMilepostRewardData, type, num, reward1, reward2, num1, num2, condition, nextCondition);
SQL_COLUMNS(MagickaRankRewardData, rank, rankType, type, reward1, num1, reward2, num2, reward3, num3, name);
SQL_COLUMNS(MagickaRankTimeData, starSeason, endSeason, reward, cycle);

}  // namespace game
