#pragma once

#include "game/battle/objectives/GameTaskItem.h"

namespace game {

class AnimatorObject;

/// The objectives of one node, which it polls every frame from `Begain` until they are released.
class BattleTaskInfo : public Object {
public:
    using Tasks = List<Ref<GameTaskItem>>;

    const Ref<layout::NodeInfo> nodeInfo;
    /// Any of the first wins the node and any of the second loses the battle; the third are the stars.
    Tasks TaskSuccessList, TaskFaildList, TaskBranchList;
    /// The one that lost the battle.
    Ref<GameTaskItem> faildTaskItem;
    bool IsSuccess = false;
    bool IsFail = false;
    /// A star has been earned during play.
    Callback<Ref<GameTaskItem>> onBranchComplete;

    explicit BattleTaskInfo(const Ref<layout::NodeInfo>& info);

    bool IsEnd() const { return IsSuccess || IsFail; }
    void TransmitGlobalTask(const BattleTaskInfo& lastInfo);
    void Begain();
    /// Releases all but the global objectives; and all of them.
    void OnNodeEnd();
    void End();

private:
    Tasks AllTasks() const;
    void OnGameUpdate();
};

/// Walks the nodes of one attempt by their objectives, and reports its result.
class BattleTaskCtrl : public Object {
public:
    using Tasks = BattleTaskInfo::Tasks;

    List<Ref<BattleTaskInfo>> battleTaskInfos;
    Ref<BattleTaskInfo> CurBattleTaskInfo;
    /// The mission's stars, and those that have been earned.
    Tasks BranchTasks;
    Tasks SuccessedTasks;
    bool IsGameResult = false;
    /// The closing cut-scene is playing or awaited.
    bool endPlayCG = false;

    void Init(const Ref<LevelInfo>& levelInfo);
    void Begain() { runNodeCoroutine = StartRoutine(RunNodes()); }
    void Dispose();
    /// Releases the objectives without a result.
    void GameEnd();
    void NextNode() { CurBattleTaskInfo->IsSuccess = true; }

    Tasks GetCurNodeTaskItems() const { return CurBattleTaskInfo->TaskBranchList; }
    /// Whether a star asks for that character's death.
    bool IsBranchTarget(int uid) const;
    std::string CurNodeTitle() const { return CurBattleTaskInfo->nodeInfo->nodeTitle; }
    std::string CurNodeDescrip() const { return CurBattleTaskInfo->nodeInfo->nodeDescrip; }

private:
    Routine RunNodes();
    Routine WaitEndDelay();
    Routine Win();
    void SettleStars();
    void BattleFail();
    void PlayBossEndTimeLine();
    void PlayEndTimeLine();
    bool IsPlayingTL() const;
    void EndGame();

    RoutineHandle runNodeCoroutine;
    Weak<AnimatorObject> endTimeLine;
};

}  // namespace game
