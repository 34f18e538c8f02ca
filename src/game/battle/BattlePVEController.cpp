/*
 * Runs a campaign battle as a chain of nodes on one mission's layout, from the choice of the
 * mission to the return to the menus. The base's entering sequence asks for the mission and then
 * its ground, and StartGame begins an attempt, which makes the objectives and starts the first
 * node's steps. OnNextEvent passes from node to node, and OnTaskResult tells the aspects how it
 * ended. TaskCtrl doubles as the sign that a battle is live: each attempt makes it and Clear drops
 * it, so routines that wait under the cover test it again before they act.
 */
#include "game/battle/BattlePVEController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/kinds/Vehicles.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CutScenes.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/aspects/BattleNoviceCtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/steps/NodeStep.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/SideModes.h"
#include "game/core/BattleStatic.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/arrows/LastArrow.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/SceneController.h"
#include "game/sdk/PayStatistics.h"
#include "game/shop/GiftSpecialSystem.h"
#include "game/skills/eagle/Eagle.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/skills/status/BuffManager.h"

namespace game {

REGISTER_BATTLE_KIND(BattlePVEController);

namespace {

// The order here is the order in which a node's steps run, since RunActionQueue walks this array
// and keeps the steps that the node has: a node with TakeWeapon and InitNPC runs InitNPC first.
constexpr NodeQueue kStepOrder[] = {
    NodeQueue::InitNPC,    NodeQueue::PlayCG,     NodeQueue::InitPlayer, NodeQueue::PlayQTE,   NodeQueue::PlayEnterAnim,
    NodeQueue::OpenTaskUI, NodeQueue::TakeWeapon, NodeQueue::PlayerMove, NodeQueue::OpenHUDUI, NodeQueue::InitNpcDelay};

IBattleScreens& Screens() { return BattleScreens(); }

void ShowRole(bool show) {
    if (const Ref<Role> role = Role::Current()) role->ShowSelf(show);
}

void SetTaskResult(bool isDecided) {
    if (const Ref<Role> role = Role::Current()) role->isTaskResult = isDecided;
}

Ref<Eagle> EagleOf(const Role& role) { return role.eagle ? role.eagle->Get<Eagle>() : nullptr; }

void StopTheWorld() { BattleCtrl<BattleTimerCtrl>()->FreezeEnvironment(0, BattleTimerCtrl::kForced); }

/// Whoever asked for the battle has already closed the menu, and may have raised the loading screen, which the base
/// lowers as the entry is refused.
void RefuseEntry(std::string_view tipKey) {
    Screens().Say(tipKey);
    // The way back to the hub is taken only while the loading screen is up; otherwise the tip
    // alone is shown.
    if (Screens().IsLoading()) Screens().ReturnToHub();
}

// A driver's death counts only when the vehicle is still there and is an IndiaMoto: the driver of
// another kind of vehicle, or one whose vehicle is gone, gives false.
bool JudgeHaveLastArrow(const Ref<LastArrow>& shot) {
    if (!shot || !shot->ai || !shot->ai->HaveLastArrow()) return false;
    const AIBase& victim = *shot->ai;
    return !victim.isDriver || (victim.vehicle && victim.vehicle->IsKind(AISubType::IndiaMoto));
}

}  // namespace

// The rules

Ref<PlayMode> BattlePVEController::Mode() const { return m_mission ? m_mission->mode.Lock() : nullptr; }

// Answers the mode's rules, or the campaign's when there is no mode. A hold-out mission gets a
// copy with two more rules switched on; the copy lives in a member because a reference is
// returned, and the next call for such a mission writes over it.
const BattleRules& BattlePVEController::Rules() const {
    const Ref<PlayMode> mode = Mode();
    const BattleRules& row = mode ? mode->Rules() : kCampaignRules;
    if (!m_mission || !m_mission->missionData || !m_mission->missionData->isHoldOut) return row;
    holdOutRules = row;
    holdOutRules.usesLandingClock = true;
    holdOutRules.shakesAsClockEnds = true;
    return holdOutRules;
}

// The shot has ended with the battle undecided, so the mark goes and a later win does not wait the
// kill camera's time in ShowVictory. Nothing happens once the battle is decided or cleared.
void BattlePVEController::OnKillShotEnded() {
    if (!TaskCtrl || IsResult) return;
    IsLastArrow = false;
    if (!Screens().IsHudOpen()) Screens().OpenHud(nullptr);
}

float BattlePVEController::RequiredDamage() const { return m_mission ? m_mission->damage : 1; }

// Without a mode the answer is 1 whatever the row holds, while ZombieBirthHp hands the row's value
// back: a row of 300 gives 1 here and 300 there.
float BattlePVEController::EnemyBirthHp(float rowHp) const {
    const Ref<PlayMode> mode = Mode();
    return mode ? mode->EnemyBirthHp(rowHp) : 1;
}

float BattlePVEController::ZombieBirthHp(float rowHp) const {
    const Ref<PlayMode> mode = Mode();
    return mode ? mode->ZombieBirthHp(rowHp) : rowHp;
}

BattleHard BattlePVEController::Hardness() const {
    const Ref<PlayMode> mode = Mode();
    return mode ? mode->Hardness() : BattleHard::H1;
}

bool BattlePVEController::IsDailyChallenge() const {
    const Ref<PlayMode> mode = Mode();
    return mode && mode->IsDailyChallenge();
}

// Counts the enemies of every node, not just the current one. A row with a delayed count above 1
// adds that count and any other adds one, so enemy rows of 0, 1 and 4 give 6.
int BattlePVEController::EnemiesInBattle() const {
    if (!CurLevelInfo) return 0;
    int count = 0;
    for (const Ref<layout::NodeInfo>& node : CurLevelInfo->nodeInfos) {
        if (!node->aiInfo) continue;
        for (const Ref<AIItem>& row : node->aiInfo->aiItems) {
            if (row->camp == AIType::Enemy) count += row->delayCreateCount > 1 ? row->delayCreateCount : 1;
        }
    }
    return count;
}

// Entering

void BattlePVEController::EnterBattle(int id) { EnterBattle(ChapterController::Instance().FindMission(id)); }

void BattlePVEController::EnterBattle(const Ref<Mission>& mission) {
    entering = mission;
    // Tells an empty mission that was handed in from no mission at all: the first is refused,
    // while the second falls back on the current mission.
    missionHanded = true;
    BattleControllerBase::EnterBattle();
}

bool BattlePVEController::ChooseEntry() {
    // The flag is used up here, so the next entry that hands over no mission chooses its own.
    if (!std::exchange(missionHanded, false)) {
        // The campaign's current mission, or the landing's.
        AudioController::Instance().Stop(AudioType::Music);
        const Ref<PlayMode> mode = ChapterController::Instance().currentChapter->currentMode;
        entering = mode->type == ModeType::Land ? landMission : mode->CurrentMission();
    }
    // The choice waits in `entering` and leaves m_mission alone, because the base may still turn
    // this entry away while another ground is loading.
    if (entering) return true;
    RefuseEntry("battle_unknown_mission");
    return false;
}

bool BattlePVEController::ChooseGround() {
    // Reached only when no other ground is loading, so a second entry cannot change the mission
    // under the first.
    m_mission = std::exchange(entering, nullptr);
    CurLevelInfo = m_mission->LevelData();
    if (!CurLevelInfo) {
        Log::Error("Mission {} has no layout", m_mission->missionID);
        RefuseEntry("download23");
        return false;
    }
    // Comes after the layout has been found, so that a refused entry lends no weapon.
    RecommandWeapon();
    boosName = GetLastNodeBossID();
    return true;
}

void BattlePVEController::LoadGround() { LoadScene(CurLevelInfo->sceneName); }

void BattlePVEController::GuidUIEnterBattle(int level) {
    // Passing false leaves the input free and closes no window; the cover alone goes up for 0.3
    // seconds before the level is entered.
    StartRoutine(EnterBehindCover(kMenuFadeSeconds, false, [this, level] { EnterBattle(level); }));
}

// Goes from one level to the next without the base's leaving sequence, so the menus do not come
// back between them. The windows aspect is left out of the exit call, and SwitchToNextLevel closes
// the current window itself.
void BattlePVEController::EnterNextLevel() {
    ShowRole(false);
    ForEachCtrl([this](IBattleCtrl& ctrl) {
        if (&ctrl != windows.Get()) ctrl.OnExit(OutGameStation::Next);
    });
    // Clear leaves m_mission in place, and SwitchToNextLevel still needs its mode to find the next
    // mission.
    Clear();
    StartRoutine(SwitchToNextLevel());
}

// Unlike EnterNextLevel, this clears nothing and starts no entry: the aspects hear the exit and
// the objectives end, but both stay until a later Clear.
void BattlePVEController::LeaveForLevel() {
    ForEachCtrl([this](IBattleCtrl& ctrl) {
        if (&ctrl != windows.Get()) ctrl.OnExit(OutGameStation::Next);
    });
    if (TaskCtrl) TaskCtrl->GameEnd();
}

Routine BattlePVEController::SwitchToNextLevel() {
    constexpr float kCloseSeconds = 0.5f;
    // Raised through CoverEntry, so that the entry below knows the cover is up and takes no second
    // claim on it.
    CoverEntry();
    Screens().CloseCurrentWindow();
    // Waits 0.5 seconds for the window and 0.3 for the cover's fade, 0.8 in all, before the mode
    // is asked for its mission.
    co_await RealSeconds(kCloseSeconds + kMenuFadeSeconds);
    EnterBattle(m_mission->mode->CurrentMission());
}

void BattlePVEController::RecommandWeapon() const {
    // Stays empty in modes other than the daily mission and Christmas, and the player then keeps
    // the weapon already equipped. A loan lasts until LeaveHeard restores the player's own.
    Ref<WeaponInfo> lent;
    if (const Ref<DailyMissionMode> daily = m_mission->mode.As<DailyMissionMode>()) {
        lent = daily->randomWeaponInfo;
    } else if (m_mission->modeType == ModeType::Christmas) {
        lent = RecommandWeaponController::Instance().RecommandChristmasWeapon(m_mission->recommandWeapon);
    }
    if (lent) WeaponSystem::Instance().TemporaryEquipWeapon(lent);
}

// Only the last node is searched: a boss in an earlier node does not count, and the answer is then
// empty.
std::string BattlePVEController::GetLastNodeBossID() const {
    const Ref<AIItem> boss =
        CurLevelInfo->nodeInfos.Last()->aiInfo->aiItems.Find([](const Ref<AIItem>& row) { return row->isBoss; });
    return boss ? ToString(boss->model) : "";
}

void BattlePVEController::OnGroundLoaded() {
    // Runs once for each ground loaded; a restart loads no ground and so does not repeat it.
    if (m_mission->modeType == ModeType::Reward) PayStatistics::UpdateRewardModeNum();
}

void BattlePVEController::StartGame() {
    Restart();
    // Sent once for each entry, after the first attempt has been set up; Restart alone does not
    // send it.
    Events::Event_BattleStart.Dispatch(CurLevelInfo->ID);
}

void BattlePVEController::InitCtrls() {
    Append(New<BattleAICtrl>());
    Append(New<BattlePlayerCtrl>());
    // Kept apart from the list because the change of level and the win must leave this aspect out
    // by identity; `earnings` below is kept for the win.
    windows = New<BattleUIController>();
    Append(windows);
    Append(New<BattlePropsCtrl>());
    Append(New<BattleTimerCtrl>());
    Append(New<BattleEffectCtrl>());
    Append(New<BattleNoviceCtrl>());
    earnings = New<BattleValueCtrl>();
    Append(earnings);
    // Registered after the base has called Clear, which unregisters these same handlers;
    // registered any earlier, they would be lost before the battle began.
    Events::Event_BOSSENDTIMELINE.Register({this, &BattlePVEController::OnPlayBossEndTimeLine});
    Events::Event_FalconProtection.Register({this, &BattlePVEController::FalconProtect});
    BuffSystem::BuffFactory::Initialize();
}

// Playing

void BattlePVEController::UIClickRestartGame() {
    ShowRole(false);
    StartRoutine(RestartAfterLoading());
}

Routine BattlePVEController::RestartAfterLoading() {
    constexpr float kCloseSeconds = 0.2f;
    Screens().CloseCurrentWindow();
    co_await RealSeconds(kCloseSeconds);
    RaiseCover();
    co_await RealSeconds(kMenuFadeSeconds);
    // The battle may have been cleared, or an exit begun, during the half second of waiting. The
    // attempt is then left alone and the claim just taken on the cover is given back at once.
    if (TaskCtrl && !isExiting) {
        Restart();
    } else {
        LowerCover(0);
    }
}

void BattlePVEController::RestartAttempt() {
    SetTaskResult(false);
    // Ends the delayed victory or defeat of the last attempt, which would otherwise stop the world
    // or pay its rewards in the new one.
    disposeTools.Dispose();
    // The failure type is only a filler here, since NewGA returns before reading it for a start.
    GAStart(AttemptStatus::Start, TaskID::PlayerDead);
    DisposeBattleProcessAndCoroutine();
    if (TaskCtrl) TaskCtrl->Dispose();
    if (const Ref<Role> role = Role::Current()) {
        role->usedEagleEye = role->EagleHeadShot = role->isInvincible = false;
        if (const Ref<Eagle> eagle = EagleOf(*role)) eagle->attacked = false;
        role->SetDead(false);
    }
    Data = {};
    IsLastArrow = IsResult = IsPVEEnd = false;
    // Must be back at zero before GetCurNodeInfo is read below, or the attempt would begin at the
    // node where the last one stopped.
    CurNodeIndex = 0;
    Events::Event_GameRestart.Dispatch();
    // The aspects restart before the new objectives are made, so they cannot rely on TaskCtrl in
    // this call; in a battle's first attempt it is still empty.
    RestartAspects(CurLevelInfo);
    Station() = GameStation::Battle;

    TaskCtrl = New<BattleTaskCtrl>();
    TaskCtrl->Init(CurLevelInfo);
    TaskCtrl->Begain();
    // The empty last node marks the beginning of an attempt and keeps OnNextEvent from moving the
    // index.
    OnNextEvent(nullptr, GetCurNodeInfo());
    SkillEvents::OnBattleRestarted();
}

BattlePVEController::Node BattlePVEController::GetCurNodeInfo() const { return CurLevelInfo->nodeInfos[CurNodeIndex]; }

void BattlePVEController::OnNextEvent(const Node& lastNodeInfo, const Node& curNodeInfo) {
    // A node can be won while one of its steps still waits.
    DisposeBattleProcessAndCoroutine();
    Data.CurNodeDelayCreateNPC = 0;
    // While the aspects hear this, CurNodeIndex and CurNodeInfo still describe the node before, so
    // they must go by the two nodes passed to them.
    ForEachOwnCtrl([&](PVEBattleCtrl& ctrl) { ctrl.OnNextEvent(lastNodeInfo, curNodeInfo); });
    // The first call of an attempt has no last node and leaves the index at 0; the next call, with
    // the first node as the last one, makes it 1.
    if (lastNodeInfo) ++CurNodeIndex;
    CurNodeInfo = curNodeInfo;
    actionQueueCoroutine = StartRoutine(RunActionQueue(curNodeInfo));
}

// The node is taken by value, so the routine and its step maker keep hold of it across the waits,
// after the caller's reference has gone.
Routine BattlePVEController::RunActionQueue(Node node) {
    List<std::string> names;
    for (const NodeQueue step : kStepOrder) {
        if (node->playerInfo->nodeQueue.Has(step)) names.Add(ToString(step));
    }
    co_await RunStepQueue(
        names, [node](const std::string& name) -> Ref<BattleProcess> { return NodeStep::Create(name, node); });
    // For a node without a step that makes characters.
    GetCtrl<BattleAICtrl>()->isNexting = false;
}

void BattlePVEController::Pause() { ForEachCtrl(&IBattleCtrl::OnPause); }

void BattlePVEController::Continue() { ForEachCtrl(&IBattleCtrl::OnContinue); }

void BattlePVEController::NextNode() {
    if (TaskCtrl && !IsResult) TaskCtrl->NextNode();
}

// Finds the shot that ends the battle, and is more than a query: on success it freezes the
// characters, hides the role and stops the skill sounds. It answers only in an End node, and not
// in a boss hunt whose node names an end scene.
Ref<LastArrow> BattlePVEController::GetLastArrow() {
    if (!TaskCtrl || CurNodeInfo->nodeType != NodeType::End) return nullptr;
    if (Rules().isBossHunt && !CurNodeInfo->playerInfo->EndCGName.empty()) return nullptr;

    for (const Ref<GameTaskItem>& task : TaskCtrl->CurBattleTaskInfo->TaskSuccessList) {
        const Ref<LastArrow> shot = task->GetLastArrow();
        if (!JudgeHaveLastArrow(shot)) continue;
        // ShowVictory reads this to give the kill camera its longer wait.
        IsLastArrow = true;
        GetCtrl<BattleAICtrl>()->FreezeAllAIOnLastArrow();
        ShowRole(false);
        CutScenes::StopSkillSounds();
        return shot;
    }
    return nullptr;
}

void BattlePVEController::FalconProtect() {
    const Ref<Role> role = Role::Current();
    const Ref<AIBase> attacker = GetCtrl<BattleAICtrl>()->FirstAttackAI;
    // The eagle goes out only if the role has used the eagle eye in this attempt and the first
    // attacker is still alive.
    if (!role || !role->usedEagleEye || !attacker || attacker->isDead) return;
    // Measured along the role's own axes, 1.5 up and 0.2 to the right, so it turns with the role.
    const Vec3 offset = role->entity->Up() * 1.5f + role->entity->Right() * 0.2f;
    if (const Ref<Eagle> eagle = EagleOf(*role)) eagle->SetTarget(role->entity, attacker, offset);
}

void BattlePVEController::OnPlayBossEndTimeLine() {
    GetCtrl<BattleAICtrl>()->StopBT();
    GetCtrl<BattleAICtrl>()->FreezeAllAI();
}

// The result

void BattlePVEController::OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo,
                                       const Tasks& successedTasks) {
    // A step may still be waiting when the result comes, and must not go on over it.
    DisposeBattleProcessAndCoroutine();
    isWin = result;
    result ? OnWinResult(battleTaskInfo, successedTasks) : OnFailResult(battleTaskInfo, successedTasks);
    // On a win this goes out before the earnings and the windows have heard of it, since
    // ShowVictory is still in its first wait.
    Events::Event_BattleResult.Dispatch(result, CurLevelInfo->ID);
    if (m_mission && m_mission->IsBranchline())
        GiftSpecialSystem::Instance().PushGift(static_cast<int>(GigtPushEnum::PVE));
    SetTaskResult(true);
}

