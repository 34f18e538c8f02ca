/*
 * Opens, closes, pauses and updates the battle window, and shows what the current node asks of the
 * player. Refresh is the hub: it takes the node from its arguments, registers the event listeners,
 * redraws the title, objectives and eagle clock, then sets up the crosshair and skill slots. After
 * that, events change counters and buttons, while Update polls the clocks each frame. The
 * objectives are read from the battle's current task info, which can be empty, so the display
 * methods test it first. A restart sets isResetGame, which Refresh reads for the enemy count and
 * the skill slots before clearing it.
 */
#include "game/ui/battle/UIHud.h"

#include "engine/io/Preferences.h"
#include "engine/scene/tween/TweenComponent.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/campaign/Mission.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/skills/eagle/EagleEye.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/battle/HudFeedback.h"
#include "game/ui/battle/HudMarkers.h"
#include "game/ui/battle/MiniGameWindows.h"
#include "game/ui/battle/RougelikeSkillUI.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/battle/minigames/MissionMiniGamePop.h"
#include "game/ui/battle/widgets/HudUIBattleEffect.h"
#include "game/ui/battle/widgets/OverHeatingUI.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/widgets/DrawnShapes.h"
#include "game/ui/framework/widgets/NewDailyMissionPace.h"
#include "game/ui/framework/widgets/UIScrollBase.h"

