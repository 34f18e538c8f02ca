/*
 * Carries the level of a child skill into its parent. Activation resolves ParentSkill to the
 * family's own class and keeps it weakly; then activation and each level-up run ApplyToParent,
 * which calls the child's Push if the parent still lives. Each Push multiplies the level by an
 * amount from the child's record and makes one call on the parent. The parent therefore has to be
 * attached before the child becomes active, and should be active itself: CriticalStrikeSkill and
 * DroneSupportSkill, for example, ignore a push until they hold their record.
 */
#include "game/skills/rogue/ChildSkills.h"

#include "game/core/GameDebug.h"
#include "game/skills/rogue/ArrowSkills.h"
#include "game/skills/rogue/CriticalStrikeSkill.h"
#include "game/skills/rogue/DroneSupportSkill.h"
#include "game/skills/rogue/MolotovSkill.h"
#include "game/skills/rogue/SelfDestructRobotSkill.h"
#include "game/skills/rogue/TrackingArrowSkill.h"
#include "game/skills/rogue/VulnerabilityMarkSkill.h"

namespace game {

// These template bodies stand in a source file, so a child of a new family belongs here too, where
// the compiler can instantiate them.
template <class Parent>
void ChildSkill<Parent>::OnActive() {
    // The parent is looked up only here; a ParentSkill set later does not reach _parent.
    _parent = ParentSkill.Lock().template As<Parent>();
    CacheParent();
    ApplyToParent();
    GameDebug::Log("[{}] active at level {}", SkillName, CurrentLevel);
}

template <class Parent>
void ChildSkill<Parent>::CacheParent() {
    if (!_parent && ChecksParent()) GameDebug::LogError("[{}] finds no parent skill of its family", SkillName);
}

template <class Parent>
void ChildSkill<Parent>::OnLevelUp() {
    // The whole level is pushed again, not the one step gained, so the result depends on whether
    // the parent's operation starts from its base or from its current value.
    ApplyToParent();
    GameDebug::Log("[{}] rises to level {}", SkillName, CurrentLevel);
}

template <class Parent>
void ChildSkill<Parent>::ApplyToParent() {
    if (const Ref<Parent> parent = _parent.Lock()) Push(*parent);
}

namespace {

template <class Record>
Ref<Record> RecordOf(const BaseSkill& skill) {
    return skill.ConfigData ? skill.ConfigData.As<Record>() : nullptr;
}

}  // namespace

// Defines both overrides of one child and registers it. The body sees `parent`, `record` and
// `level`, and is skipped when the record is of another class. `checks` decides whether a missing
// parent is logged.
#define PUSH(Name, Parent, Record, checks, body)            \
    bool Name::ChecksParent() const { return checks; }      \
    void Name::Push(Parent& parent) {                       \
        const Ref<Record> record = RecordOf<Record>(*this); \
        if (!record) return;                                \
        const int level = CurrentLevel;                     \
        body;                                               \
    }                                                       \
    REGISTER_CLASS(Name)

// The two erosion children add to what their parent has now, so their bonus grows with every application.
PUSH(ErosionAddPercentSkill, ErosionSkill, ErosionAddPercentConfig, false,
     parent.AddPercent(static_cast<float>(level) * record->addPercent));
// At 1 per level, level 1 adds 1 and level 2 adds 2 more, leaving the parent 3 above its start.
PUSH(ErosionAddRangeSkill, ErosionSkill, ErosionAddRangeConfig, false,
     parent.AddRange(static_cast<float>(level) * record->addRange));
PUSH(PierceCountIncreaseSkill, PierceSkill, PierceCountConfig, true, parent.AddPierceCount(level * record->addCount));
PUSH(PierceDamageSkill, PierceSkill, PierceDamageConfig, true, parent.AddPierceDamage(level * record->addDamage));
PUSH(RicochetCountIncreaseSkill, RicochetSkill, RicochetBounceCountConfig, true,
     parent.AddRicochetCount(level * record->baseCount));
PUSH(RicochetOnKillExtraSkill, RicochetSkill, RicochetKillBounceConfig, true,
     parent.SetAdditionalRicochetOnKill(level * record->extraBounceOnKill));
PUSH(TrackingArrowCountIncreaseSkill, TrackingArrowSkill, TrackingArrowCountConfig, true,
     parent.AddArrowCount(level * record->countPerLevel));
PUSH(TrackingArrowDamageIncreaseSkill, TrackingArrowSkill, TrackingArrowDamageConfig, true,
     parent.AddDamage(static_cast<float>(level) * record->damagePerLevel));
PUSH(CriticalStrikeRateIncreaseSkill, CriticalStrikeSkill, CriticalStrikeRateConfig, true,
     parent.AddCritRate(static_cast<float>(level) * record->ratePerLevel));
PUSH(VulnerabilityMarkDamageIncreaseSkill, VulnerabilityMarkSkill, VulnerabilityMarkDamageConfig, true,
     parent.AddExtraDamagePercent(static_cast<float>(level) * record->damagePerLevel));
PUSH(VulnerabilityMarkIntervalReductionSkill, VulnerabilityMarkSkill, VulnerabilityMarkIntervalConfig, true,
     parent.ReduceMarkInterval(static_cast<float>(level) * record->reductionPerLevel));
PUSH(SelfDestructRobotIntervalReductionSkill, SelfDestructRobotSkill, SelfDestructRobotIntervalConfig, true,
     parent.ReduceTriggerInterval(static_cast<float>(level) * record->reductionPerLevel));
PUSH(SelfDestructRobotRangeIncreaseSkill, SelfDestructRobotSkill, SelfDestructRobotRangeConfig, true,
     parent.IncreaseExplosionRange(static_cast<float>(level) * record->rangePerLevel));
PUSH(MolotovTriggerIntervalReductionSkill, MolotovSkill, MolotovTriggerIntervalReductionConfig, true,
     parent.ReduceTriggerInterval(static_cast<float>(level * record->reductionPerLevel)));
PUSH(MolotovDamageIncreaseSkill, MolotovSkill, MolotovDamageIncreaseConfig, true,
     parent.IncreaseDamage(static_cast<float>(level) * record->increasePerLevel));
PUSH(DroneAttackIntervalReductionSkill, DroneSupportSkill, DroneAttackIntervalReductionConfig, true,
     parent.ReduceAttackInterval(record->reductionPerLevel* static_cast<float>(level)));
PUSH(DroneCritRateIncreaseSkill, DroneSupportSkill, DroneCritRateIncreaseConfig, true,
     parent.IncreaseCritRate(record->increasePerLevel* static_cast<float>(level)));

#undef PUSH

}  // namespace game