void BattlePVEController::OnWinResult(const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) {
    // The values and the windows hear of the win once its delay has passed.
    ForEachCtrl(
        [&](PVEBattleCtrl& ctrl) {
            // These two hear of the win later, from ShowVictory; told here as well, they would
            // hear it twice.
            if (&ctrl != earnings.Get() && &ctrl != windows.Get())
                ctrl.OnTaskResult(true, battleTaskInfo, successedTasks);
        },
        [](IBattleCtrl& ctrl) { ctrl.OnTaskResult(true); });
    // Held by disposeTools, so a restart or Clear during the wait ends it.
    disposeTools.AddItem(StartRoutine(ShowVictory(battleTaskInfo, successedTasks)));
    SkillEvents::TriggerBattleExited();
}

void BattlePVEController::OnFailResult(const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) {
    constexpr float kDefeatSeconds = 2;
    // A defeat has no delayed part for the aspects: the earnings and the windows hear it now with
    // the rest, and only the stopping of the world waits two seconds.
    ForEachCtrl([&](PVEBattleCtrl& ctrl) { ctrl.OnTaskResult(false, battleTaskInfo, successedTasks); },
                [](IBattleCtrl& ctrl) { ctrl.OnTaskResult(false); });
    disposeTools.AddItem(Delay::Seconds(kDefeatSeconds, &StopTheWorld));
    SkillEvents::TriggerBattleExited();
}

