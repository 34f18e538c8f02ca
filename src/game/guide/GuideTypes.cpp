/*
 * Names the fields that a tutorial file may set on the larger configuration records, and gives
 * their enum fields starting values. The header only declares those enums, so code that needs
 * their enumerators or full definitions is kept here. MapConfig matches JSON members to these
 * names, which makes each name in a FIELDS list part of the file format.
 */
#include "game/guide/GuideTypes.h"

#include "game/data/enums/CampaignEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/fx/audio/AudioName.h"
#include "game/ui/framework/WinName.h"

namespace game {

void UIClickNodeConfig::Describe(Fields& fields) {
    // The authoring member is left out on purpose of this list, so a tutorial file cannot set it.
    FIELDS(ui, go, direction, uiclickType, label, isTopMain, hierarchyPath, needArrow, WeakGuide, GASetpName, EndGuide,
           fbkey);
}

// KongBai is the value that GuideUIController::OpenDialog treats as having no voice, so a dialog
// stays silent unless its file names one.
DialogNodeConfig::DialogNodeConfig() : audioNmae(AudioName::KongBai) {}
void DialogNodeConfig::Describe(Fields& fields) {
    FIELDS(str1, str2, pushGiftId, GASetpName, fbkey, isUpWeaponPart, audioNmae);
}

void HideUIElementNodeConfig::Describe(Fields& fields) { FIELDS(ui, go, hierarchyPath); }

ClearSkillCDNodeConfig::ClearSkillCDNodeConfig() : skillName(SkillName::EagleEye) {}
void ClearSkillCDNodeConfig::Describe(Fields& fields) { FIELDS(skillName); }

GuideContinueKillBlacklistConfig::GuideContinueKillBlacklistConfig() : audioNmae(AudioName::KongBai) {}
void GuideContinueKillBlacklistConfig::Describe(Fields& fields) { FIELDS(GASetpName, audioNmae); }

void OpenUITriggerConfig::Describe(Fields& fields) { FIELDS(winName); }
void PowerEnoughTriggerConfig::Describe(Fields& fields) { FIELDS(weaponID, missionID, modeType, contrast); }

WeaponLevelTriggerConfig::WeaponLevelTriggerConfig() : partName(WeaponPartName::None) {}
void WeaponLevelTriggerConfig::Describe(Fields& fields) { FIELDS(partName, level, weaponID); }

SelectModelTriggerConfig::SelectModelTriggerConfig() : type(ModeType::Main) {}
void SelectModelTriggerConfig::Describe(Fields& fields) { FIELDS(type); }

void GrovenStartTriggerConfig::Describe(Fields& fields) { FIELDS(PlayerGovernStateMode); }

}  // namespace game
