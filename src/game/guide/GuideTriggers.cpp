/*
 * Turns game events into the conditions that start or end tutorials. Init registers for an event,
 * in some kinds after a look at the present state, which may fire at once. The handlers compare
 * the event with the config and call OnEventTrigger, or in many kinds Clear when the condition no
 * longer holds. GameGuideSuccess takes the registrations back and so has to name the same methods
 * as Init. Callbacks must be added before Init, or a fire within it is not heard.
 */
#include "game/guide/GuideTriggers.h"

#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/campaign/modes/StoryModes.h"
#include "game/campaign/select/ChallengePopUI.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/gve/ui/GVEmainUI.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/sdk/GA.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/WinName.h"

namespace game {
namespace {

/// "0" (and, where `noneIsAny`, nothing at all) stands for any level.
bool IsAny(const std::string& levelID) { return levelID == "0"; }

// Compares as text, so an id must be written without leading zeros: "007" does not match 7.
bool IsListed(const List<std::string>& ids, int id) { return ids.Contains(std::to_string(id)); }

Ref<Mission> FindMission(const std::string& id) { return ChapterController::Instance().FindMission(Util::ToInt(id)); }

}  // namespace

void GuideTrigger::OnEventTrigger() {
    // Set before the chain runs, so callbacks already see the condition as met. An earlier fire is
    // not checked, so each call runs the chain again.
    hasTriggered = true;
    if (!onEventTrigger.IsEmpty()) onEventTrigger();
}

// Start of the game

void GuideTriggerStartGame::Init() { Events::Event_GamePlay.Register({this, &GuideTriggerStartGame::OnEventGet}); }
void GuideTriggerStartGame::GameGuideSuccess() {
    Events::Event_GamePlay.Unregister({this, &GuideTriggerStartGame::OnEventGet});
}

void GuideTriggerNewbieStart::Init() {
    Events::Event_GamePlay.Register({this, &GuideTriggerNewbieStart::OnGameStart});
    Events::Envnt_UI_Open.Register({this, &GuideTriggerNewbieStart::OnOpen});
    Events::Envnt_UI_CloseStart.Register({this, &GuideTriggerNewbieStart::OnCloseStart});
    Log::Info("Newbie Start Init Complete");
}

void GuideTriggerNewbieStart::GameGuideSuccess() {
    Events::Event_GamePlay.Unregister({this, &GuideTriggerNewbieStart::OnGameStart});
    Events::Envnt_UI_Open.Unregister({this, &GuideTriggerNewbieStart::OnOpen});
    Events::Envnt_UI_CloseStart.Unregister({this, &GuideTriggerNewbieStart::OnCloseStart});
}

void GuideTriggerNewbieStart::OnGameStart() { Log::Info("Newbie Start OnGameStart Event"); }

void GuideTriggerNewbieStart::OnOpen(WinName window, std::string state) {
    // Waits for "Complete", unlike GuideTriggerOpenUI, which acts on "Start".
    if (window != WinName::SubpageUI || state != "Complete") return;
    OnEventTrigger();
    Log::Info("Newbie Start Open MianUI ChangeAction");
}

// Only logs: closing the window does not clear the condition.
void GuideTriggerNewbieStart::OnCloseStart(WinName window) {
    if (window == WinName::SubpageUI) Log::Info("Newbie Start Close MianUI Change To Base");
}

// Battles

void GuideTriggerBattleStart::Init() {
    // Split once for all later events: "101_102" gives the ids "101" and "102".
    levels = Split(config.levelID, '_');
    Events::Event_BattleStart.Register({this, &GuideTriggerBattleStart::OnBattleStart});
}

void GuideTriggerBattleStart::GameGuideSuccess() {
    Events::Event_BattleStart.Unregister({this, &GuideTriggerBattleStart::OnBattleStart});
}

void GuideTriggerBattleStart::OnBattleStart(int levelID) {
    // A start on a level that is not listed clears the condition, so hasTriggered speaks of the
    // latest battle.
    IsAny(config.levelID) || IsListed(levels, levelID) ? OnEventTrigger() : Clear();
}

void GuideTriggerBattleWin::Init() {
    // With no level or "0" the condition is met at once, and no battle is listened for.
    if (config.levelID.empty() || IsAny(config.levelID)) return OnEventTrigger();
    levels = Split(config.levelID, '_');
    const auto isComplete = [](const std::string& id) {
        const Ref<Mission> mission = FindMission(id);
        return mission && mission->station == MissionStation::Complete;
    };
    // A mission completed earlier may never send another result, so its stored state is asked
    // first. One complete mission of the list is enough.
    if (std::ranges::any_of(levels, isComplete)) return OnEventTrigger();
    Events::Event_BattleResult.Register({this, &GuideTriggerBattleWin::OnBattleResult});
}

void GuideTriggerBattleWin::GameGuideSuccess() {
    Events::Event_BattleResult.Unregister({this, &GuideTriggerBattleWin::OnBattleResult});
}

void GuideTriggerBattleWin::OnBattleResult(bool isWin, int levelID) {
    // A loss leaves hasTriggered as it was, and so does a win on a level that does not match.
    if (!isWin) return;
    const auto matches = [&](const std::string& id) {
        // With `more`, a configured "105" is met by a win on 105 or a higher id such as 107;
        // otherwise by 105 alone. In a list with `more`, the lowest id therefore decides.
        return config.more ? levelID >= Util::ToInt(id) : std::to_string(levelID) == id;
    };
    if (std::ranges::any_of(levels, matches)) OnEventTrigger();
}

void GuideTriggerBattleLose::Init() {
    Events::Event_BattleResult.Register({this, &GuideTriggerBattleLose::OnBattleResult});
}

void GuideTriggerBattleLose::GameGuideSuccess() {
    Events::Event_BattleResult.Unregister({this, &GuideTriggerBattleLose::OnBattleResult});
}

void GuideTriggerBattleLose::OnBattleResult(bool isWin, int levelID) {
    if (isWin) return;
    // A win was passed over above, but a loss on another level clears. The whole levelID is a
    // single id here, not a list joined by '_'.
    IsAny(config.levelID) || config.levelID == std::to_string(levelID) ? OnEventTrigger() : Clear();
}

void GuideTriggerBattleExit::Init() {
    Events::Event_BattleExit.Register({this, &GuideTriggerBattleExit::OnBattleExit});
}

void GuideTriggerBattleExit::GameGuideSuccess() {
    Events::Event_BattleExit.Unregister({this, &GuideTriggerBattleExit::OnBattleExit});
}

void GuideTriggerBattleExit::OnBattleExit(int levelID) {
    // As with a loss, levelID is one id: "101_102" would match no level.
    IsAny(config.levelID) || config.levelID == std::to_string(levelID) ? OnEventTrigger() : Clear();
}

// Windows

void GuideTriggerOpenUI::Init() {
    Events::Envnt_UI_Open.Register({this, &GuideTriggerOpenUI::OnOpen});
    Events::Envnt_UI_CloseStart.Register({this, &GuideTriggerOpenUI::OnCloseStart});
}

void GuideTriggerOpenUI::GameGuideSuccess() {
    Events::Envnt_UI_Open.Unregister({this, &GuideTriggerOpenUI::OnOpen});
    Events::Envnt_UI_CloseStart.Unregister({this, &GuideTriggerOpenUI::OnCloseStart});
}

void GuideTriggerOpenUI::OnOpen(WinName window, std::string state) {
    if (state != "Start") return;
    // The challenge pop-up counts only once it offers the upgrade and the start.
    const bool isReady = window != WinName::ChallengePopUI || ChallengePopUI::guideChallengePopui;
    // The start of another window clears the condition too, as does the configured challenge
    // pop-up while it is not ready.
    window == config.winName&& isReady ? OnEventTrigger() : Clear();
}

void GuideTriggerOpenUI::OnCloseStart(WinName window) {
    // The condition ends when the window starts to close, without waiting for the close to finish.
    if (window == config.winName) Clear();
}

// Other tutorials

void GuideTriggerTutorialEnd::Init() {
    guides = Split(config.guideID, '_');
    const Ref<PlayerGuideData> row =
        Table<PlayerGuideData>().Where([&](const PlayerGuideData& each) { return IsListed(guides, each.guideID); });
    // A tutorial that ended before this moment may send no further event, so the stored row is
    // asked.
    if (row && row->station == 1) OnEventTrigger();
    // Registered even after a fire just above, so a listed tutorial that ends later fires again.
    Events::Event_TutorialEnd.Register({this, &GuideTriggerTutorialEnd::OnTutorialEnd});
}

void GuideTriggerTutorialEnd::GameGuideSuccess() {
    Events::Event_TutorialEnd.Unregister({this, &GuideTriggerTutorialEnd::OnTutorialEnd});
}

void GuideTriggerTutorialEnd::OnTutorialEnd(int guideID) {
    // The end of another tutorial does not clear the condition.
    if (IsListed(guides, guideID)) OnEventTrigger();
}

// Weapons

void GuideTriggerPowerEnough::Init() {
    currenWeapon = WeaponSystem::Instance().currentWeapon;
    // The weapon has to be set before this check. If there is none yet, the check does nothing and
    // the first equip event decides.
    Check();
    Events::Event_OnEquipWeapon.Register({this, &GuideTriggerPowerEnough::OnEquipWeapon});
}

void GuideTriggerPowerEnough::GameGuideSuccess() {
    Events::Event_OnEquipWeapon.Unregister({this, &GuideTriggerPowerEnough::OnEquipWeapon});
}

void GuideTriggerPowerEnough::OnEquipWeapon(Ref<WeaponInfo> weapon) {
    currenWeapon = std::move(weapon);
    Check();
}

// Decides in one of two ways. With both ids configured, that weapon's damage is set against that
// mission's, and the equipped weapon only has to exist. If either id is 0, the configured mode of
// the current chapter is asked whether it can be entered.
void GuideTriggerPowerEnough::Check() {
    if (!currenWeapon) return;
    ChapterController& campaign = ChapterController::Instance();
    if (config.weaponID != 0 && config.missionID != 0) {
        const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(config.weaponID);
        const Ref<Mission> mission = campaign.FindMission(config.missionID);
        if (!weapon || !mission) return Clear();
        // Fires while the weapon is weaker than the mission asks: 90 against 100 fires, 100
        // against 100 clears.
        return weapon->GetDamage() < static_cast<float>(mission->missionData->damage) ? OnEventTrigger() : Clear();
    }
    const Ref<PlayMode> mode = campaign.currentChapter ? campaign.currentChapter->GetMode(config.modeType) : nullptr;
    // Without a chapter or mode hasTriggered stays as it was, whereas a configured weapon or
    // mission that is not found clears it.
    if (!mode) return;
    mode->InitMission();
    mode->CanEnterGame().tip == ModeEnterTip::Yes ? OnEventTrigger() : Clear();
}

void GuideTriggerMaxPowerUnenough::Init() {
    // No check here: it also needs nextMission, which is set from a battle result.
    currenWeapon = WeaponSystem::Instance().currentWeapon;
    Events::Event_OnEquipWeapon.Register({this, &GuideTriggerMaxPowerUnenough::OnEquipWeapon});
    Events::Event_BattleResult.Register({this, &GuideTriggerMaxPowerUnenough::OnBattleResult});
}

void GuideTriggerMaxPowerUnenough::GameGuideSuccess() {
    Events::Event_OnEquipWeapon.Unregister({this, &GuideTriggerMaxPowerUnenough::OnEquipWeapon});
    Events::Event_BattleResult.Unregister({this, &GuideTriggerMaxPowerUnenough::OnBattleResult});
}

void GuideTriggerMaxPowerUnenough::OnEquipWeapon(Ref<WeaponInfo> weapon) {
    currenWeapon = std::move(weapon);
    Check();
}

// Won or lost makes no difference: each result looks up the current main mission of the nearest
// chapter again.
void GuideTriggerMaxPowerUnenough::OnBattleResult(bool, int) {
    const Ref<Chapter> chapter = ChapterController::Instance().GetNearestChapter();
    const Ref<MainMode> main = chapter ? chapter->GetMode(ModeType::Main).As<MainMode>() : nullptr;
    if (main) {
        const int index = main->GetCurrentMissionIndex();
        // An index outside the list, such as a negative one, keeps the mission found before.
        if (index >= 0 && index < main->missionList.Count()) nextMission = main->missionList[index]->missionData;
    }
    Check();
}

void GuideTriggerMaxPowerUnenough::Check() {
    // Needs both the weapon and the mission, and strictly less damage than the mission's. It never
    // clears, so a stronger weapon equipped later leaves hasTriggered set.
    if (currenWeapon && nextMission && currenWeapon->GetDamage() < static_cast<float>(nextMission->damage))
        OnEventTrigger();
}

void GuideTriggerWeaponLevel::Init() {
    Events::Event_OnUpdateWeaponPart.Register({this, &GuideTriggerWeaponLevel::OnUpdateWeaponPart});
}

void GuideTriggerWeaponLevel::GameGuideSuccess() {
    Events::Event_OnUpdateWeaponPart.Unregister({this, &GuideTriggerWeaponLevel::OnUpdateWeaponPart});
}

void GuideTriggerWeaponLevel::OnUpdateWeaponPart(Ref<WeaponInfo> weapon, WeaponPartName part, int level) {
    if (config.weaponID.Contains(std::to_string(weapon->weaponID)) || weapon->IsSpanChapterWeapon()) {
        Log::Info("特殊武器屏蔽");
        // Leaves before either outcome, so an upgrade of such a weapon neither fires nor clears.
        return;
    }
    // None as the configured part stands for any part.
    const bool isPart = config.partName == WeaponPartName::None || config.partName == part;
    // The level must match exactly: with "3" configured, reaching 3 fires and reaching 4 clears.
    isPart&& config.level == std::to_string(level) ? OnEventTrigger() : Clear();
}

void GuideTriggerWeaponPartCheck::Init() {
    Events::Event_WeaponPartCheck.Register({this, &GuideTriggerWeaponPartCheck::OnEventGet});
}

void GuideTriggerWeaponPartCheck::GameGuideSuccess() {
    Events::Event_WeaponPartCheck.Unregister({this, &GuideTriggerWeaponPartCheck::OnEventGet});
}

void GuideTriggerWeaponPartCheck::OnEventGet() {
    constexpr int kTaughtUpToLevel = 5;
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currShowWeapon;
    // Level 5 still counts and level 6 does not. Past it, or with no weapon or part shown, the
    // condition stays as it was.
    if (!weapon || !weapon->currentShowWeaponPart || weapon->currentShowWeaponPart->level > kTaughtUpToLevel) return;
    const int64_t price = weapon->UpdatePartPrice();
    const int64_t gold = Player::player->gold->OwnCount();
    Log::Info("GuideTriggerWeaponPartCheck price {} below gold {}: {}", price, gold, price < gold);
    // The gold must exceed the price: at a price of 100, owning 100 clears and owning 101 fires.
    if (price >= gold) return Clear();
    OnEventTrigger();
    GA::TryGuideGA("tutorial_step_5_1");
}

// Decides once and listens to nothing. It fires for an id of 0, for a weapon that is not in the
// list and for one not owned yet; getting the weapon later does not clear it.
void GuideTriggerWeaponWin::Init() {
    if (config.WeaponID == 0) return OnEventTrigger();
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().weaponList.Find(
        [&](const Ref<WeaponInfo>& each) { return each->weaponID == config.WeaponID; });
    if (!weapon || !weapon->IsOwned()) OnEventTrigger();
}

// Modes and chapters

void GuideTriggerExecuteLevelID::Init() {
    Events::Event_OnSelectMode.Register({this, &GuideTriggerExecuteLevelID::OnMissionChosen});
}

void GuideTriggerExecuteLevelID::GameGuideSuccess() {
    Events::Event_OnSelectMode.Unregister({this, &GuideTriggerExecuteLevelID::OnMissionChosen});
}

void GuideTriggerExecuteLevelID::OnMissionChosen(Ref<PlayMode> mode) {
    const Ref<Mission> mission = mode ? mode->CurrentMission() : nullptr;
    // A missing mode or mission counts as a mismatch and clears. The check for null has to come
    // first, as the id is read from the mission.
    mission&& std::to_string(mission->missionID) == config.levelID ? OnEventTrigger() : Clear();
}

void GuideTriggerEPChange::Init() {
    Events::Event_OnEnergyChanged.Register({this, &GuideTriggerEPChange::OnEnergyChanged});
}

void GuideTriggerEPChange::GameGuideSuccess() {
    Events::Event_OnEnergyChanged.Unregister({this, &GuideTriggerEPChange::OnEnergyChanged});
}

// The limit itself counts: with 5 configured, a change to 5 or less fires and a change to 6
// clears. Each further change below the limit fires again.
void GuideTriggerEPChange::OnEnergyChanged(int energy) { energy <= config.energy ? OnEventTrigger() : Clear(); }

void GuideTriggerSelectModel::Init() {
    Events::Event_OnSelectMode.Register({this, &GuideTriggerSelectModel::OnSelectMode});
}

void GuideTriggerSelectModel::GameGuideSuccess() {
    Events::Event_OnSelectMode.Unregister({this, &GuideTriggerSelectModel::OnSelectMode});
}

void GuideTriggerSelectModel::OnSelectMode(Ref<PlayMode> mode) {
    // No mode at all clears, just like a mode of another type.
    mode && mode->type == config.type ? OnEventTrigger() : Clear();
}

void GuideTriggerGrovenStart::Init() {
    Events::Event_EnterLevelSelect.Register({this, &GuideTriggerGrovenStart::OnEventGet});
}

void GuideTriggerGrovenStart::GameGuideSuccess() {
    Events::Event_EnterLevelSelect.Unregister({this, &GuideTriggerGrovenStart::OnEventGet});
}

void GuideTriggerGrovenStart::OnEventGet() {
    constexpr int kLastBuiltInChapter = 13;
    const Ref<Chapter> chapter = ChapterController::Instance().currentChapter;
    if (!chapter) return;
    // Chapter 1 and those after 13 count as present without asking the download manager. Chapter 5
    // in between needs everything under "chapter5" downloaded.
    const bool isThere = chapter->index == 1 || chapter->index > kLastBuiltInChapter ||
                         DownloadMgr::IsAllDownloaded(fmt::format("chapter{}", chapter->index));
    // The govern info may be missing, so it is tested before its state is read. A mismatch does
    // not clear the condition.
    if (isThere && chapter->governInfo && chapter->governInfo->playerGovernState == config.PlayerGovernStateMode)
        OnEventTrigger();
}

void GuideTriggerOpenChapter::Init() {
    Events::Event_SelectChapter.Register({this, &GuideTriggerOpenChapter::OnSelectChapter});
}

void GuideTriggerOpenChapter::GameGuideSuccess() {
    Events::Event_SelectChapter.Unregister({this, &GuideTriggerOpenChapter::OnSelectChapter});
}

void GuideTriggerOpenChapter::OnSelectChapter(int chapterID) {
    // Choosing another chapter clears, so hasTriggered speaks of the latest choice.
    chapterID == config.ChapterID ? OnEventTrigger() : Clear();
}

void GuideTriggerGVEPlayNum::Init() {
    // The count so far may already meet the condition, so it is checked before the first game
    // ends. This reads the player's data, which must be there by then.
    Check();
    Events::Event_EndGVEGame.Register({this, &GuideTriggerGVEPlayNum::OnEndGVEGame});
}

void GuideTriggerGVEPlayNum::GameGuideSuccess() {
    Events::Event_EndGVEGame.Unregister({this, &GuideTriggerGVEPlayNum::OnEndGVEGame});
    // The lobby is refreshed when the condition is let go; without a lobby view there is nothing
    // to refresh.
    if (const Ref<GVEmainUI> lobby = UIController::Instance().ViewOf<GVEmainUI>(WinName::GVEmainUI))
        lobby->RefreshDifPos(false);
}

void GuideTriggerGVEPlayNum::Check() {
    // With 3 as `num`, isLonger fires from the third finished game on. Without it 0 to 2 games
    // fire, and the third clears.
    const int played = Player::player->data->gveEndTotalCount;
    (config.isLonger ? played >= config.num : played < config.num) ? OnEventTrigger() : Clear();
}

bool GuideTriggerChapterNum::IsPassed() const {
    const Ref<Chapter> nearest = ChapterController::Instance().GetNearestChapter();
    // levelID is held against a chapter's index here, and strictly: 3 is passed once the nearest
    // chapter is 4 or later.
    return nearest && config.levelID < nearest->index;
}

void GuideTriggerChapterNum::Init() {
    // Zero or less is met at once and registers nothing, so `listens` stays false.
    if (config.levelID <= 0) return OnEventTrigger();
    // Does not return after firing, unlike the mission condition below, so later wins can fire it
    // again.
    if (IsPassed()) OnEventTrigger();
    listens = true;
    Events::Event_BattleResult.Register({this, &GuideTriggerChapterNum::OnBattleResult});
}

void GuideTriggerChapterNum::GameGuideSuccess() {
    // Init may have left before registering, and this may be called twice; exchanging the flag
    // takes a registration back exactly once.
    if (std::exchange(listens, false))
        Events::Event_BattleResult.Unregister({this, &GuideTriggerChapterNum::OnBattleResult});
}

void GuideTriggerChapterNum::OnBattleResult(bool isWin, int) {
    // The nearest chapter is asked anew after each win, and a win that does not get past the
    // configured one changes nothing.
    if (!isWin || !IsPassed()) return;
    Log::Info("GuideTriggerChapterNum");
    OnEventTrigger();
}

// Any state but Locked counts, so a completed mission does too. Ids without a mission are passed
// over, and one unlocked mission of the list is enough.
bool GuideTriggerMissionUnLock::AnyUnlocked() const {
    return std::ranges::any_of(missions, [](const std::string& id) {
        const Ref<Mission> mission = FindMission(id);
        return mission && mission->station != MissionStation::Locked;
    });
}

void GuideTriggerMissionUnLock::Init() {
    if (config.levelID.empty() || IsAny(config.levelID)) return OnEventTrigger();
    missions = Split(config.levelID, '_');
    // When a mission is already open, the condition fires and no listener is registered, so it
    // fires only this once.
    if (AnyUnlocked()) return OnEventTrigger();
    listens = true;
    Events::Event_MissionComplete.Register({this, &GuideTriggerMissionUnLock::OnEventGet});
}

void GuideTriggerMissionUnLock::GameGuideSuccess() {
    // Does nothing when Init fired at once, since `listens` was then never set.
    if (std::exchange(listens, false))
        Events::Event_MissionComplete.Unregister({this, &GuideTriggerMissionUnLock::OnEventGet});
}

void GuideTriggerMissionUnLock::OnEventGet() {
    // Looks through the whole list again, because the event does not say which mission was
    // completed. It never clears.
    if (AnyUnlocked()) OnEventTrigger();
}

}  // namespace game