// Plays out the delayed half of a win: the characters freeze, the world stops a frame later, the
// earnings are counted, and the windows hear of it two frames after that. The arguments are taken
// by value because the routine outlives the call that started it.
Routine BattlePVEController::ShowVictory(Ref<BattleTaskInfo> battleTaskInfo, Tasks successedTasks) {
    constexpr float kKillCameraSeconds = 5;
    constexpr float kPlainSeconds = 1.5f;
    // A win by the last arrow waits 5 seconds, unless the objectives have an end scene to play;
    // any other win waits 1.5.
    co_await RealSeconds(IsLastArrow && !TaskCtrl->endPlayCG ? kKillCameraSeconds : kPlainSeconds);
    GetCtrl<BattleAICtrl>()->FreezeAllAIPuppet();
    co_await NextFrame();
    StopTheWorld();
    GetCtrl<BattleValueCtrl>()->OnTaskResult(true, battleTaskInfo, successedTasks);
    // In the frame of the win's rewards, so that the pot's share and the counts go into the same commit.
    GetCtrl<BattleUIController>()->RecordResult(true);
    co_await Frames(2);
    GetCtrl<BattleUIController>()->OnTaskResult(true, battleTaskInfo, successedTasks);
}

// Leaving

void BattlePVEController::UIExitBattle(OutGameStation station, bool pauseUIExit) {
    // The flag is raised only when there is a battle, so a call without one does not block a later
    // exit. While it is up, further exits are ignored and a waiting restart gives way.
    if (!TaskCtrl || std::exchange(isExiting, true)) return;
    SkillEvents::TriggerBattleExited();
    AudioController::Instance().Stop(AudioType::CAR, true);
    AudioController::Instance().Stop(AudioType::Helicopter);
    StartRoutine(ExitAfterLoading(station, pauseUIExit));
}

