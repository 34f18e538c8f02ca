#pragma once

#include "game/data/enums/GVEEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/SqlData.h"
#include "game/data/tables/RewardTables.h"

namespace game {

/// A row that is drawn by weight.
template <class Row>
concept IPercent = std::same_as<decltype(Row::percent), float>;

/// A GVE level. Its id names its layout.
struct MagickaLevelData : SqlData {
    GVELevelMode dif{};
    std::string describe;
    int energyCost = 0;
    int players = 0;
    int exp = 0;            ///< PVP experience.
    int hp = 0;             ///< Of the defended target.
    int victoryReward = 0;  ///< Souls.

    void Describe(Fields& fields) override;
};

/// A GVE difficulty.
struct MagickaDifData : SqlData {
    GVELevelMode dif{};
    int damage = 0;     ///< Weapon damage needed to enter, and start of its damage band.
    int maxDamage = 0;  ///< Inclusive end of that band.
    std::string icon;   ///< Sprite name after "UI/NanDu/SM_NanDu_".
    std::string name;   ///< Text key, as is `describe`.
    std::string describe;
    int soul = 0;  ///< For completing a level.

    GVELevelMode diff() const { return dif; }
    void Describe(Fields& fields) override;
};

/// What a generated defender carries, drawn by weight. Level ranges exclude their upper ends.
struct MagickaAIEquipmentData : SqlData {
    GVELevelMode dif{};
    int damageMinLimit = 0;  ///< The band of player damage that it serves, and of the defender's own.
    int damageMaxLimit = 0;
    WeaponType weaponType{};
    float percent = 0;             ///< Weight.
    float vipProbability = 0;      ///< Chance of a member weapon.
    float nextDifProbability = 0;  ///< Chance that its damage comes from the difficulty, not from the player.
    int nextDifMaxDamage = 0;
    float minDamage = 0;  ///< Share by which it may be weaker than the player.
    float maxDamage = 0;  ///< Share by which it may be stronger.
    int minMagickaLevel = 0;
    int maxMagickaLevel = 0;
    int minMagickaTimeLevel = 0;
    int maxMagickaTimeLevel = 0;
    int minSkillLevel = 0;
    int maxSkillLevel = 0;
    float isRandomName = 0;  ///< Chance of a built-in name in place of one from the server.
    bool isNextDif = false;  ///< Serves players outside the difficulty's band.

    void Describe(Fields& fields) override;
};

/// The role and skill of a generated defender, drawn by weight.
struct MagickaAIData : SqlData {
    int damageMinLimit = 0;  ///< The band of defender damage that it serves.
    int damageMaxLimit = 0;
    DateTime timeLimit;  ///< Server time after which the row is drawn.
    WeaponType weaponType{};
    float percent = 0;  ///< Weight.
    int shootSpeed = 0;
    int role = 0;     ///< A PVPRoleData id.
    float isHit = 0;  ///< A chance, as is `isHitHead`.
    float isHitHead = 0;
    std::string magicka;  ///< MagickaData ids joined by "_".

    void Describe(Fields& fields) override;
};

/// A GVE monster. Level layouts name it by its id.
struct MagickaMonsterData : SqlData {
    float damage = 0;
    float attackInterval = 0;
    float shootingTime = 0;  ///< Length of a burst.
    float reloadTime = 0;    ///< Pause after a burst.
    float attackDistance = 0;
    float animationSpeed = 0;
    float turnSpeed = 0;
    float speed = 0;
    float hp = 0;
    float damagePower = 0;
    int soul = 0;               ///< For killing it.
    int priority = 0;           ///< As a defender's target.
    std::string monsterIcon;    ///< Sprite under "UI/MoNeng/".
    std::string monsterSkill1;  ///< Each group is MagickaMonsterSkillData ids joined by "_"; "0" is empty.
    std::string monsterSkill2;
    std::string monsterSkill3;
    std::string monsterSkill4;
    std::string monsterSkill5;
    float property1 = 0;  ///< The five properties mean what the monster's class says.
    float property2 = 0;
    float property3 = 0;
    float property4 = 0;
    float property5 = 0;
    GVEMonsterType monsterType{};
    float sliderHigh = 0;     ///< Height of its health bar.
    float accuracyRatio = 0;  ///< Factor on a defender's chance to hit it.

    void Describe(Fields& fields) override;
};

/// A boss skill, chosen while the boss's share of health is above `property1` and at most `property2`.
struct MagickaMonsterSkillData : SqlData {
    int element = 0;
    float property1 = 0;
    float property2 = 0;
    float property3 = 0;  ///< From here on they mean what the skill says.
    float property4 = 0;
    float property5 = 0;
    float property6 = 0;
    float property7 = 0;
    float property8 = 0;

    void Describe(Fields& fields) override;
};

/// A period of soul mileposts.
struct MagickaMilepostTimeData : SqlData {
    DateTime starTime;
    DateTime endTime;  ///< Exclusive.
    int cycle = 0;     ///< Days until the mileposts start over.
    int reward = 0;    ///< The set of MagickaMilepostRewardData that it pays.

    void Describe(Fields& fields) override;
};

/// A soul milepost. Those of a set ascend and have consecutive ids.
struct MagickaMilepostRewardData : SqlData {
    int type = 0;  ///< Its set.
    int num = 0;
    std::string reward1;  ///< "diamond", "pvpGold" or "gold".
    std::string reward2;
    int num1 = 0;
    int num2 = 0;
    int condition = 0;      ///< Souls from which it is reached.
    int nextCondition = 0;  ///< Souls at which the next one is.

    void Describe(Fields& fields) override;
};

/// A reward bracket of the GVE leaderboard.
struct MagickaRankRewardData : SqlData, BracketRewards {
    std::string rank;  ///< A place, or "from_to".
    int rankType = 0;  ///< 1 one place, 2 a range of places, 3 a band of percentiles.
    int type = 0;      ///< Its set.
    std::string name;  ///< Text key.

    void Describe(Fields& fields) override;
};

/// The reward sets of a run of GVE seasons.
struct MagickaRankTimeData : SqlData {
    int starSeason = 0;
    int endSeason = 0;   ///< Inclusive.
    std::string reward;  ///< Sets joined by "_", taken in turn.
    int cycle = 0;

    void Describe(Fields& fields) override;
};

}  // namespace game
