/*
 * Runs a battle as a chain of nodes, each decided by its objectives. Init builds the objectives of
 * every node at once and hands the global ones down the chain; the routine RunNodes then starts a
 * node, waits for its end and moves on, fails or wins. The polling in OnGameUpdate signals the
 * routine through IsSuccess and IsFail, and a boss's closing cut-scene ends a node by the same
 * flag. Both results are reported before GameEnd disposes the objectives.
 */
#include "game/battle/objectives/BattleTaskCtrl.h"

#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CutScenes.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/battle/steps/NodeStep.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"

namespace game {

namespace {

using Tasks = BattleTaskInfo::Tasks;

BattlePVEController& Battle() { return *game::Battle<BattlePVEController>(); }

// Rows for which Create returns nothing are left out. The list a row stands in settles its type,
// whatever the row says, and stars are all made global so that they outlive their node.
Tasks CreateTasks(const List<Ref<TaskItem>>& rows, TaskType type) {
    Tasks tasks;
    for (const Ref<TaskItem>& row : rows) {
        const Ref<GameTaskItem> task = GameTaskItem::Create(row);
        if (!task) continue;
        task->taskType = type;
        task->isGlobalTask |= type == TaskType::Branch;
        tasks.Add(task);
    }
    return tasks;
}

bool IsGlobal(const Ref<GameTaskItem>& task) { return task->isGlobalTask; }

/// Runs each in turn, as far as the first whose answer is yes.
Ref<GameTaskItem> RunUntil(const Tasks& tasks, bool (GameTaskItem::*question)()) {
    return tasks.Find([question](const Ref<GameTaskItem>& task) {
        task->OnBattleRunning();
        return ((*task).*question)();
    });
}

std::string EndCGSeenKey() { return Format("EndCGPlayOnce{0}", Battle().m_mission->missionID); }

}  // namespace

BattleTaskInfo::BattleTaskInfo(const Ref<layout::NodeInfo>& info)
    : nodeInfo(info),
      TaskSuccessList(CreateTasks(info->taskInfo->taskSuccessList, TaskType::Main)),
      TaskFaildList(CreateTasks(info->taskInfo->taskFaildList, TaskType::Main)),
      TaskBranchList(CreateTasks(info->taskInfo->taskBranchList, TaskType::Branch)) {}

// Adds the same objects, not copies, so a counter goes on from node to node. Init passes the node
// just before, which already holds what it was given, so a global objective of node 0 also reaches
// node 2.
void BattleTaskInfo::TransmitGlobalTask(const BattleTaskInfo& lastInfo) {
    TaskSuccessList.AddAll(lastInfo.TaskSuccessList.Where(&IsGlobal));
    TaskFaildList.AddAll(lastInfo.TaskFaildList.Where(&IsGlobal));
    TaskBranchList.AddAll(lastInfo.TaskBranchList.Where(&IsGlobal));
}

Tasks BattleTaskInfo::AllTasks() const {
    Tasks all = TaskBranchList;
    all.AddAll(TaskSuccessList);
    all.AddAll(TaskFaildList);
    return all;
}

void BattleTaskInfo::Begain() {
    for (const Ref<GameTaskItem>& task : AllTasks()) task->IsStart = true;
    GameHooks::OnGameUpdate += {this, &BattleTaskInfo::OnGameUpdate};
    if (nodeInfo->bGMusic == BGMusic::None) return;
    AudioController::Instance().Stop(AudioType::Music);
    AudioController::Instance().Play(Util::ToEnum<AudioName>(ToString(nodeInfo->bGMusic)), true);
}

void BattleTaskInfo::OnGameUpdate() {
    // If a success and a failure fall in the same frame, both flags are set and RunNodes, which
    // tests IsSuccess first, counts a win.
    if (RunUntil(TaskSuccessList, &GameTaskItem::IsSuccess)) IsSuccess = true;

    // Nothing can be lost while the kill camera follows the winning shot.
    const Ref<Role> role = Role::Current();
    if (role && !role->ContainBuff(BuffID::LastArrow)) {
        if (const Ref<GameTaskItem> failed = RunUntil(TaskFaildList, &GameTaskItem::IsFail)) {
            faildTaskItem = failed;
            IsFail = true;
        }
    }

    for (const Ref<GameTaskItem>& star : TaskBranchList) {
        if (star->HasSuccess) continue;
        star->OnBattleRunning();
        if (star->IsResultRun() || !star->IsSuccess()) continue;
        // Set before the announcements, so listeners find the star earned. The test at the top of
        // the loop then keeps it from being counted again, also in later nodes that share it.
        star->HasSuccess = true;
        Events::BranchTaskComplete.Dispatch(star);
        onBranchComplete(star);
    }
}

void BattleTaskInfo::OnNodeEnd() {
    for (const Ref<GameTaskItem>& task : AllTasks()) {
        // Global objectives go on listening, because the next node holds the same objects.
        if (!task->isGlobalTask) task->Dispose();
    }
    GameHooks::OnGameUpdate -= {this, &BattleTaskInfo::OnGameUpdate};
}

void BattleTaskInfo::End() {
    OnNodeEnd();
    // Objectives can meet Dispose several times, through OnNodeEnd, through nodes that share them
    // and through GameEnd followed by BattleTaskCtrl::Dispose, so every override must bear
    // repeats.
    for (const Ref<GameTaskItem>& task : AllTasks()) task->Dispose();
}

void BattleTaskCtrl::Init(const Ref<LevelInfo>& levelInfo) {
    Events::Event_BOSSENDTIMELINE.Register({this, &BattleTaskCtrl::PlayBossEndTimeLine});
    for (const Ref<layout::NodeInfo>& node : levelInfo->nodeInfos) {
        const Ref<BattleTaskInfo> info = New<BattleTaskInfo>(node);
        info->onBranchComplete = {this, [this](const Ref<GameTaskItem>& star) { SuccessedTasks.Add(star); }};
        // Must come before Add, or Last would be this node itself.
        if (!battleTaskInfos.IsEmpty()) info->TransmitGlobalTask(*battleTaskInfos.Last());
        battleTaskInfos.Add(info);
    }
    // Being global, the first node's stars are in every later node too. First needs a node to
    // exist, and LevelInfo::Read refuses levels without one.
    BranchTasks = battleTaskInfos.First()->TaskBranchList;
}

void BattleTaskCtrl::Dispose() {
    Events::Event_BOSSENDTIMELINE.Unregister({this, &BattleTaskCtrl::PlayBossEndTimeLine});
    runNodeCoroutine.Stop();
    if (endTimeLine) endTimeLine->Stop();
    for (const Ref<BattleTaskInfo>& info : battleTaskInfos) info->End();
}

void BattleTaskCtrl::GameEnd() {
    SDKMgr::Instance().MyCommon->CancelVibrate();
    const Ref<Role> role = Role::Current();
    if (const Ref<CompositeBow> bow = role ? role->weapon.As<CompositeBow>() : nullptr) bow->GameEndBreathing();
    for (const Ref<BattleTaskInfo>& info : battleTaskInfos) info->End();
}

bool BattleTaskCtrl::IsBranchTarget(int uid) const {
    return BranchTasks.Any([uid](const Ref<GameTaskItem>& star) {
        const auto hunt = star.As<GameTask::KillSpecialNpc>();
        return hunt && hunt->ids.IndexOf(uid) == 0;
    });
}

Routine BattleTaskCtrl::RunNodes() {
    for (int index = 0;; ++index) {
        CurBattleTaskInfo = battleTaskInfos[index];
        CurBattleTaskInfo->Begain();
        co_await Until([this] { return CurBattleTaskInfo->IsEnd(); });
        Battle().IsPVEEnd = true;
        if (!CurBattleTaskInfo->IsSuccess) co_return BattleFail();

        PayStatistics::UpdateWinTotal(Battle().m_mission->missionID);
        NodeStep::CloseHud();
        if (!battleTaskInfos.HasIndex(index + 1)) break;
        // The finished node is still polled during this wait and the next, so a star can be earned
        // until OnNodeEnd.
        co_await WaitEndDelay();
        co_await Until([] { return !Role::Current() || Role::Current()->canNextNode; });
        CurBattleTaskInfo->OnNodeEnd();
        // The current node changes before OnNextEvent, so whatever that sets off already sees the
        // new one. Its objectives start only when the loop comes round to Begain.
        const Ref<BattleTaskInfo> last = std::exchange(CurBattleTaskInfo, battleTaskInfos[index + 1]);
        Battle().OnNextEvent(last->nodeInfo, CurBattleTaskInfo->nodeInfo);
    }
    co_await Win();
}

Routine BattleTaskCtrl::WaitEndDelay() {
    const double delay = CurBattleTaskInfo->nodeInfo->playerInfo->EndDelay;
    if (delay > 0) co_await RealSeconds(static_cast<float>(delay));
}

Routine BattleTaskCtrl::Win() {
    constexpr float kSettleSeconds = 0.3f;
    if (const Ref<Role> role = Role::Current()) role->isInvincible = true;
    IsGameResult = Battle().IsResult = true;
    co_await RealSeconds(kSettleSeconds);
    // Comes before the end delay and the cut-scene, so that the time they take has no part in the
    // judgement.
    SettleStars();
    Battle().GAStart(AttemptStatus::Win, TaskID::PlayerDead);
    co_await WaitEndDelay();

    const PlayerInfo& info = *CurBattleTaskInfo->nodeInfo->playerInfo;
    const bool wasSeen = info.endCGPlayOnce && LocalFileMgr::GetInt(EndCGSeenKey(), 0) > 0;
    if (!info.EndCGName.empty() && !wasSeen) {
        endPlayCG = true;
        BattleCtrl<BattleTimerCtrl>()->Reset();
        const bool playsHere = Battle().Rules().objectivesPlayEndCutScene && Battle().CurLevelInfo->isNeedPlayDoubleTl;
        // A cut-scene that is already running, such as the boss's, is waited for and not started
        // again.
        if (playsHere && !IsPlayingTL()) PlayEndTimeLine();
        co_await While([this] { return IsPlayingTL(); });
        // Marked after the wait, so a clip cut short by leaving the battle is not recorded as
        // seen.
        if (playsHere && info.endCGPlayOnce) LocalFileMgr::SetInt(EndCGSeenKey(), 1);
    }
    EndGame();
}

void BattleTaskCtrl::SettleStars() {
    // No star is added twice: OnGameUpdate passes over those with IsResultRun, and only those are
    // taken here.
    SuccessedTasks.AddAll(
        BranchTasks.Where([](const Ref<GameTaskItem>& star) { return star->IsResultRun() && star->IsSuccess(); }));
    // The windows ask later, when the clocks and counters could have moved on.
    for (const Ref<GameTaskItem>& star : SuccessedTasks) star->HasSuccess = true;
    // Winning counts as an objective of its own: two stars earned make three entries.
    SuccessedTasks.Add(New<GameTask::LevelComplete>());
}

void BattleTaskCtrl::BattleFail() {
    PayStatistics::UpdateLoseTotal(Battle().m_mission->missionID);
    // OnGameUpdate stopped at the first failure, but here each objective is asked again. If
    // several have failed the last is reported, and if none says so any more, PlayerDead stands
    // in.
    const Tasks failed =
        CurBattleTaskInfo->TaskFaildList.Where([](const Ref<GameTaskItem>& task) { return task->IsFail(); });
    Battle().GAStart(AttemptStatus::Fail, failed.IsEmpty() ? TaskID::PlayerDead : failed.Last()->taskName);
    IsGameResult = true;
    Battle().OnTaskResult(false, CurBattleTaskInfo, {});
    GameEnd();
}

void BattleTaskCtrl::PlayBossEndTimeLine() {
    if (CurBattleTaskInfo->nodeInfo->playerInfo->EndCGName.empty() || IsPlayingTL()) return;
    NodeStep::CloseHud();
    CutScenes::StopSkillSounds();
    PlayEndTimeLine();
    // The boss need not die for the mission to be won.
    if (IsPlayingTL()) {
        endTimeLine->OnComplete({this, &BattleTaskCtrl::NextNode});
    } else {
        // No cut-scene could be made, so the node is won at once; otherwise RunNodes would wait
        // for a callback that never comes.
        NextNode();
    }
}

void BattleTaskCtrl::PlayEndTimeLine() {
    if (endTimeLine) endTimeLine->Stop();
    endTimeLine = CutScenes::Create(CurBattleTaskInfo->nodeInfo->playerInfo->EndCGName);
    if (!endTimeLine) return;
    AudioController::Instance().Stop(AudioType::Effect);
    if (const Ref<Role> role = Role::Current()) role->ShowSelf(false);
    endTimeLine->OnComplete({this, [this] {
                                 if (Battle().Rules().isBossHunt) endTimeLine->Pause();
                                 BattleScreens().WithdrawSkip();
                             }});
    CutScenes::OfferSkip(endTimeLine);
    endTimeLine->Play();
}

// The weak reference makes a destroyed timeline count as finished, so Win does not go on waiting
// for it.
bool BattleTaskCtrl::IsPlayingTL() const { return endTimeLine && !endTimeLine->isDone; }

void BattleTaskCtrl::EndGame() {
    Battle().OnTaskResult(true, CurBattleTaskInfo, SuccessedTasks);
    GameEnd();
}

}  // namespace game