Routine BattlePVEController::ExitAfterLoading(OutGameStation station, bool pauseUIExit) {
    constexpr float kCloseSeconds = 0.4f;
    constexpr float kSilenceSeconds = 0.1f;
    Screens().CloseCurrentWindow();
    co_await RealSeconds(kCloseSeconds);
    // The battle may have been cleared during the wait, and its timer aspect with it.
    if (TaskCtrl) GetCtrl<BattleTimerCtrl>()->UnFreezeEnvironment(BattleTimerCtrl::kLastArrow);
    RaiseCover();
    co_await RealSeconds(kMenuFadeSeconds);
    // Lowered before the test below, so that exits are accepted again whichever way it goes.
    isExiting = false;
    if (!TaskCtrl) co_return LowerCover(0);
    ExitBattle(station, pauseUIExit);
    AudioController::Instance().Stop(AudioType::Music);
    // The routine does not wait for a knock-out scene's tap: the menu's music follows 0.1 seconds
    // after ExitBattle returns, even if the scene is still to end.
    co_await Seconds(kSilenceSeconds);
    AudioController::Instance().Play(AudioName::UI_Music, true);
}

// Clears the buffs and the timer, then either returns to the menu at once or plays the knock-out
// scene first. An exit from the pause window skips that scene. The aspects must still be alive
// here, as PlayKnockOut uses them.
void BattlePVEController::ExitBattle(OutGameStation station, bool pauseUIExit) {
    if (!TaskCtrl) return;
    GetCtrl<BattlePlayerCtrl>()->RemoveAllBuff();
    GetCtrl<BattleTimerCtrl>()->Reset();
    if (!CurLevelInfo->isKOTimeLine || pauseUIExit) return ReturnToMenu(station);
    SceneController::Instance().Get(SceneName::SceneKO)->Load({this, [this, station] { PlayKnockOut(station); }});
}

