/*
 * Holds the tuning data of the roguelike skills as a tree of asset records: common fields at the
 * root class, one class per family below it, and a small class per skill with its own numbers. The
 * values written here are defaults that stand until a record supplies others. Each class passes
 * its fields on through Describe, which calls its base first, and parents point to child records
 * through subSkills. The threshold row at the end is a plain value, not an asset.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "game/Prelude.h"

namespace game {

// Names the four families. Each has its own sub-kind enum below and its own record class derived
// from SkillConfigData.
ENUM(SkillType, AttributeEnhancement, SpecialArrow, Summon, Trigger);
ENUM(AttributeEnhancementType, ReloadSpeedReduction, LoadingSpeedReduction, MagazineCapacityIncrease, SkillCDReduction);
// Main skills have the low numbers and their upgrades start at 10, each unnumbered name being one
// more than the name before it: Pierce is 2, Ricochet_ExtraOnKill 11, TrackingArrow_IncreaseDamage
// 17. A name put in the middle shifts those after it. Zero has no name here.
ENUM(SpecialArrowType, Ricochet = 1, Pierce, Erosion, TrackingArrow, Ricochet_IncreaseCount = 10, Ricochet_ExtraOnKill,
     Pierce_IncreaseCount, Pierce_IncreaseDamage, Erosion_AddRange, Erosion_AddPercent, TrackingArrow_IncreaseCount,
     TrackingArrow_IncreaseDamage);
// Numbered in blocks of ten, a main skill followed by its upgrades: the drone has 0, 10 and 11,
// the molotov 20 to 22, the robot 30 to 32. A new upgrade at the end of a block leaves the other
// blocks unchanged.
ENUM(SummonType, DroneSupport, Drone_ReduceAttackInterval = 10, Drone_IncreaseCritRate, Molotov = 20,
     Molotov_ReduceTriggerInterval, Molotov_IncreaseDamage, SelfDestructRobot = 30, SelfDestructRobot_ReduceInterval,
     SelfDestructRobot_IncreaseRange);
// The mark's upgrades are 10 and 11 and the critical strike's is 20, while the two main skills are
// 0 and 1.
ENUM(TriggerType, VulnerabilityMark, CriticalStrike, VulnerabilityMark_ReduceInterval = 10,
     VulnerabilityMark_IncreaseDamage, CriticalStrike_IncreaseRate = 20);

/// The record of one roguelike skill, an asset under "RougellikeSkill/Configs". Its kind and sub-kind choose the
/// skill's class; its children enter the run's offers once it has been chosen. A template that a skill puts into the
/// world is named by its prefab path.
class SkillConfigData : public Asset {
public:
    int skillId = 0;
    std::string skillName;
    std::string skillDescription;
    // The default holds for the derived families too, so a summon, arrow or trigger record has to
    // state its own kind.
    SkillType skillType = SkillType::AttributeEnhancement;
    // Holds the sprite itself, not a path to it.
    Ref<Sprite> iconPath;
    /// In the offers from the start of a run; a child enters them only when its parent is chosen.
    bool isDefaultIn = false;
    int maxLevel = 1;
    // The children are full records with children of their own, so skills can form a tree deeper
    // than two levels.
    List<Ref<SkillConfigData>> subSkills;

    int SkillId() const { return skillId; }
    const std::string& SkillName() const { return skillName; }
    const std::string& SkillDescription() const { return skillDescription; }
    // The return type is qualified because inside this class the plain name means this method.
    game::SkillType SkillType() const { return skillType; }
    const Ref<Sprite>& IconPath() const { return iconPath; }
    int MaxLevel() const { return maxLevel; }
    const List<Ref<SkillConfigData>>& SubSkills() const { return subSkills; }
    bool IsDefaultIn() const { return isDefaultIn; }

    void Describe(Fields& fields) override;
};

class AttributeEnhancementConfigData : public SkillConfigData {
public:
    // Also the default in the loading speed and cooldown records below, which do not set their
    // own; the record must name its kind.
    AttributeEnhancementType enhancementType = AttributeEnhancementType::ReloadSpeedReduction;
    float valuePerLevel = 0.1f;

    AttributeEnhancementType EnhancementType() const { return enhancementType; }
    float ValuePerLevel() const { return valuePerLevel; }
    void Describe(Fields& fields) override;
};

/// A family with a combined level cap: the main skill's level and its children's together.
class CappedConfigData : public SkillConfigData {
public:
    // With a cap of 10, a main skill at level 4 and two children at level 3 each have used it up.
    // This is separate from maxLevel, which belongs to a single record.
    int maxTotalLevel = 10;
};

class SpecialArrowConfigData : public CappedConfigData {
public:
    // Every arrow record starts as Ricochet, whatever its class, until its data says otherwise.
    SpecialArrowType arrowType = SpecialArrowType::Ricochet;
    SpecialArrowType ArrowType() const { return arrowType; }
    void Describe(Fields& fields) override;
};

class SummonConfigData : public CappedConfigData {
public:
    // Qualified because SummonType is also the name of a method in this class; the trigger family
    // does the same.
    game::SummonType summonType = game::SummonType::DroneSupport;
    game::SummonType SummonType() const { return summonType; }
    void Describe(Fields& fields) override;
};

class TriggerConfigData : public CappedConfigData {
public:
    game::TriggerType triggerType = game::TriggerType::VulnerabilityMark;
    game::TriggerType TriggerType() const { return triggerType; }
    void Describe(Fields& fields) override;
};

// The three classes add nothing to their base, but being distinct types they can be told apart by
// class as well as by enhancementType.
class ReloadSpeedReductionConfig : public AttributeEnhancementConfigData {};
class LoadingSpeedReductionConfig : public AttributeEnhancementConfigData {};
class SkillCDReductionConfig : public AttributeEnhancementConfigData {};

// Declares a record class from its member declarations, each ending in its own semicolon; the
// semicolon after the macro closes the class. The members are taken as variable arguments, so a
// comma within them would not break the call. Describe is only declared, and its body comes from
// DESCRIBE in the source file.
#define ROGUE_CONFIG(Name, Base, ...)           \
    class Name : public Base {                  \
    public:                                     \
        __VA_ARGS__                             \
        void Describe(Fields& fields) override; \
    }

ROGUE_CONFIG(RicochetConfig, SpecialArrowConfigData, int count = 1; float damage = 1; float speed = 0.2f;
             float range = 5; std::string prefab;);
ROGUE_CONFIG(RicochetBounceCountConfig, SpecialArrowConfigData, int baseCount = 1;);
ROGUE_CONFIG(
    RicochetKillBounceConfig, SpecialArrowConfigData, int extraBounceOnKill = 1;
    int ExtraBounceOnKill() const { return extraBounceOnKill; });
ROGUE_CONFIG(PierceConfig, SpecialArrowConfigData, int count = 1; float damage = 1; float speed = 1;
             std::string prefab;);
ROGUE_CONFIG(PierceCountConfig, SpecialArrowConfigData, int addCount = 1;);
ROGUE_CONFIG(PierceDamageConfig, SpecialArrowConfigData, int addDamage = 1;);
ROGUE_CONFIG(ErosionConfig, SpecialArrowConfigData, float range = 1; float percent = 0.5f; float duration = 0;);
ROGUE_CONFIG(ErosionAddRangeConfig, SpecialArrowConfigData, float addRange = 1;);
ROGUE_CONFIG(ErosionAddPercentConfig, SpecialArrowConfigData, float addPercent = 0.5f;);
ROGUE_CONFIG(TrackingArrowConfig, SpecialArrowConfigData, std::string prefab; float speed = 15; float damage = 10;
             float searchRange = 8; int arrowCount = 1; float spawnOffsetDistance = 0.5f; float straightFlyDistance = 3;
             float triggerInterval = 0;);
ROGUE_CONFIG(TrackingArrowCountConfig, SpecialArrowConfigData, int countPerLevel = 1;);
ROGUE_CONFIG(TrackingArrowDamageConfig, SpecialArrowConfigData, float damagePerLevel = 5;);
ROGUE_CONFIG(DroneSupportConfig, SummonConfigData, std::string dronePrefab; float attackRange = 5;
             float baseDamage = 10; float criticalDamage = 1.5f; float criticalChance = 0.1f; float attackInterval = 1;
             float moveSpeed = 5; float duration = -1;);
ROGUE_CONFIG(DroneAttackIntervalReductionConfig, SummonConfigData, float reductionPerLevel = 0.1f;);
ROGUE_CONFIG(DroneCritRateIncreaseConfig, SummonConfigData, float increasePerLevel = 0.05f;);
ROGUE_CONFIG(MolotovConfig, SummonConfigData, std::string molotovPrefab; std::string fireFieldPrefab;
             float triggerInterval = 5; float throwSpeed = 10; float minTriggerDistance = 10; float duration = 5;
             float damageRange = 3; float attackInterval = 1; float baseDamage = 10;);
// A whole number, so a level can only take off full units, whereas the robot's reduction below may
// be a fraction.
ROGUE_CONFIG(MolotovTriggerIntervalReductionConfig, SummonConfigData, int reductionPerLevel = 1;);
ROGUE_CONFIG(MolotovDamageIncreaseConfig, SummonConfigData, float increasePerLevel = 5;);
// With these defaults a target at the greatest distance of 15 is reached in about 2.7 seconds,
// since (15 - 1.5) / 5 = 2.7 on a straight way, well within the interval of 8. The density radius
// of 6 is twice the blast's range, so a robot may choose a group wider than its blast can hold.
ROGUE_CONFIG(SelfDestructRobotConfig, SummonConfigData, std::string robotPrefab; std::string effectPrefab;
             float triggerInterval = 8; float moveSpeed = 5; float imprisonDuration = 3; float explosionRange = 3;
             float minTriggerDistance = 15; float densitySearchRadius = 6;);
// The skill never goes below an interval of 1, so against the default of 8 a total reduction
// beyond 7 changes nothing.
ROGUE_CONFIG(SelfDestructRobotIntervalConfig, SummonConfigData, float reductionPerLevel = 1;);
ROGUE_CONFIG(SelfDestructRobotRangeConfig, SummonConfigData, float rangePerLevel = 0.5f;);
ROGUE_CONFIG(CriticalStrikeConfig, TriggerConfigData, float critRateIncrease = 0.1f; float critDamageIncrease = 0.5f;);
ROGUE_CONFIG(CriticalStrikeRateConfig, TriggerConfigData, float ratePerLevel = 0.05f;);
ROGUE_CONFIG(VulnerabilityMarkConfig, TriggerConfigData, float markDuration = 5; float extraDamage = 0.2f;
             float markInterval = 3;);
ROGUE_CONFIG(VulnerabilityMarkDamageConfig, TriggerConfigData, float damagePerLevel = 0.1f;);
ROGUE_CONFIG(VulnerabilityMarkIntervalConfig, TriggerConfigData, float reductionPerLevel = 0.5f;);

#undef ROGUE_CONFIG

/// One row of the run's threshold table: at run level `level`, `value` points make the next offer.
struct LevelConfig {
    int level = 0;
    int value = 0;
    // Not an override: rows are held by value in the manager's list and share no base with the
    // records.
    void Describe(Fields& fields) { FIELDS(level, value); }
};

}  // namespace game
