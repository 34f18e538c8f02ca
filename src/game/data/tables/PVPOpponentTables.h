#pragma once

#include "game/data/store/SqlData.h"

namespace game {

/// The opponents of a solo match, chosen by the player's rank and one draw in [0, 1).
struct AIMatchData : SqlData {
    int rank = 0;
    float minWinPercent = 0;  ///< Start of the band of draws.
    float maxWinPercent = 0;  ///< Its exclusive end.
    std::string dif;          ///< One AIDifficultyData id per opponent, joined by "_".
    float isWeak = 0;         ///< Chance that each opponent is a weak one.
    bool isVictory = false;   ///< The row serves while this differs from the profile's `UseWeaknessAI`.

    void Describe(Fields& fields) override;
};

/// The opponents of a team match, drawn by weight among the rows of the player's rank and camp strength.
struct AITeamMatchData : SqlData {
    int rank = 0;
    int strength = 0;
    int percent = 0;  ///< Weight.
    std::string dif;  ///< One AIDifficultyData id per opponent, joined by "_".

    void Describe(Fields& fields) override;
};

/// How well an opponent plays. The columns that begin with "is" are chances.
struct AIDifficultyData : SqlData {
    float isIdle = 0;
    float idleN = 0;  ///< Seconds of an idle pause.
    float isDrawFindTarget = 0;
    float findSpeed = 0;  ///< Turning speed while searching.
    float isFind = 0;
    float aimingTime = 0;
    float isHit = 0;
    float isHitHead = 0;
    float RebirthNow = 0;  ///< Chance to revive without the wait.
    float CureParams = 0;  ///< Share of its health at which it wants healing.
    float amingSpeed = 0;
    float isRandomName = 0;  ///< Chance of a built-in name in place of one from the server.
    float isFindPlayer = 0;
    float handCrossBowShootTime = 0;

    void Describe(Fields& fields) override;
};

/// What the opponents of a rank and cup range carry. Ranges include both ends.
struct AIEquipWeaponEngData : SqlData {
    std::string weaponIDS;  ///< "weapon_from_to|" entries: bands of a draw in [0, 1).
    int weaponMinLevel = 0;
    int weaponMaxLevel = 0;
    std::string levelMatch;  ///< "from_to" bands of seal grades 1, 2 and on, all joined by "_".
    std::string noSealProbability;
    std::string randomSealProbability;
    std::string suitSealProbability;
    int equipmentMinLevel = 0;
    int equipmentMaxLevel = 0;
    float suitProbability = 0;
    int minCup = 0;
    int maxCup = 0;
    int rank = 0;
    int weakID = 0;           ///< The row that serves weak opponents.
    int sealLevelReduce = 0;  ///< Taken off the grade of the fourth seal.
    std::string AITalent;     ///< "min_max" talent level, max excluded.

    void Describe(Fields& fields) override;
};

/// An opponent's talent values at one talent level.
struct AITalentData : SqlData {
    int level = 0;
    float HitBodyPower = 0;
    float HeadShotPower = 0;
    float hpPercent = 0;
    float AttackDamage = 0;
    float DefensePercent = 0;
    float SkillSpeed = 0;
    bool Passive = false;  ///< It also has its role's passive talent.
    int BulletCount = 0;

    void Describe(Fields& fields) override;
};

/// A suit and seal kinds that opponents may wear, drawn by weight.
struct CustomEquementData : SqlData {
    int rank = 0;
    int cup = 0;  ///< Lowest cup count of the player.
    int maxCup = 0;
    float percent = 0;  ///< Weight.
    int rote = 0;       ///< The PVPRoleData id.
    bool isUnlockPassiveSkills = false;
    int shapeType1 = 0;  ///< Seal attribute type of each of the four slots.
    int shapeType2 = 0;
    int shapeType3 = 0;
    int shapeType4 = 0;
    DateTime unlockTime;  ///< Server time after which the row is drawn.

    void Describe(Fields& fields) override;
};

}  // namespace game
