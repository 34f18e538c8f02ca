/*
 * Lists, for each kind of skill record, the fields that its Describe hands to the engine, and
 * registers the concrete record classes. Each Describe calls its base first, so a record passes on
 * the common fields, then those of its family, then its own. A field added in the header is passed
 * on only once it is named here as well.
 */
#include "game/skills/rogue/SkillConfigData.h"

namespace game {

void SkillConfigData::Describe(Fields& fields) {
    // FIELDS is given only the members' names and works on the parameter called fields, so that
    // name must stay.
    FIELDS(skillId, skillName, skillDescription, skillType, iconPath, isDefaultIn, maxLevel, subSkills);
}

void AttributeEnhancementConfigData::Describe(Fields& fields) {
    SkillConfigData::Describe(fields);
    FIELDS(enhancementType, valuePerLevel);
}

void SpecialArrowConfigData::Describe(Fields& fields) {
    SkillConfigData::Describe(fields);
    // The level cap is listed here and in the other two capped families, because CappedConfigData,
    // where it is declared, has no Describe of its own.
    FIELDS(arrowType, maxTotalLevel);
}

void SummonConfigData::Describe(Fields& fields) {
    SkillConfigData::Describe(fields);
    FIELDS(summonType, maxTotalLevel);
}

void TriggerConfigData::Describe(Fields& fields) {
    SkillConfigData::Describe(fields);
    FIELDS(triggerType, maxTotalLevel);
}

// Writes the Describe of one record class and registers it. Every class made with ROGUE_CONFIG
// needs a line here, since that macro only declares the override and the program would not link
// without a body. The base named must be the class's real base, or inherited fields would be left
// out.
#define DESCRIBE(Name, Base, ...)         \
    void Name::Describe(Fields& fields) { \
        Base::Describe(fields);           \
        FIELDS(__VA_ARGS__);              \
    }                                     \
    REGISTER_CLASS(Name)

DESCRIBE(RicochetConfig, SpecialArrowConfigData, count, damage, speed, range, prefab);
DESCRIBE(RicochetBounceCountConfig, SpecialArrowConfigData, baseCount);
DESCRIBE(RicochetKillBounceConfig, SpecialArrowConfigData, extraBounceOnKill);
DESCRIBE(PierceConfig, SpecialArrowConfigData, count, damage, speed, prefab);
DESCRIBE(PierceCountConfig, SpecialArrowConfigData, addCount);
DESCRIBE(PierceDamageConfig, SpecialArrowConfigData, addDamage);
DESCRIBE(ErosionConfig, SpecialArrowConfigData, range, percent, duration);
DESCRIBE(ErosionAddRangeConfig, SpecialArrowConfigData, addRange);
DESCRIBE(ErosionAddPercentConfig, SpecialArrowConfigData, addPercent);
DESCRIBE(TrackingArrowConfig, SpecialArrowConfigData, prefab, speed, damage, searchRange, arrowCount,
         spawnOffsetDistance, straightFlyDistance, triggerInterval);
DESCRIBE(TrackingArrowCountConfig, SpecialArrowConfigData, countPerLevel);
DESCRIBE(TrackingArrowDamageConfig, SpecialArrowConfigData, damagePerLevel);
DESCRIBE(DroneSupportConfig, SummonConfigData, dronePrefab, attackRange, baseDamage, criticalDamage, criticalChance,
         attackInterval, moveSpeed, duration);
DESCRIBE(DroneAttackIntervalReductionConfig, SummonConfigData, reductionPerLevel);
DESCRIBE(DroneCritRateIncreaseConfig, SummonConfigData, increasePerLevel);
DESCRIBE(MolotovConfig, SummonConfigData, molotovPrefab, fireFieldPrefab, triggerInterval, throwSpeed,
         minTriggerDistance, duration, damageRange, attackInterval, baseDamage);
DESCRIBE(MolotovTriggerIntervalReductionConfig, SummonConfigData, reductionPerLevel);
DESCRIBE(MolotovDamageIncreaseConfig, SummonConfigData, increasePerLevel);
DESCRIBE(SelfDestructRobotConfig, SummonConfigData, robotPrefab, effectPrefab, triggerInterval, moveSpeed,
         imprisonDuration, explosionRange, minTriggerDistance, densitySearchRadius);
DESCRIBE(SelfDestructRobotIntervalConfig, SummonConfigData, reductionPerLevel);
DESCRIBE(SelfDestructRobotRangeConfig, SummonConfigData, rangePerLevel);
DESCRIBE(CriticalStrikeConfig, TriggerConfigData, critRateIncrease, critDamageIncrease);
DESCRIBE(CriticalStrikeRateConfig, TriggerConfigData, ratePerLevel);
DESCRIBE(VulnerabilityMarkConfig, TriggerConfigData, markDuration, extraDamage, markInterval);
DESCRIBE(VulnerabilityMarkDamageConfig, TriggerConfigData, damagePerLevel);
DESCRIBE(VulnerabilityMarkIntervalConfig, TriggerConfigData, reductionPerLevel);

#undef DESCRIBE

// These add no fields and inherit the Describe of AttributeEnhancementConfigData, so they need
// only registering.
REGISTER_CLASS(ReloadSpeedReductionConfig);
REGISTER_CLASS(LoadingSpeedReductionConfig);
REGISTER_CLASS(SkillCDReductionConfig);

}  // namespace game