namespace game {
namespace {

/// "StarLine1" and "StarLine2": a mode's further branch tasks have no line.
constexpr int kStarLines = 2;
/// The hold-out's ground shakes when this much of its clock is left.
constexpr float kShakeSecondsLeft = 1.5f;

/// Empty once the battle is over.
Ref<BattleTaskInfo> NodeTasks() {
    const Ref<BattleTaskCtrl> tasks = Battlefield::Running().Objectives();
    return tasks ? tasks->CurBattleTaskInfo : nullptr;
}

// The first task of the wanted kind in the list, or an empty reference if there is none; callers
// use that emptiness to hide the matching display.
template <class Kind>
Ref<Kind> FirstOf(const BattleTaskInfo::Tasks& tasks) {
    return tasks.Find([](const Ref<GameTaskItem>& task) { return task.Is<Kind>(); }).template As<Kind>();
}

/// At least two digits.
void AppendTwoDigits(std::string& text, int value) {
    // 7 becomes "07", while 125 stays "125". A negative value would come out as "0-5", so callers
    // must keep those away.
    if (value < 10) text += '0';
    text += std::to_string(value);
}

/// "mm:ss", as the eagle's clock shows it at every frame: built by hand, since formatting it through the general
/// formatter each frame costs more than the rest of the hud's update.
std::string MinutesAndSeconds(int seconds) {
    // The hand-made padding below is wrong for negative numbers, so they take the slower general
    // path.
    if (seconds < 0) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    std::string text;
    // 605 seconds gives 10 and 5, so "10:05". Minutes are not wrapped into hours: 6000 seconds
    // reads "100:00".
    AppendTwoDigits(text, seconds / 60);
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

}  // namespace

REGISTER_CLASS(UIHud);

void UIHud::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(scroll, pause, fire, reload, CancelFire, eagleEyeButton, FireImage, EagleEyeProgressImage);
    FIELDS(skillButtons, grenadeBtn, swordAuraBtn, fireSelectEffect, bulletTimeObj, overHeatObj);
    OPTIONAL_FIELDS(swordAuraObj, archObj, swordAuraEffect, qteObj, norlStarObj);
    OPTIONAL_FIELDS(swordAuraBtnImage, swardSp, cancelSwardSp, paceObj, paceObjRect, paces, animation, flashLightObj,
                    flashLightTween);
    OPTIONAL_FIELDS(detectionArea, effectRing, qteRingArea, qteImage, effectObj, effect1, effect2, overHeatingUI);
    FIELDS(isInZoneColor);
    FIELDS(defultsprite, cancelfiresprite, AimContent, TimerContent, CountContent, HiddenAim, CompositeBowAim,
           HandCrossbowAim, FreezeMask, Feedback);
    OPTIONAL_FIELDS(rougelikeSkillUI, SkillShield);
    FIELDS(CurArrowNum, MaxArrowNum, eagleEyeNum, eagleTimerText, taskTarget, TimerText, CountText, StarsLineContent);
}

// The listeners bound here stay registered when the HUD closes, unlike those of ListenWhileOpen,
// which OnCloseStart drops.
void UIHud::OnChildStart() {
    UIViewBase::OnChildStart();
    pause->AddListener({this, &UIHud::OnPause});
    eagleEyeButton->AddListener({this, &UIHud::OnClickEagleEyeButton});
    grenadeBtn->AddListener({this, &UIHud::OnGrenadeBtn});
    swordAuraBtn->AddPointDown({this, &UIHud::OnSwordAuraBtnPointDown});
    swordAuraBtn->AddPointUp({this, &UIHud::OnSwordAuraPointUp});
    if (paceObjRect) paceObjWidth = paceObjRect->Width();
    for (const Weak<SkillButton>& button : skillButtons) button->uIHud = this;
    BindControls();
    for (const Weak<CrosshairBase>& crosshair : {HiddenAim, CompositeBowAim, HandCrossbowAim})
        crosshair->effect = FreezeMask;
    // A restart chosen while the HUD is closed must still be noted.
    Events::Event_OnRetryGame.Register({this, &UIHud::OnRestGame});
}

bool UIHud::IsBoxingMission() { return Battlefield::MissionRowSays(&MissionData::isBoxingRing); }

Ref<UIHud> UIHud::Made() {
    const Ref<UIModel> model = UIController::Instance().Get(WinName::HudUI);
    return model ? model->GetEntityBase<UIHud>() : nullptr;
}

// The marks are cleared whether or not a HUD exists; the flash belongs to the HUD, so it is reset
// only once one has been made.
void UIHud::ReturnAllIcon() {
    HudMarkers::ReturnAllIcon();
    if (const Ref<UIHud> hud = Made()) hud->Feedback->ResetFlash();
}

void UIHud::OnExit() {
    Feedback->killNPCTipImage->color.a = 0;
    Feedback->ResetFlash();
}

void UIHud::SetRZSoundStop() {
    // This hides the HUD without closing it: isOpen stays set and the event listeners stay
    // registered.
    entity->SetActive(false);
    Feedback->StopZombieWarning();
}

// Only notes the restart and clears what belongs to the old attempt. The recount of enemies and
// the new choice of locked slots wait for the next Refresh, which reads the flag.
void UIHud::OnRestGame() {
    isResetGame = true;
    SwordAuraHudShowOrHide(false);
    for (const RewardAdsType type : {RewardAdsType::AdRefreshSkill, RewardAdsType::AdGetAllSkill}) {
        if (const Ref<AdsItem> item = UIAdsController::Instance().GetAdsItem(type)) item->Reset();
    }
}

void UIHud::OnOpenStart() {
    UIViewBase::OnOpenStart();
    UIController::commpont()->SetParentObjShowOrHide(false);
}

void UIHud::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (UIController::Instance().isLoading) UIController::Instance().CloseLoading(0);
    ListenWhileOpen();
    // Opened without a node, as after the pause window, it starts no new node.
    if (args.IsEmpty() || !args.First().Or(false)) Feedback->ResetFlash();
    // HudUIArgs leaves the node out when it has none, so a reopening without one keeps the
    // previous nodeInfo. MiniGamePop still needs it to know whether the node has a story.
    if (args.HasIndex(1) && args[1].Is<Ref<layout::NodeInfo>>()) nodeInfo = args[1].As<Ref<layout::NodeInfo>>();
    // Cleared for a new node only, so that coming back from the pause window does not play the
    // shake a second time.
    if (!args.IsEmpty() && args.First().Or(false)) isShakeEnd = false;
    // Must run before isResetGame is cleared below, and before RefreshProgress shows the number.
    // Once the flag is down, a reopening keeps the count as the kills have lowered it.
    if (isResetGame && Battlefield::Running().Rules().countsEnemiesLeft) SetAllKeyValue();
    if (const Ref<RougelikeSkillUI> run = rougelikeSkillUI.Lock()) {
        run->uIHud = this;
        Battlefield::Running().Rules().runsRoguelikeSkills ? run->UIInit() : run->entity->SetActive(false);
    }
    if (Battlefield::Running().Rules().showsSkillButtons) {
        // After a restart the quick shot's effect has gone with the attempt; otherwise it plays on.
        isDailyChanllenge = IsDailyChallenge();
        if (isResetGame) {
            IniDisableAcitveSkillIndexList();
            isQuickActieve = false;
        } else if (isQuickActieve) {
            PlayQuickShotEffect(true);
        }
        // Cleared inside this branch, so an opening in a battle without skill buttons leaves the
        // flag as it was.
        isResetGame = false;
    }
    // A match's clock runs on whatever the player does, so it offers no pause.
    pause->entity->SetActive(Battlefield::Running().Rules().offersPause);
    ShowTitle();
    RefreshStarTaskInfo();
    RefreshProgress();
    RefreshEagle();
    // All three go dark first, so a changed weapon cannot leave two crosshairs showing.
    // ShowWeaponOnceLoaded lights the right one, which may be some frames later.
    for (const Weak<CrosshairBase>& crosshair : {HiddenAim, CompositeBowAim, HandCrossbowAim})
        crosshair->OnActive(false);
    engine::StartRoutine(ShowWeaponOnceLoaded());
    // The current state is applied by hand on opening, with a missing role treated as not dead.
    OnPlayerIsDeadChanged(Role::Current() && Role::Current()->isDead);
    // A lethal blow that landed as the HUD came back from the pause window keeps the screen for the death scene and
    // its offer; the revival shows the HUD again.
    if (PlayerBattle::IsInRevival()) SetRZSoundStop();
    if (Battlefield::Running().Rules().showsSkillButtons && !Preferences::Has(SkillButton::kSkillButtonPre))
        Preferences::SetInt(SkillButton::kSkillButtonPre, 0);
    // After the pause window the slots stay as the player left them.
    if (!isPause) {
        isTriggerDiscipline = IsTriggerDiscipline();
        RefreshAllSkillItem();
        SetGrenadeBtn(false, false);
        InitSkillBtn();
    }
    // Without a draw under way, Update neither scans the cancel area nor shrinks the precise
    // shot's ring, so a draw from before the closing is not carried over.
    comDraw = false;
    isOpen = isShotEnd = true;
    SetBtnUseState(true);
    // Comes after the buttons have been enabled, so that a block still holding has the last word.
    RefreshFireBlock();
    // OnCloseStart tests the same condition to stop this sound, so the two must change together.
    if (IsBoxingMission()) AudioController::Instance().Play(AudioName::amb_boxing_crowd, AudioType::AI, true);
    const bool hasSkill = skillButtons.Any([](const Weak<SkillButton>& button) { return button->skillBehavior; });
    // The stored value moves from 0 to 1 at an opening where at least one slot holds a skill. The
    // slots must be bound by then, so this stays below InitSkillBtn.
    if (hasSkill && Preferences::GetInt(SkillButton::kSkillButtonPre) == 0)
        Preferences::SetInt(SkillButton::kSkillButtonPre, 1);
    MiniGamePop();
}

