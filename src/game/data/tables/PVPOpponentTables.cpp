#include "game/data/tables/PVPOpponentTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(AIMatchData);
CONFIG_TABLE(AITeamMatchData);
CONFIG_TABLE(AIDifficultyData);
CONFIG_TABLE(AIEquipWeaponEngData);
CONFIG_TABLE(AITalentData);
CONFIG_TABLE(CustomEquementData);

void AIMatchData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(rank, minWinPercent, maxWinPercent, dif, isWeak, isVictory);
}

void AITeamMatchData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(rank, strength, percent, dif);
}

void AIDifficultyData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(isIdle, idleN, isDrawFindTarget, findSpeed, isFind, aimingTime, isHit, isHitHead, RebirthNow, CureParams,
           amingSpeed, isRandomName, isFindPlayer, handCrossBowShootTime);
}

void AIEquipWeaponEngData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(weaponIDS, weaponMinLevel, weaponMaxLevel, levelMatch, noSealProbability, randomSealProbability,
           suitSealProbability, equipmentMinLevel, equipmentMaxLevel, suitProbability, minCup, maxCup, rank, weakID,
           sealLevelReduce, AITalent);
}

void AITalentData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(level, HitBodyPower, HeadShotPower, hpPercent, AttackDamage, DefensePercent, SkillSpeed, Passive,
           BulletCount);
}

void CustomEquementData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(rank, cup, maxCup, percent, rote, isUnlockPassiveSkills, shapeType1, shapeType2, shapeType3, shapeType4,
           unlockTime);
}

}  // namespace game
