/*
 * Turns a skill record into a new skill object in two steps: the record's skill type picks a
 * helper, and the helper's switch on the sub-type picks a class name. The object is then created
 * through the class registry by that name, so this code needs no skill's header. The factory keeps
 * no state, and a null record or a value without a case ends as a null skill, which callers must
 * expect.
 */
#include "game/skills/rogue/SkillFactory.h"

namespace game {
namespace {

/// The skills register under their class names beside their definitions.
Ref<BaseSkill> Make(std::string_view className) { return Classes::Create<BaseSkill>(className); }

}  // namespace

// For example, a record of type SpecialArrow whose arrowType is Ricochet_IncreaseCount goes
// through CreateSpecialArrowSkill and comes back as a RicochetCountIncreaseSkill.
Ref<BaseSkill> SkillFactory::CreateSkill(const Ref<SkillConfigData>& configData) const {
    if (!configData) return nullptr;
    switch (configData->skillType) {
        case SkillType::AttributeEnhancement:
            // The record is cast to the class that belongs to its type. Each helper tests its
            // argument again, so a cast that yields null ends in a null skill rather than a null
            // access.
            return CreateAttributeEnhancementSkill(configData.As<AttributeEnhancementConfigData>());
        case SkillType::SpecialArrow: return CreateSpecialArrowSkill(configData.As<SpecialArrowConfigData>());
        case SkillType::Summon: return CreateSummonSkill(configData.As<SummonConfigData>());
        case SkillType::Trigger: return CreateTriggerSkill(configData.As<TriggerConfigData>());
    }
    // Reached when the type holds a value outside the cases. With no default label, a compiler
    // that checks switches over enums can point out an enumerator that was added without a case.
    return nullptr;
}

Ref<BaseSkill> SkillFactory::CreateAttributeEnhancementSkill(const Ref<AttributeEnhancementConfigData>& record) const {
    if (!record) return nullptr;
    switch (record->enhancementType) {
        // The class is found by its name at run time. The string must match the registered name to
        // the letter, and renaming a skill class means changing it here as well, which the
        // compiler cannot check.
        case AttributeEnhancementType::ReloadSpeedReduction: return Make("ReloadSpeedReductionSkill");
        case AttributeEnhancementType::LoadingSpeedReduction: return Make("LoadingSpeedReductionSkill");
        case AttributeEnhancementType::SkillCDReduction: return Make("SkillCDReductionConfigSkill");
        // A known kind that has no skill: the caller gets null, just as for an unknown value.
        case AttributeEnhancementType::MagazineCapacityIncrease: return nullptr;
    }
    return nullptr;
}

Ref<BaseSkill> SkillFactory::CreateSpecialArrowSkill(const Ref<SpecialArrowConfigData>& record) const {
    if (!record) return nullptr;
    using enum SpecialArrowType;
    switch (record->arrowType) {
        case Ricochet: return Make("RicochetSkill");
        case Pierce: return Make("PierceSkill");
        case Erosion: return Make("ErosionSkill");
        case TrackingArrow: return Make("TrackingArrowSkill");
        // From here on the kinds are upgrades of the four arrows above. Each is a skill of its
        // own, and nothing here checks that the player already holds the arrow it improves.
        case Ricochet_IncreaseCount: return Make("RicochetCountIncreaseSkill");
        case Ricochet_ExtraOnKill: return Make("RicochetOnKillExtraSkill");
        case Pierce_IncreaseCount: return Make("PierceCountIncreaseSkill");
        case Pierce_IncreaseDamage: return Make("PierceDamageSkill");
        case Erosion_AddRange: return Make("ErosionAddRangeSkill");
        case Erosion_AddPercent: return Make("ErosionAddPercentSkill");
        case TrackingArrow_IncreaseCount: return Make("TrackingArrowCountIncreaseSkill");
        case TrackingArrow_IncreaseDamage: return Make("TrackingArrowDamageIncreaseSkill");
    }
    return nullptr;
}

// The same pattern for summons: DroneSupport, Molotov and SelfDestructRobot are the base skills,
// and the longer names are their upgrades.
Ref<BaseSkill> SkillFactory::CreateSummonSkill(const Ref<SummonConfigData>& record) const {
    if (!record) return nullptr;
    using enum SummonType;
    switch (record->summonType) {
        case DroneSupport: return Make("DroneSupportSkill");
        case Drone_ReduceAttackInterval: return Make("DroneAttackIntervalReductionSkill");
        case Drone_IncreaseCritRate: return Make("DroneCritRateIncreaseSkill");
        case Molotov: return Make("MolotovSkill");
        case Molotov_ReduceTriggerInterval: return Make("MolotovTriggerIntervalReductionSkill");
        case Molotov_IncreaseDamage: return Make("MolotovDamageIncreaseSkill");
        case SelfDestructRobot: return Make("SelfDestructRobotSkill");
        case SelfDestructRobot_ReduceInterval: return Make("SelfDestructRobotIntervalReductionSkill");
        case SelfDestructRobot_IncreaseRange: return Make("SelfDestructRobotRangeIncreaseSkill");
    }
    return nullptr;
}

// VulnerabilityMark and CriticalStrike are the base skills here, and the remaining kinds improve
// one or the other.
Ref<BaseSkill> SkillFactory::CreateTriggerSkill(const Ref<TriggerConfigData>& record) const {
    if (!record) return nullptr;
    using enum TriggerType;
    switch (record->triggerType) {
        case VulnerabilityMark: return Make("VulnerabilityMarkSkill");
        case CriticalStrike: return Make("CriticalStrikeSkill");
        case VulnerabilityMark_ReduceInterval: return Make("VulnerabilityMarkIntervalReductionSkill");
        case VulnerabilityMark_IncreaseDamage: return Make("VulnerabilityMarkDamageIncreaseSkill");
        case CriticalStrike_IncreaseRate: return Make("CriticalStrikeRateIncreaseSkill");
    }
    return nullptr;
}

}  // namespace game
