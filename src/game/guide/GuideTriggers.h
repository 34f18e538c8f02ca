/*
 * Declares the conditions that can start a tutorial, each a class that takes up its game events in
 * Init and gives them up again in GameGuideSuccess. Most derive from ConfiguredTrigger, whose
 * template argument is the parameter record that a tutorial file fills in. Private handlers
 * receive the event's data, which can then be compared with that record. A class that needs to
 * remember something between events keeps it in its own members, so no state is shared between
 * triggers here.
 */
#pragma once

#include "game/guide/GuideTrigger.h"

namespace game {

// Forward declarations are enough because these types appear here only inside Ref or in handler
// signatures. An inline body that looked into one of them would need its full header.
class WeaponInfo;
class PlayMode;
struct MissionData;
enum class WeaponPartName : int;

// The start conditions, one class per kind. Each `GameGuideSuccess` lets go of exactly what its `Init` listened to.

class GuideTriggerStartGame : public GuideTrigger {
public:
    void Init() override;
    void GameGuideSuccess() override;
    // Fires on the event itself, with no parameters to compare.
    void OnEventGet() override { OnEventTrigger(); }
};

class GuideTriggerBattleStart : public ConfiguredTrigger<BattleStartTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnBattleStart(int levelID);
    // The entries are text while OnBattleStart receives an int, so the two must be brought to one
    // form before they are compared.
    List<std::string> levels;
};

class GuideTriggerBattleWin : public ConfiguredTrigger<BattleWinTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    // Has the same signature as the handler of the losing condition, so isWin is what tells the
    // two outcomes apart.
    void OnBattleResult(bool isWin, int levelID);
    List<std::string> levels;
};

class GuideTriggerBattleLose : public ConfiguredTrigger<BattleLoseTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnBattleResult(bool isWin, int levelID);
};

/// Never fires.
class GuideTriggerLevelUp : public ConfiguredTrigger<LevelUpTriggerConfig> {
public:
    void Init() override {}
    void GameGuideSuccess() override {}
};

class GuideTriggerOpenUI : public ConfiguredTrigger<OpenUITriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnOpen(WinName window, std::string state);
    void OnCloseStart(WinName window);
};

class GuideTriggerTutorialEnd : public ConfiguredTrigger<TutorialEndTriggerGonfige> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnTutorialEnd(int guideID);
    List<std::string> guides;
};

class GuideTriggerPowerEnough : public ConfiguredTrigger<PowerEnoughTriggerConfig> {
public:
    // A Ref, not a Weak, so the trigger shares ownership of the weapon for as long as it holds it.
    Ref<WeaponInfo> currenWeapon;

    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnEquipWeapon(Ref<WeaponInfo> weapon);
    // Takes no arguments, so whatever it judges must already be in the members or the
    // configuration when it is called.
    void Check();
};

class GuideTriggerMaxPowerUnenough : public GuideTrigger {
public:
    Ref<WeaponInfo> currenWeapon;
    Ref<MissionData> nextMission;

    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnEquipWeapon(Ref<WeaponInfo> weapon);
    // The condition depends on a weapon and on a mission, so it follows battle results as well as
    // equipment changes.
    void OnBattleResult(bool isWin, int levelID);
    void Check();
};

/// Fires when the hub has finished opening.
class GuideTriggerNewbieStart : public GuideTrigger {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnGameStart();
    void OnOpen(WinName window, std::string state);
    void OnCloseStart(WinName window);
};

/// Compares the mission that the player chose with its own.
class GuideTriggerExecuteLevelID : public ConfiguredTrigger<ExecuteLevelIDTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnMissionChosen(Ref<PlayMode> mode);
};

class GuideTriggerEPChange : public ConfiguredTrigger<EPChangeTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnEnergyChanged(int energy);
};

class GuideTriggerWeaponLevel : public ConfiguredTrigger<WeaponLevelTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    // The three arguments correspond to the weaponID, partName and level of the configuration,
    // where the level is text and the weapon IDs form a list.
    void OnUpdateWeaponPart(Ref<WeaponInfo> weapon, WeaponPartName part, int level);
};

class GuideTriggerSelectModel : public ConfiguredTrigger<SelectModelTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnSelectMode(Ref<PlayMode> mode);
};

// Its configuration type is an alias of the one for a lost battle, so a field added there appears
// here too.
class GuideTriggerBattleExit : public ConfiguredTrigger<BattleExitTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnBattleExit(int levelID);
};

class GuideTriggerGrovenStart : public ConfiguredTrigger<GrovenStartTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;
    void OnEventGet() override;
};

class GuideTriggerWeaponPartCheck : public GuideTrigger {
public:
    void Init() override;
    void GameGuideSuccess() override;
    void OnEventGet() override;
};

/// Checks once whether the weapon is still to be won.
class GuideTriggerWeaponWin : public ConfiguredTrigger<WeaponWinTriggerConfig> {
public:
    void Init() override;
    // Empty because the check in Init leaves no listener behind to let go of.
    void GameGuideSuccess() override {}
};

class GuideTriggerOpenChapter : public ConfiguredTrigger<GuideOpenChapterConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    void OnSelectChapter(int chapterID);
};

class GuideTriggerGVEPlayNum : public ConfiguredTrigger<GVEPlayNumTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    // The outcome is ignored: a lost game leads to the same check as a won one.
    void OnEndGVEGame(bool isWin) { Check(); }
    void Check();
};

class GuideTriggerChapterNum : public ConfiguredTrigger<ChapterNumTriggerConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;

private:
    bool IsPassed() const;
    void OnBattleResult(bool isWin, int levelID);
    // Starts false and belongs to this instance, so that only a listener that was really added is
    // released.
    bool listens = false;
};

class GuideTriggerMissionUnLock : public ConfiguredTrigger<MissionUnLockConfig> {
public:
    void Init() override;
    void GameGuideSuccess() override;
    void OnEventGet() override;

private:
    bool AnyUnlocked() const;
    List<std::string> missions;
    bool listens = false;
};

}  // namespace game