void BattlePVEController::PlayKnockOut(OutGameStation station) {
    LowerCover(kCoverSeconds);
    BattleController::Instance().CreateStage();
    GetCtrl<BattleEffectCtrl>()->ClearDisposObj();
    GetCtrl<BattleUIController>()->CloseTopMenuAndVictoryPanel();
    const Completion<> leave{this, [this, station] { ReturnToMenu(station); }};
    // When there is no timeline to play its callback never comes, so the return is made here;
    // otherwise the player would be left in the knock-out scene.
    if (!PlayTimeline(GetKOTimelineName(), [leave] { BattleScreens().WaitForTap(leave); })) ReturnToMenu(station);
}

bool BattlePVEController::PlayTimeline(const std::string& Name, const Completion<>& completeCallBack) {
    constexpr float kAboveTheMenu = 98;
    const Ref<AnimatorObject> timeLine = CutScenes::Create(Name);
    if (!timeLine) return false;
    if (const Ref<Camera> camera = timeLine->entity->GetInChildren<Camera>()) camera->depth = kAboveTheMenu;
    // Set before Play, so that even a timeline that ends at once is heard.
    timeLine->OnComplete(completeCallBack);
    timeLine->Play();
    return true;
}

std::string BattlePVEController::GetKOTimelineName() const {
    using Names = OrderedMap<std::string, std::string>;
    const Ref<TextAsset> config = Assets::Find<TextAsset>("KOTimelineConfig");
    const Names names = config ? FromJson<Names>(Json::Parse(config->text)) : Names();
    // The level's ID is the key; a level without an entry, or a missing config, gets the common
    // timeline.
    return names.GetOr(std::to_string(CurLevelInfo->ID), "BOSS_execute_timeline");
}

