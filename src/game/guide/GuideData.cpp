/*
 * Names the members of the three tutorial records, so that reading a content file reaches them: a
 * GuideData holds its entries, and an entry may hold a config.
 */
#include "game/guide/GuideData.h"

#include "engine/base/Records.h"
#include "game/ui/framework/WinName.h"

namespace game {

REGISTER_RECORD(GuideData);

void GuideConfigData::Describe(Fields& fields) {
    // weaponID and WeaponID are two members that differ only in case, so both have to stay listed.
    FIELDS(ui, winName, label, str1, str2, go, direction, uiclickType, isTopMain, hierarchyPath, needArrow, WeakGuide,
           GASetpName, EndGuide, fbkey, pushGiftId, isUpWeaponPart, audioNmae, waitingTime, tranparent, skillName,
           weaponID, level, plotId, levelID, more, guideID, missionID, modeType, contrast, energy, partName, type,
           PlayerGovernStateMode, WeaponID, ChapterID, num, isLonger);
}

void GuideEntryData::Describe(Fields& fields) {
    // This weaponID is separate from the one inside config.
    FIELDS(NodeState, guideTriggerType, describe, Tranparent, config, weaponID, nextLevel, prefabName, PlayAnmi, ID,
           isoutgame, Type, pos, needPop, step01Label, step02Label, step03Label, poptext);
}

void GuideData::Describe(Fields& fields) { FIELDS(id, describe, guideNodes, guideTriggers, tutorialEnd, endTrigger); }

}  // namespace game
