/*
 * Defines the vocabulary of tutorial files: the kinds of step and start condition, and one
 * parameter record for each kind that takes parameters. A record begins with its defaults, and its
 * Describe lists the fields that can be loaded. MapConfig walks that list and overwrites just the
 * fields present in the JSON. The records hold plain data, which the tutorial steps, the triggers
 * and the guide screen then read.
 */
#pragma once

#include "game/Prelude.h"
#include "game/guide/GuideAuthoring.h"

namespace game {

// Declared without enumerators to keep their headers out of this one. The underlying type must
// stay int to agree with the full definitions. A field of such a type can start here as {}, its
// zero value, but a default that names an enumerator has to be set in a constructor in the source
// file.
enum class WinName : int;
enum class ModeType : int;
enum class WeaponPartName : int;
enum class PlayerGovernState : int;
enum class AudioName : int;
enum class SkillName : int;

/// The kinds of tutorial step; the tutorial files name them.
ENUM(GuideNodeState, OpenMask, CloseMask, UIClickButton, PopWindow, NewbieStartBtn, NewbieNextLevel, NewbieOpenShop,
     NewbieSight, NewbieFire, ClearSkillCD, EquipWeapon, Waiting, HideUIElement, FreezeTime, UnfreezeTime, BuyWeapon,
     SelectChapter, HighLight, GUideNodeBuy, WaitAniClose, GoSelectUI, GuideNodeGVEDifMove, GuideNodeUpWeaponPart,
     GuideNodeWaitPlotPopEnd, GuideNodeUseSkill, GuideDominance, ContinueKillBlacklist);

/// The kinds of start condition.
ENUM(GuideTriggerType, StartGame, BattleStart, BattleWin, BattleLose, LevelUp, Animation, OpenUI, TutorialEnd,
     PowerEnough, MaxPowerUnenough, NewbieStart, ExecuteLevelID, EPChange, WeaponLevel, SelectModel, TutorialStart,
     BattleExit, GrovenStart, GuideTriggerWeaponPartCheck, GuideTriggerWeaponWin, SelectChapter, GVEPlayNum, ChapterNum,
     MissionUnLock);

/// The side of a control on which the pointing arrow stands.
ENUM(GuideDirection, Top, Left, Down, Right);
/// Whether a control is lifted above the mask or shown through a hole in it.
ENUM(GuideUIClickType, MoveUI, PopulateMask);
// Counts from 1, so down is 2 and zero is neither. OpenPopWin tests only for down and puts every
// other value at the upper place.
ENUM(PopTrans, up = 1, down);
/// The one key that stays usable while a step runs.
ENUM(AndroidKeyCode, NONE, E, R, ESCAPE, Q, SPACE);
ENUM(GuideContrast, GreateOrEqual, Less);

/// Fills a step's or condition's parameters from the members of `json` that name its fields; the others keep their
/// defaults.
void MapConfig(const Type& type, void* record, const Json& json);
// The untyped overload relies on the type describing the record behind the pointer. This form
// derives both from the same argument, so they cannot disagree.
template <class Record>
void MapConfig(Record& record, const Json& json) {
    MapConfig(TypeOf<Record>(), &record, json);
}

// What a step of each kind is told by its tutorial file.

struct UIClickNodeConfig {
    WinName ui{};
    std::string go;
    GuideDirection direction = GuideDirection::Top;
    GuideUIClickType uiclickType = GuideUIClickType::MoveUI;
    // The Chinese default asks the writer to enter the teaching text. SetArrowTrans passes it on
    // as the label's key if the file gives no other.
    std::string label = "输入教学文本";
    // True searches the top menu alone. False searches the ordinary windows first and then the top
    // windows.
    bool isTopMain = false;
    // Relative to the parent of the layer being searched, not to the root of the scene.
    std::string hierarchyPath;
    // With MoveUI, false hides the arrow, label and hand while the control is still lifted into
    // view.
    bool needArrow = true;
    bool WeakGuide = false;
    // Sent to GA when the step is shown. The spelling is also the JSON member name, so renaming
    // the field would cut it off from existing files.
    std::string GASetpName;
    bool EndGuide = false;
    AndroidKeyCode fbkey = AndroidKeyCode::NONE;
    /// For editors of tutorial files.
    GuideElementPath authoring;

    void Describe(Fields& fields);
    // The helper gets this record's own fields on each call, so the window, the object and its
    // path stay together in one place.
    void OnWinChange() { authoring.OnWinChange(ui, isTopMain, go, hierarchyPath); }
    void LoadPrefas(const Ref<Entity>& root) { authoring.LoadPrefas(root, ui, isTopMain, go, hierarchyPath); }
    void GetAllChild(const Ref<Entity>& element) { authoring.GetAllChild(element); }
    void OnGOChange() { authoring.OnGOChange(ui, isTopMain, go, hierarchyPath); }
    void RefreshPath(const Ref<Entity>& element) { authoring.RefreshPath(element, ui, isTopMain, hierarchyPath); }
};

struct DialogNodeConfig {
    std::string str1;
    std::string str2;
    // Zero opens the text dialog with str1 as title and str2 as body. Any other value shows the
    // gift tips instead, and OpenDialog sends two particular IDs on to a gift window.
    int pushGiftId = 0;
    std::string GASetpName;
    AndroidKeyCode fbkey = AndroidKeyCode::NONE;
    // True keeps the dialog root hidden, even though OpenDialog has prepared its contents.
    bool isUpWeaponPart = false;
    // Has no initializer because the enumerators are unknown here; the constructor sets it.
    AudioName audioNmae;

