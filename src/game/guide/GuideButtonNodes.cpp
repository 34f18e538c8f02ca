/*
 * Runs the tutorial steps that point at one button and do that button's work themselves when it is
 * tapped. In `CheckCondition` a step finds its button, takes it over and shows the hint;
 * `ClickUIButton` then opens a window, leaves the battle or enters the next one. A button is put
 * back with `RestoreButton` before `NodeSuccees`, since that may start a step which needs the same
 * button. Steps shown during a battle but meant for the menu queue their work on the battle UI's
 * `exitAction`.
 */
#include "game/guide/GuideButtonNodes.h"

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/EventTrigger.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/data/tables/StartingIds.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/player/Role.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/GA.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/WinName.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

Ref<Widget> FindIn(std::string_view layer, const std::string& path) {
    const Ref<GuideUIController> overlay = GuideSystem::Instance().uiController.Lock();
    return overlay ? overlay->FindUnder(layer, path) : nullptr;
}

/// Work for the menu, done once the player is back from the battle.
void AfterBattle(const Callback<>& work) {
    // Outside a battle there is no such UI, and the work is not queued at all.
    if (const Ref<BattleUIController> ui = BattleCtrl<BattleUIController>()) ui->exitAction += work;
}

}  // namespace

// Buying the shown weapon

void GUideNodeBuy::CheckCondition() {
    if (!IsWaitingToShow()) return;
    // The store page is looked for in the top windows layer, unlike the other steps here that name
    // a layer.
    const Ref<Widget> target = FindIn(GuideUIController::kTopWindows, config.hierarchyPath);
    if (!target) return;
    // A target without a `Control` counts as interactable; otherwise the button's present state is
    // passed on.
    GuideButton(target, target->Get<Control>() ? target->Get<Control>()->IsInteractable() : true);
    AttachListener(target);
    OpenControllerUI();
}

void GUideNodeBuy::ClickUIButton(const Ref<PointerEvent>&) {
    WeaponSystem& weapons = WeaponSystem::Instance();
    // Equips just the starting weapon. If the page shows another weapon or none, the tap still
    // ends the step.
    if (weapons.currShowWeapon && weapons.currShowWeapon->weaponID == starting::kWeapon) weapons.EquipWeapon();
    RestoreButton();
    NodeSuccees();
}

// A weapon's store page

void GuideNodeNewbieBuyWeapon::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    ID = GuideRead::Int(entry.Find("ID"));
    isoutgame = GuideRead::Bool(entry.Find("isoutgame"));
}

void GuideNodeNewbieBuyWeapon::CheckCondition() {
    if (!TakeControl(GuideUIController::kWindows, !isoutgame)) return;
    // In a battle the store is queued as soon as the button is shown, not on the tap, and opens
    // when the battle is left. With `isoutgame` set, the tap itself opens it.
    if (!isoutgame) AfterBattle({this, &GuideNodeNewbieBuyWeapon::OpenWeaponShop});
    OpenControllerUI();
}

void GuideNodeNewbieBuyWeapon::ClickUIButton(const Ref<PointerEvent>&) {
    if (isoutgame) OpenWeaponShop();
    RestoreButton();
    NodeSuccees();
}

void GuideNodeNewbieBuyWeapon::OpenWeaponShop() {
    // Takes itself off the exit action first, so that the store opens once, even if the weapon
    // turns out to be missing.
    if (const Ref<BattleUIController> ui = BattleCtrl<BattleUIController>())
        ui->exitAction -= {this, &GuideNodeNewbieBuyWeapon::OpenWeaponShop};
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(ID);
    if (!weapon) return Log::Error("the tutorial names no weapon {}", ID);
    Windows().OpenWin(BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = false});
}

// The level selection

void GuideNodeNewBieGoSelectUI::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    isoutgame = GuideRead::Bool(entry.Find("isoutgame"));
}

