#include "game/data/tables/GVETables.h"

#include "game/data/store/Tables.h"

namespace game {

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

void MagickaLevelData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(dif, describe, energyCost, players, exp, hp, victoryReward);
}

void MagickaDifData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(dif, damage, maxDamage, icon, name, describe, soul);
}

void MagickaAIEquipmentData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(dif, damageMinLimit, damageMaxLimit, weaponType, percent, vipProbability, nextDifProbability,
           nextDifMaxDamage, minDamage, maxDamage, minMagickaLevel, maxMagickaLevel, minMagickaTimeLevel,
           maxMagickaTimeLevel, minSkillLevel, maxSkillLevel, isRandomName, isNextDif);
}

void MagickaAIData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(damageMinLimit, damageMaxLimit, timeLimit, weaponType, percent, shootSpeed, role, isHit, isHitHead, magicka);
}

void MagickaMonsterData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(damage, attackInterval, shootingTime, reloadTime, attackDistance, animationSpeed, turnSpeed, speed, hp,
           damagePower, soul, priority, monsterIcon, monsterSkill1, monsterSkill2, monsterSkill3, monsterSkill4,
           monsterSkill5, property1, property2, property3, property4, property5, monsterType, sliderHigh,
           accuracyRatio);
}

void MagickaMonsterSkillData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(element, property1, property2, property3, property4, property5, property6, property7, property8);
}

void MagickaMilepostTimeData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(starTime, endTime, cycle, reward);
}

void MagickaMilepostRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(type, num, reward1, reward2, num1, num2, condition, nextCondition);
}

void MagickaRankRewardData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(rank, rankType, type, reward1, num1, reward2, num2, reward3, num3, name);
}

void MagickaRankTimeData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(starSeason, endSeason, reward, cycle);
}

}  // namespace game