    DialogNodeConfig();
    void Describe(Fields& fields);
};

struct WaitingNodeConfig {
    double waitingTime = 1;
    bool tranparent = false;

    void Describe(Fields& fields) { FIELDS(waitingTime, tranparent); }
};

struct HideUIElementNodeConfig {
    WinName ui{};
    std::string go;
    std::string hierarchyPath;
    /// For editors of tutorial files.
    GuideElementPath authoring;

    void Describe(Fields& fields);
    // Passes false for the top menu choice, which this record does not offer: its path always
    // refers to a window.
    void OnWinChange() { authoring.OnWinChange(ui, false, go, hierarchyPath); }
    void LoadPrefas(const Ref<Entity>& root) { authoring.LoadPrefas(root, ui, false, go, hierarchyPath); }
    void GetAllChild(const Ref<Entity>& element) { authoring.GetAllChild(element); }
    void OnGOChange() { authoring.OnGOChange(ui, false, go, hierarchyPath); }
    void RefreshPath(const Ref<Entity>& element) { authoring.RefreshPath(element, ui, false, hierarchyPath); }
};

// Needs a constructor because its default is a named skill, and SkillName has no enumerators in
// this header.
struct ClearSkillCDNodeConfig {
    SkillName skillName;

    ClearSkillCDNodeConfig();
    void Describe(Fields& fields);
};

// A file that gives only weaponID keeps level at 6, because MapConfig leaves unnamed fields alone.
struct UpWeaponPartConfig {
    int weaponID = 0;
    int level = 6;

    void Describe(Fields& fields) { FIELDS(weaponID, level); }
};

struct WaitingPlotPopEnd {
    int plotId = 0;

    void Describe(Fields& fields) { FIELDS(plotId); }
};

struct GuideDominanceNodeConfig {
    std::string GASetpName;

    void Describe(Fields& fields) { FIELDS(GASetpName); }
};

struct GuideContinueKillBlacklistConfig {
    std::string GASetpName;
    AudioName audioNmae;

    GuideContinueKillBlacklistConfig();
    void Describe(Fields& fields);
};

// What a start condition of each kind is told.

struct BattleStartTriggerConfig {
    std::string levelID;
    void Describe(Fields& fields) { FIELDS(levelID); }
};
struct BattleWinTriggerConfig {
    std::string levelID;
    bool more = false;
    void Describe(Fields& fields) { FIELDS(levelID, more); }
};
struct BattleLoseTriggerConfig {
    std::string levelID;
    void Describe(Fields& fields) { FIELDS(levelID); }
};
using BattleExitTriggerConfig = BattleLoseTriggerConfig;
struct LevelUpTriggerConfig {
    std::string level;
    void Describe(Fields& fields) { FIELDS(level); }
};
struct OpenUITriggerConfig {
    WinName winName{};
    void Describe(Fields& fields);
};
struct TutorialEndTriggerGonfige {
    std::string guideID;
    void Describe(Fields& fields) { FIELDS(guideID); }
};
struct PowerEnoughTriggerConfig {
    int weaponID = 0;
    int missionID = 0;
    ModeType modeType{};
    // A file without this member gets the greater-or-equal comparison.
    GuideContrast contrast = GuideContrast::GreateOrEqual;
    void Describe(Fields& fields);
};
struct ExecuteLevelIDTriggerConfig {
    std::string levelID;
    void Describe(Fields& fields) { FIELDS(levelID); }
};
struct EPChangeTriggerConfig {
    int energy = 0;
    void Describe(Fields& fields) { FIELDS(energy); }
};
struct WeaponLevelTriggerConfig {
    WeaponPartName partName;
    // Text here, while the trigger's handler receives the level as an int.
    std::string level;
    List<std::string> weaponID;
    WeaponLevelTriggerConfig();
    void Describe(Fields& fields);
};
struct SelectModelTriggerConfig {
    ModeType type;
    SelectModelTriggerConfig();
    void Describe(Fields& fields);
};
struct GrovenStartTriggerConfig {
    PlayerGovernState PlayerGovernStateMode{};
    void Describe(Fields& fields);
};
struct WeaponWinTriggerConfig {
    int WeaponID = 0;
    void Describe(Fields& fields) { FIELDS(WeaponID); }
};
struct GuideOpenChapterConfig {
    int ChapterID = 0;
    void Describe(Fields& fields) { FIELDS(ChapterID); }
};
struct GVEPlayNumTriggerConfig {
    int num = 0;
    // Read from the file beside num; when absent it stays false.
    bool isLonger = false;
    void Describe(Fields& fields) { FIELDS(num, isLonger); }
};
struct ChapterNumTriggerConfig {
    int levelID = 0;
    void Describe(Fields& fields) { FIELDS(levelID); }
};
struct MissionUnLockConfig {
    std::string levelID;
    bool more = false;
    void Describe(Fields& fields) { FIELDS(levelID, more); }
};

}  // namespace game