void UIHud::MiniGamePop() {
    if (isOpenMiniGamePop || !Battlefield::CurrentMission() || MissionMiniGamePop::isOpen) return;
    const Ref<UIModel> pause = UIController::Instance().Get(WinName::GamePauseUI);
    // Returning here leaves isOpenMiniGamePop unset, so the Refresh that follows the pause window
    // tries again.
    if (pause && pause->isVisiable()) return;
    const Ref<BattleTaskInfo> node = NodeTasks();
    if (!node) return;
    const bool afterStory = nodeInfo && nodeInfo->playerInfo && nodeInfo->playerInfo->storyID != 0;
    bool opened = false;
    for (const Ref<GameTaskItem>& task : node->TaskSuccessList) {
        using enum TaskID;
        if (task->taskName != RotatingPointerMiniGame && task->taskName != PasswordCrackMiniGame &&
            task->taskName != MatrixPasswordMiniGame)
            continue;
        // A solved puzzle is not asked again when its window closes on a node that goes on.
        if (task->HasSuccess) continue;
        const MissionMiniGamePopArgs puzzle{task};
        if (afterStory) {
            // The puzzle is queued with the mission tips instead of popping up at once, which
            // would put it over the story.
            CompleteMissionTipController::Instance().AddTipWinName(puzzle);
        } else {
            UIController::Instance().PopupWin(puzzle);
        }
        opened = true;
    }
    // Only a node with a puzzle uses up the opening, so that a puzzle in a node after a fight still opens with the
    // HUD of its own node.
    if (opened) isOpenMiniGamePop = true;
}