void BattlePVEController::ReturnToMenu(OutGameStation station) {
    // Kept because LeaveScreens, which the base calls on the way out, is given no station.
    exitStation = station;
    BattleControllerBase::ExitBattle(station);
}

void BattlePVEController::LeaveBegins() { SetTaskResult(false); }

void BattlePVEController::LeaveScreens() {
    Events::Event_BattleExit.Dispatch(CurLevelInfo->ID);
    Log::Info("The battle is left for {}", ToString(exitStation));
    Events::Event_BattleController.Dispatch("ExitBattle");
}

// Runs after the battle has been cleared and its end announced. EnterNextLevel does not come
// through here, so a weapon on loan stays equipped from one level to the next.
void BattlePVEController::LeaveHeard() {
    boosName.clear();
    WeaponSystem::Instance().RestoreEquipWeapon();
}

void BattlePVEController::Clear() {
    // TaskCtrl is emptied before the objectives are disposed, so whatever tests it during the
    // disposal already finds no battle.
    if (TaskCtrl) std::exchange(TaskCtrl, nullptr)->Dispose();
    BattleControllerBase::Clear();
    // The base has just emptied the list of aspects; these references would otherwise keep two of
    // them alive.
    windows = nullptr;
    earnings = nullptr;
    Events::Event_BOSSENDTIMELINE.Unregister({this, &BattlePVEController::OnPlayBossEndTimeLine});
    Events::Event_FalconProtection.Unregister({this, &BattlePVEController::FalconProtect});
}

}  // namespace game