void GuideNodeNewBieGoSelectUI::CheckCondition() {
    if (!IsWaitingToShow()) return;
    const Ref<GuideUIController> overlay = GuideSystem::Instance().uiController.Lock();
    const Ref<Widget> target = overlay ? overlay->FindControl(config.hierarchyPath) : nullptr;
    if (!target) return;
    GuideButton(target, true);
    if (!isoutgame) AfterBattle({this, &GuideNodeNewBieGoSelectUI::OpenSelectUI});
    // Removes listeners already on the button before adding the step's own; the other order would
    // remove that one as well.
    for (const Ref<EventTrigger>& each : target->GetAll<EventTrigger>()) each->Destroy();
    AttachListener(target);
    OpenControllerUI();
}

void GuideNodeNewBieGoSelectUI::ClickUIButton(const Ref<PointerEvent>&) {
    if (isoutgame) {
        Windows().CloseAllShownWin(false);
        Windows().OpenWin(WinName::LevelSelectUI);
    }
    RestoreButton();
    // Kept before `NodeSuccees`, so the clearing below does not depend on what `uiNodeTrans` holds
    // afterwards.
    const Ref<Widget> target = uiNodeTrans.Lock();
    NodeSuccees();
    if (target) {
        for (const Ref<EventTrigger>& each : target->GetAll<EventTrigger>()) each->Destroy();
    }
}

void GuideNodeNewBieGoSelectUI::OpenSelectUI() {
    if (const Ref<BattleUIController> ui = BattleCtrl<BattleUIController>())
        ui->exitAction -= {this, &GuideNodeNewBieGoSelectUI::OpenSelectUI};
    // Runs on the way out of the battle, where the level selection may be open already; hence the
    // repeat check, which the direct tap does without after closing all windows.
    Windows().OpenWin(WinName::LevelSelectUI, OpenFlag::CheckRepeat);
}

// The next mission

void GuideNodeNewbieNextLevel::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    nextLevel = GuideRead::Int(entry.Find("nextLevel"));
}

void GuideNodeNewbieNextLevel::CheckCondition() {
    if (const Ref<Widget> target = TakeControl(GuideUIController::kWindows, false)) uiNodeTrans = target;
}

void GuideNodeNewbieNextLevel::ClickUIButton(const Ref<PointerEvent>&) {
    // Maps the level just won to the name of the step to report: winning 100102 reports
    // "tutorial_step_2_5". Levels not listed here, and lost battles, report nothing.
    static const std::map<int, std::string> kStepOfLevel{{100101, "tutorial_step_2_2"},
                                                         {100102, "tutorial_step_2_5"},
                                                         {100103, "tutorial_step_3_2"},
                                                         {100104, "tutorial_step_4_4"},
                                                         {200101, "tutorial_step_4_10"}};
    Log::Info("GuideNodeNewbieNextLevel ClickUIButton");
    BattlePVEController& battle = *Battle<BattlePVEController>();
    // Read before `LeaveForLevel`, while the battle still describes the level that was played.
    if (battle.isWin && battle.CurLevelInfo) {
        const auto step = kStepOfLevel.find(battle.CurLevelInfo->ID);
        if (step != kStepOfLevel.end()) GA::TryGuideGA(step->second);
    }
    battle.LeaveForLevel();
    battle.RaiseCover();
    // The step does not end on the tap. The routine ends it once the next battle has been entered.
    if (const Ref<GamePlay> host = GamePlay::Instance()) host->StartRoutine(WaitEnterBattle());
}

Routine GuideNodeNewbieNextLevel::WaitEnterBattle() {
    constexpr float kHiddenSeconds = 0.5f;
    const Ref<Role> role = Role::Current();
    if (Windows().Get(WinName::VictorySettlementUI)->isActive()) {
        Windows().CloseWin(WinName::VictorySettlementUI);
        // The role is hidden just when the victory window was up, but is shown again after the
        // wait in either case.
        if (role) role->ShowSelf(false);
    }
    co_await Seconds(kHiddenSeconds);
    if (role) role->ShowSelf(true);
    // The battle is looked up again, as half a second has passed since the tap.
    Battle<BattlePVEController>()->GuidUIEnterBattle(nextLevel);
    RestoreButton();
    NodeSuccees();
}

// Out to the store