void UIHud::ListenWhileOpen() {
    // Refresh can run again without a close in between. Dropping the earlier registrations first
    // keeps each handler registered once; otherwise a single key kill would lower allKeyEnemyCount
    // twice. Swapping in an empty chain also means that a later close does not unregister them
    // again.
    std::exchange(unregister, {})();
    Listen(Events::Event_AddBuff, {this, &UIHud::OnAddBuff});
    Listen(Events::Event_RemoveBuff, {this, &UIHud::OnRemoveBuff});
    Listen(Events::Event_HDWC, {this, [this] { isShotEnd = true; }});
    // Reopens the buttons that OnClickEagleEyeButton shut. The throw events below work as a
    // similar pair, shutting at the start and opening at the end.
    Listen(Events::Event_OnEagleSkillAnimEnd, {this, [this] { SetBtnUseState(true); }});
    Listen(Events::Event_ThrowItemStart, {this, [this] { SetBtnUseState(false); }});
    Listen(Events::Event_ThrowItemEnd, {this, [this] { SetBtnUseState(true); }});
    Listen(Events::Event_LimitReload, {this, [this](bool limited) { reload->SetInteractable(!limited); }});
    Listen(Events::Event_PVP_OnAddSpeicalState, {this, &UIHud::OnAddSpeicalState});
    Listen(Events::Event_PVP_OnRemoveSpeicalState, {this, &UIHud::OnRemoveSpeicalState});
    Listen(Events::Event_PVP_OnRoleDie, {this, &UIHud::OnRoleDie});
    // The star lines are redrawn on these events and on opening, not each frame as the clock and
    // kill count are.
    Listen(Events::BranchTaskComplete, {this, &UIHud::RefreshStarTaskInfo});
    Listen(Events::BranchTaskChanged, {this, &UIHud::RefreshStarTaskInfo});
    Listen(Events::TaskKillSomeKeyAIChanged, {this, [this] {
                                                  if (Battlefield::Running().Rules().countsEnemiesLeft)
                                                      --allKeyEnemyCount;
                                              }});
    Listen(Events::CircuitSwitchComplete, {this, [] {
                                               UIController::Instance().OpenWin(
                                                   LockSuccessPopArgs{Tr("SpecialMode0062")}, OpenFlag::CheckRepeat);
                                           }});
}

// Waits frame by frame until the player's role is armed, since the weapon may not be there when
// the HUD opens. The role or the HUD's own objects can be gone when the wait ends, so both are
// tested again before use.
Routine UIHud::ShowWeaponOnceLoaded() {
    while (Role::Current() && !Role::Current()->IsArmed()) co_await NextFrame();
    if (!Role::Current() || !AimContent) co_return;
    RefreshArrowNum();
    const Ref<Weapon> weapon = Role::Current()->weapon;
    weapon->weaponStar = CrosshairBase::ForWeapon(weapon->info->type, CompositeBowAim, HandCrossbowAim, HiddenAim);
    weapon->weaponStar->OnActive(true);
    // The cast is empty for the other crosshairs, so this step applies to the composite bow's
    // sight alone.
    if (const auto bowSight = weapon->weaponStar.Lock().As<CompositeCrosshair>()) bowSight->SwitchBattleType();
}

void UIHud::OnCloseStart() {
    UIViewBase::OnCloseStart();
    std::exchange(unregister, {})();
    // If isQuickActieve is still set at the next opening and no restart came between, Refresh
    // starts the effect again.
    if (isQuickActieve) StopQuickShootEffect();
    SwordAuraHudShowOrHide(false);
    if (IsBoxingMission()) AudioController::Instance().Stop(AudioType::AI);
}

