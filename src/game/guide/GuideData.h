#pragma once

#include "engine/base/TextKey.h"
#include "game/guide/GuideTypes.h"

namespace game {

// The shape of a tutorial file as content writes it, so that the content compiler checks kinds, windows and text keys.
// The game itself reads the files leniently, key by key (GuideInfoCreator).

/// The parameters of every kind of step and condition; each kind reads those it knows.
struct GuideConfigData {
    std::optional<WinName> ui, winName;
    std::optional<TextKey> label, str1, str2;
    Json go, direction, uiclickType, isTopMain, hierarchyPath, needArrow, WeakGuide, GASetpName, EndGuide, fbkey;
    Json pushGiftId, isUpWeaponPart, audioNmae, waitingTime, tranparent, skillName, weaponID, level, plotId;
    Json levelID, more, guideID, missionID, modeType, contrast, energy, partName, type, PlayerGovernStateMode;
    Json WeaponID, ChapterID, num, isLonger;

    void Describe(Fields& fields);
};

struct GuideEntryData {
    std::optional<GuideNodeState> NodeState;
    std::optional<GuideTriggerType> guideTriggerType;
    std::string describe;
    std::optional<bool> Tranparent;
    std::optional<GuideConfigData> config;
    Json weaponID, nextLevel, prefabName, PlayAnmi, ID, isoutgame, Type, pos, needPop;
    std::optional<TextKey> step01Label, step02Label, step03Label, poptext;

    void Describe(Fields& fields);
};

struct GuideData {
    int id = 0;
    std::string describe;
    List<GuideEntryData> guideNodes;
    List<GuideEntryData> guideTriggers;
    bool tutorialEnd = true;
    std::optional<GuideEntryData> endTrigger;

    void Describe(Fields& fields);
};

}  // namespace game
