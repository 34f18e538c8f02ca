/*
 * Applies attribute skills by rewriting state that lives outside them: a static weapon-time
 * factor, or the cool-downs of the equipped card behaviors. Each level change works its amount out
 * afresh from the record and CurrentLevel, so the level has to be set before the hook runs, as
 * BaseSkill does. Disposal undoes the outside change, since it would otherwise outlast the skill.
 */
#include "game/skills/rogue/AttributeSkills.h"

#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"

namespace game {
namespace {

/// The factors read 1 as no reduction at all.
constexpr float kOff = 1;

float PerLevel(const BaseSkill& skill, const Ref<SkillConfigData>& record) {
    if (const auto attribute = record.As<AttributeEnhancementConfigData>()) return attribute->valuePerLevel;
    GameDebug::Log("[{}] has no attribute record; its value is 0", skill.SkillName);
    return 0;
}

// Reaches only what is equipped at the moment of the call, so a behavior equipped later is
// untouched until the next application. Empty entries are skipped.
void ForEachEquipped(const std::function<void(SkillBehavior&)>& act) {
    for (const Ref<SkillBehavior>& behavior : SkillManager::Instance().equippedallSkillBehavior.Values()) {
        if (behavior) act(*behavior);
    }
}

}  // namespace

float WeaponTimeReductionSkill::GetConfigValuePerLevel() const { return PerLevel(*this, ConfigData); }

void WeaponTimeReductionSkill::Apply() {
    // The total replaces the last one instead of adding to it: at 0.1 per level, level 3 gives
    // 0.3, not 0.1 + 0.2 + 0.3.
    _totalReduction = GetConfigValuePerLevel() * static_cast<float>(CurrentLevel);
    factor = _totalReduction;
    GameDebug::Log("[{}] level {}: {} {}% {}", SkillName, CurrentLevel, time, _totalReduction * 100, change);
}

void WeaponTimeReductionSkill::OnRestart() { factor = kOff; }

void WeaponTimeReductionSkill::OnDispose() {
    factor = kOff;
    GameDebug::Log("[{}] disposed", SkillName);
}

ReloadSpeedReductionSkill::ReloadSpeedReductionSkill()
    : WeaponTimeReductionSkill(PVPBattleRoleInfo::reloadTimeFac, "reload", "shorter") {}

LoadingSpeedReductionSkill::LoadingSpeedReductionSkill()
    : WeaponTimeReductionSkill(PVPBattleRoleInfo::shotIntervalFac, "shots", "closer") {}

void SkillCDReductionConfigSkill::OnActive() {
    const auto record = ConfigAs<AttributeEnhancementConfigData>();
    percent = record ? record->valuePerLevel : 0;
    ApplyEffect();
    GameDebug::Log("[{}] level {}: cool-downs {} shorter", SkillName, CurrentLevel, percent);
}

void SkillCDReductionConfigSkill::OnLevelUp() {
    const auto record = ConfigAs<AttributeEnhancementConfigData>();
    // A record of another class counts as 0. At 0.05 per level, level 2 passes 0.1 to
    // ReduceSkillCD, the whole share and not just the step up from level 1.
    percent = (record ? record->valuePerLevel : 0) * static_cast<float>(CurrentLevel);
    ApplyEffect();
    GameDebug::Log("[{}] level {}: cool-downs {} shorter", SkillName, CurrentLevel, percent);
}

void SkillCDReductionConfigSkill::ApplyEffect() {
    const float share = percent;
    ForEachEquipped([share](SkillBehavior& behavior) { behavior.ReduceSkillCD(share); });
}

void SkillCDReductionConfigSkill::Undo() {
    ForEachEquipped([](SkillBehavior& behavior) { behavior.UnReduceBaseCD(); });
}

void SkillCDReductionConfigSkill::OnDispose() {
    Undo();
    GameDebug::Log("[{}] disposed", SkillName);
}

REGISTER_CLASS(ReloadSpeedReductionSkill);
REGISTER_CLASS(LoadingSpeedReductionSkill);
REGISTER_CLASS(SkillCDReductionConfigSkill);

}  // namespace game