void UIHud::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Lowered at the end of the closing, though the listeners went at its start: in between,
    // isOpen is still true while the HUD no longer hears those events.
    isOpen = false;
}

void UIHud::Update() {
    if (comDraw) {
        ScanForCancel();
        UpdateQTERingRadius();
    }
    RefreshProgress();
    // RefreshEagle can hide its own button, which ends this polling. Refresh calls it without this
    // test, so a later opening can bring the button back.
    if (eagleEyeButton->entity->IsActiveSelf()) RefreshEagle();
}

// Pausing

void UIHud::OnPhysicalBack() {
    if (entity->IsActive()) OnPause();
}

void UIHud::OnFocus(bool hasFocus) {
    // Leaving the application pauses the battle only where the player could press pause too; a
    // match, whose pause button is hidden, runs on.
    if (!hasFocus && pause->entity->IsActive() && pause->IsInteractable()) OnPause();
}

void UIHud::OnPause() {
    if (const Ref<BattleUIController> windows = BattleCtrl<BattleUIController>()) {
        // Set before the call to Pause, so that the flag already holds while the battle is being
        // paused.
        windows->handPause = true;
        Battlefield::Running().Pause();
    }
    // A flash goes on over the pause window.
    Feedback->LiftFlash(entity->Parent());
    SDKMgr::Instance().MyCommon->CancelVibrate();
}

// The eagle eye

void UIHud::OnClickEagleEyeButton() {
    // A refused use changes nothing. After an accepted one, canUseEagleSkill is lowered before
    // RefreshEagle reads it, so the button disappears in the same frame.
    if (!Player::player->skill->UseSkill(SkillName::EagleEye)) return;
    BattleCtrl<BattlePlayerCtrl>()->canUseEagleSkill = false;
    SetBtnUseState(false);
    RefreshEagle();
}

void UIHud::RefreshEagle() {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    eagleEyeButton->entity->SetActive(player && player->canUseEagleSkill);

    const Ref<EagleEye> eye = Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>();
    const int uses = eye->GetEagleEyeNum();
    // The badge around the number is hidden, not just the text, when no uses are left or the
    // talent is missing.
    eagleEyeNum->entity->Parent()->SetActive(uses > 0 && Player::player->talent->CheckTalent(TalentName::MasterOfHawk));
    eagleEyeNum->SetText(std::to_string(uses));
    const bool isCharging = !eye->clock->IsTimeOut();
    EagleEyeProgressImage->entity->SetActive(isCharging);
    // Fractions are cut off, so 9.8 seconds reads "00:09" and the last part of a second reads
    // "00:00" while the progress image still shows. The objective clock rounds up instead.
    const int seconds = isCharging ? static_cast<int>(eye->clock->GetCDTime()) : 0;
    eagleTimerText->SetText(MinutesAndSeconds(seconds));
}

// What the node asks

void UIHud::ShowTitle() {
    const Ref<BattleTaskInfo> node = NodeTasks();
    // A battle without nodes, as a match is, asks nothing of the player.
    if (const Ref<Entity> banner = taskTarget->entity->Parent()) banner->SetActive(static_cast<bool>(node));
    if (!node) return;
    std::string title = ToUpper(Tr("File26")) + " : " + Tr(Battlefield::Running().Objectives()->CurNodeTitle());
    // The title can hold a placeholder, filled with the first success task's param1. A node
    // without success tasks shows its title unformatted.
    if (!node->TaskSuccessList.IsEmpty()) title = Format(title, node->TaskSuccessList.First()->param1);
    taskTarget->SetText(title);
}

void UIHud::SetAllKeyValue() { allKeyEnemyCount = Battlefield::Running().EnemiesInBattle(); }

