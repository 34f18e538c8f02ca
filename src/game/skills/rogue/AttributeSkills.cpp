#include "game/skills/rogue/AttributeSkills.h"

#include "game/core/GameDebug.h"
#include "game/player/stats/PVPBattleRoleInfo.h"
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

void ForEachEquipped(const std::function<void(SkillBehavior&)>& act) {
    for (const Ref<SkillBehavior>& behavior : SkillManager::Instance().equippedallSkillBehavior.Values()) {
        if (behavior) act(*behavior);
    }
}

}  // namespace

float ReloadSpeedReductionSkill::GetConfigValuePerLevel() const { return PerLevel(*this, ConfigData); }

void ReloadSpeedReductionSkill::Apply() {
    _totalReduction = GetConfigValuePerLevel() * static_cast<float>(CurrentLevel);
    PVPBattleRoleInfo::reloadTimeFac = _totalReduction;
    GameDebug::Log("[{}] level {}: reload {}% shorter", SkillName, CurrentLevel, _totalReduction * 100);
}

void ReloadSpeedReductionSkill::OnRestart() { PVPBattleRoleInfo::reloadTimeFac = kOff; }

void ReloadSpeedReductionSkill::OnDispose() {
    PVPBattleRoleInfo::reloadTimeFac = kOff;
    GameDebug::Log("[{}] disposed", SkillName);
}

float LoadingSpeedReductionSkill::GetConfigValuePerLevel() const { return PerLevel(*this, ConfigData); }

void LoadingSpeedReductionSkill::Apply() {
    _totalReduction = GetConfigValuePerLevel() * static_cast<float>(CurrentLevel);
    PVPBattleRoleInfo::shotIntervalFac = _totalReduction;
    GameDebug::Log("[{}] level {}: shots {}% closer", SkillName, CurrentLevel, _totalReduction * 100);
}

void LoadingSpeedReductionSkill::OnRestart() { PVPBattleRoleInfo::shotIntervalFac = kOff; }

void LoadingSpeedReductionSkill::OnDispose() {
    PVPBattleRoleInfo::shotIntervalFac = kOff;
    GameDebug::Log("[{}] disposed", SkillName);
}

void SkillCDReductionConfigSkill::OnActive() {
    const auto record = ConfigAs<AttributeEnhancementConfigData>();
    percent = record ? record->valuePerLevel : 0;
    ApplyEffect();
    GameDebug::Log("[{}] level {}: cool-downs {} shorter", SkillName, CurrentLevel, percent);
}

void SkillCDReductionConfigSkill::OnLevelUp() {
    const auto record = ConfigAs<AttributeEnhancementConfigData>();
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
