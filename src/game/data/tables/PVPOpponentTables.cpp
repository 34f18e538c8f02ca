/*
 * Names the columns of the six tables that decide who a player's opponents are, how well they play
 * and what they carry.
 */
#include "game/data/tables/PVPOpponentTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(AIMatchData);
CONFIG_TABLE(AITeamMatchData);
CONFIG_TABLE(AIDifficultyData);
CONFIG_TABLE(AIEquipWeaponEngData);
CONFIG_TABLE(AITalentData);
CONFIG_TABLE(CustomEquementData);

// Bands must meet to cover each draw: with 0 to 0.4 and 0.4 to 1, a draw of 0.4 falls in the
// second.
SQL_COLUMNS(AIMatchData, rank, minWinPercent, maxWinPercent, dif, isWeak, isVictory);
SQL_COLUMNS(AITeamMatchData, rank, strength, percent, dif);
SQL_COLUMNS(AIDifficultyData, isIdle, idleN, isDrawFindTarget, findSpeed, isFind, aimingTime, isHit, isHitHead,
            RebirthNow, CureParams, amingSpeed, isRandomName, isFindPlayer, handCrossBowShootTime);
// In `levelMatch`, "1_3_4_6" means 1 to 3 for grade 1 and 4 to 6 for grade 2.
SQL_COLUMNS(AIEquipWeaponEngData, weaponIDS, weaponMinLevel, weaponMaxLevel, levelMatch, noSealProbability,
            randomSealProbability, suitSealProbability, equipmentMinLevel, equipmentMaxLevel, suitProbability, minCup,
            maxCup, rank, weakID, sealLevelReduce, AITalent);
SQL_COLUMNS(AITalentData, level, HitBodyPower, HeadShotPower, hpPercent, AttackDamage, DefensePercent, SkillSpeed,
            Passive, BulletCount);
SQL_COLUMNS(CustomEquementData, rank, cup, maxCup, percent, rote, isUnlockPassiveSkills, shapeType1, shapeType2,
            shapeType3, shapeType4, unlockTime);

}  // namespace game