void UIHud::RefreshProgress() {
    const Ref<BattleTaskInfo> node = NodeTasks();
    if (!node) return;
    const IBattle& battle = Battlefield::Running();
    Ref<GameTask::TimedTask> limit;
    Ref<GameTask::KillSomeKeyAI> kills;
    if (battle.Rules().usesLandingClock) {
        // On the landing the clock is a success task, so it is looked up in the success list; the
        // other modes look for theirs among the failure tasks.
        limit = FirstOf<GameTask::NTimeSkip>(node->TaskSuccessList);
        if (battle.Rules().countsEnemiesLeft) kills = FirstOf<GameTask::KillSomeKeyAI>(node->TaskSuccessList);
    } else {
        // A limit that loses the mission counts down in every mode; the daily ones add their count of key enemies.
        limit = FirstOf<GameTask::NTimeVictory>(node->TaskFaildList);
        if (battle.Rules().countsKeyKills) {
            // Keeps only tasks marked global, so a key-enemy task without that mark is not shown
            // as the count.
            kills = FirstOf<GameTask::KillSomeKeyAI>(
                node->TaskSuccessList.Where([](const Ref<GameTaskItem>& task) { return task->isGlobalTask; }));
        }
    }
    TimerContent->SetActive(static_cast<bool>(limit));
    // The landing shows its count of enemies left even without a clock.
    CountContent->SetActive(kills && (limit || battle.Rules().countsEnemiesLeft));
    // Rounded up and held at zero: 0.2 seconds left still shows 1, and a limit already overrun
    // shows 0 instead of a negative number.
    if (limit) TimerText->SetText(fmt::format("{}{}", CeilToInt(Max(limit->GetRemainTime(), 0)), Tr("mp30")));
    if (kills) {
        // Either the bare number still to kill, such as "12", or kills against the target, such as
        // "3/10".
        CountText->SetText(battle.Rules().countsEnemiesLeft ? std::to_string(allKeyEnemyCount)
                                                            : fmt::format("{}/{}", kills->nowCount, kills->setCount));
    }
    // This is tested each frame, so without isShakeEnd the shake and the blast would start again
    // in each frame of the last 1.5 seconds. The label still reads 2 when they begin, as 1.5 is
    // rounded up.
    if (limit && battle.Rules().shakesAsClockEnds && !isShakeEnd && limit->GetRemainTime() <= kShakeSecondsLeft) {
        isShakeEnd = true;
        // The camera may be missing; the sound plays either way.
        if (const Ref<PlayerCameraCtrl> camera = PlayerCameraCtrl::Instance.Lock()) camera->UIPlayShake();
        AudioController::Instance().PlayOneShot(AudioName::sfx_skill_grenade_blast);
    }
}

void UIHud::RefreshStarTaskInfo() {
    StarsLineContent->SetActive(false);
    const Ref<BattleTaskCtrl> tasks = Battlefield::Running().Objectives();
    const Ref<Mission> mission = Battlefield::CurrentMission();
    if (!tasks || !mission || !mission->mode || !mission->mode->HaveStarTask()) return;
    for (int line = 1; line <= kStarLines; ++line) {
        // Rows are numbered from 1 and tasks from 0, so "StarLine1" shows BranchTasks[0]. With a
        // single branch task, "StarLine2" is switched off and skipped.
        const Ref<Entity> row = StarsLineContent->Find(fmt::format("StarLine{}", line));
        row->SetActive(tasks->BranchTasks.HasIndex(line - 1));
        if (!row->IsActiveSelf()) continue;
        const Ref<GameTaskItem> task = tasks->BranchTasks[line - 1];
        const bool isMet = task->IsSuccess();
        // A task without a counter is treated as a count to one: "0/1" while open and "1/1" once
        // met.
        const Ref<INumberBranchTask> counted = task.As<INumberBranchTask>();
        const int total = counted ? counted->setCount : 1;
        const int current = counted ? counted->nowCount : isMet ? 1 : 0;
        const Color color = isMet ? kStarEarned : kStarOpen;
        row->Find("Star")->Get<Image>()->color = color;
        for (const char* name : {"Text", "ValueText"}) row->Find(name)->Get<Label>()->color = color;
        row->Find("Text")->Get<Label>()->SetText(task->GetDescription());
        // Tasks that show no number get an empty text, which also clears what the row held before.
        row->Find("ValueText")->Get<Label>()->SetText(task->ShowsNumber() ? fmt::format("{}/{}", current, total) : "");
    }
}

}  // namespace game
