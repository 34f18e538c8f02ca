/*
 * Guards the life of a skill and hands each permitted step to the subclass through a protected
 * hook. Init binds the record and clears the state, Active starts at level 1, LevelUp climbs
 * towards MaxLevel, and Dispose lets the record go. Pause, resume and the battle notices reach
 * only an active skill. Parent and children are held weakly, so one that has gone is passed over.
 */
#include "game/skills/rogue/BaseSkill.h"

#include "game/core/GameDebug.h"
#include "game/skills/affix/core/AffixBasics.h"

namespace game {

using AffixSystem::Core::ArgumentError;
using AffixSystem::Core::InvalidOperationError;

void BaseSkill::Init(const Ref<Object>& configData) {
    if (!configData) throw ArgumentError("configData: the skill's record is missing");
    const Ref<SkillConfigData> record = configData.As<SkillConfigData>();
    if (!record) throw ArgumentError("configData: the record is of the wrong kind");
    ConfigData = record;
    SkillId = record->skillId;
    SkillName = record->skillName;
    SkillDescription = record->skillDescription;
    SkillType = record->skillType;
    MaxLevel = record->maxLevel;
    IconPath = record->iconPath;
    // The family links are cleared here as well, so a parent or child has to be attached after
    // Init.
    ParentSkill = nullptr;
    CurrentLevel = 0;
    IsActive = false;
    ChildSkills = {};
    OnInit(configData);
}

void BaseSkill::Active() {
    // A repeated call neither resets the level nor runs OnActive again.
    if (IsActive) return;
    IsActive = true;
    CurrentLevel = 1;
    OnActive();
}

void BaseSkill::LevelUp() {
    if (!IsActive) throw InvalidOperationError("the skill is not active and cannot level up");
    if (CurrentLevel >= MaxLevel) throw InvalidOperationError("the skill is at its highest level already");
    CurrentLevel = Min(CurrentLevel + 1, MaxLevel);
    OnLevelUp();
}

void BaseSkill::OnGamePause() {
    if (IsActive) OnPause();
}
void BaseSkill::OnGameResume() {
    if (IsActive) OnResume();
}
void BaseSkill::OnBattleEnd() {
    if (IsActive) OnEnd();
}
void BaseSkill::OnBattleRestart() {
    if (IsActive) OnRestart();
}
void BaseSkill::OnBattleExit() {
    if (IsActive) OnExit();
}

void BaseSkill::Dispose() {
    // The hook runs first, while the record and level can still be read. It also runs for a skill
    // that was never active, so a subclass must cope with having nothing to undo.
    OnDispose();
    ConfigData = nullptr;
    IsActive = false;
    CurrentLevel = 0;
}

bool BaseSkill::IsRemoveAll() const {
    const Ref<CappedConfigData> capped = ConfigAs<CappedConfigData>();
    if (!capped) return false;
    // With a cap of 5, this skill at level 1 and two children at level 2 make 5, and the family is
    // complete.
    int total = CurrentLevel;
    for (const Weak<BaseSkill>& child : ChildSkills) {
        if (const Ref<BaseSkill> alive = child.Lock()) total += alive->CurrentLevel;
    }
    return total >= capped->maxTotalLevel;
}

void BaseSkill::NotifyParentSkillActivated(const Ref<BaseSkill>& child) {
    if (const Ref<BaseSkill> parent = ParentSkill.Lock()) parent->OnChildSkillActivated(child);
}

void BaseSkill::NotifyParentSkillLevelUp(const Ref<BaseSkill>& child, int newLevel) {
    if (const Ref<BaseSkill> parent = ParentSkill.Lock()) parent->OnChildSkillLevelUp(child, newLevel);
}

void BaseSkill::Reset() {
    ParentSkill = nullptr;
    CurrentLevel = 0;
    IsActive = false;
    ChildSkills.Clear();
}

void BaseSkill::Log(std::string_view what) const { GameDebug::Log("Roguelike skill [{}]: {}", SkillName, what); }

}  // namespace game