void GuideNodeNewbieOpenShop::CheckCondition() {
    if (const Ref<Widget> target = TakeControl(GuideUIController::kWindows, false)) uiNodeTrans = target;
}

void GuideNodeNewbieOpenShop::ClickUIButton(const Ref<PointerEvent>&) {
    // The battle is left with the shop as its destination, so this step opens no window itself.
    Battle<BattlePVEController>()->UIExitBattle(OutGameStation::GotoShop, false);
    RestoreButton();
    NodeSuccees();
}

// A play mode

void GuideNodeNewbieSelectChapter::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    Type = GuideRead::Enum<ModeType>(entry.Find("Type"));
}

void GuideNodeNewbieSelectChapter::CheckCondition() {
    // The hint is shown just when the button could be taken; otherwise the step keeps waiting.
    if (TakeControl(GuideUIController::kWindows, false)) OpenControllerUI();
}

void GuideNodeNewbieSelectChapter::ClickUIButton(const Ref<PointerEvent>&) {
    Windows().OpenWin(WinName::LevelSelectUI);
    ChapterController::Instance().SelectMode(Type);
    RestoreButton();
    NodeSuccees();
}

// The first missions

void GuideNodeNewbieStartBtn::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    weaponID = GuideRead::Int(entry.Find("weaponID"));
}

// Returns the first level in `levelIDs` that is not complete, or 0 when all are. If the first of
// them is complete and the second is not, the second is returned. A level whose mission cannot be
// found counts as not complete.
int GuideNodeNewbieStartBtn::GetNextLevel() const {
    for (const int level : levelIDs) {
        const Ref<Mission> mission = ChapterController::Instance().FindMission(level);
        if (!mission) {
            Log::Info("Newbie Start GetNextLevel Mission Is Null {}", level);
            return level;
        }
        Log::Info("Newbie Start GetNextLevel Level {} Mission Station {}", level, ToString(mission->station));
        if (mission->station != MissionStation::Complete) return level;
    }
    return 0;
}

void GuideNodeNewbieStartBtn::CheckCondition() {
    if (!IsWaitingToShow()) return;
    nextLevel = GetNextLevel();
    // All the first missions are done, so the step has nothing left to teach and ends the whole
    // tutorial.
    if (nextLevel < 1) return CompleteStaleGuide();
    WeaponSystem& weapons = WeaponSystem::Instance();
    if (const Ref<WeaponInfo> weapon = weapons.GetWeapon(weaponID)) {
        // `EquipWeapon` takes no argument and works on the selected weapon, so the selection comes
        // first. An unknown `weaponID` leaves the player's weapon as it is.
        weapons.SelectWeapon(weapon);
        weapons.EquipWeapon();
    }
    if (const Ref<Widget> target = FindIn(GuideUIController::kWindows, config.hierarchyPath))
        GuideButton(target, false);
    OpenControllerUI();
}

void GuideNodeNewbieStartBtn::ClickUIButton(const Ref<PointerEvent>&) {
    Log::Info("GuideNodeNewbieStartBtn ClickUIbtn");
    // Uses the level found when the button was shown; it is not worked out again on the tap.
    Battle<BattlePVEController>()->GuidUIEnterBattle(nextLevel);
    RestoreButton();
    NodeSuccees();
    // Closed last, after the button is back in the window it was taken from.
    Windows().CloseAllShownWin(false);
}

void GuideNodeNewbieStartBtn::CompleteStaleGuide() {
    Log::Info("GuideNodeNewbieStartBtn CompleteStaleGuide {}", id);
    isRuning = false;
    // The mask has to go here, as the tutorial ends without this step being tapped.
    if (const Ref<GuideUIController> overlay = GuideSystem::Instance().uiController.Lock()) overlay->CloseMask();
    // Ends the tutorial as a whole, so steps after this one are skipped and the completion reports
    // of `AllGuideNodeSuccess` are not sent. If the system does not know the tutorial, its id is
    // stored directly, which still keeps it from starting again.
    if (const Ref<GameGuide> guide = GuideSystem::Instance().Find(id)) return guide->GuideSuccess();
    GuideSystem::StoreFinished(id);
}

}  // namespace game
