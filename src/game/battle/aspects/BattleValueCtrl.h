#pragma once

#include "game/battle/GameResult.h"
#include "game/battle/IBattleCtrl.h"
#include "game/battle/KillWayInfo.h"
#include "game/player/Bonus.h"

namespace game {

/// One kill by the player's arrow, with a bonus for each of its kill ways.
struct KillInfo {
    Weak<AIBase> ai;
    List<Ref<KillWayInfo>> ways;
    List<Bonus> bonus;
};

/// Keeps what a campaign battle has earned, and pays it on a win.
class BattleValueCtrl : public IBattleCtrl {
public:
    /// The gold of the companions' kills.
    int killAddGold = 0;
    /// Runs on over restarts.
    Bonus sumBonus;
    List<Ref<KillWayInfo>> killWayList;
    List<KillInfo> ExtraBonus;
    /// Empty until the mission is won.
    Ref<GameResult> Result;

    void AddBonus(const Ref<AIBase>& ai, const List<Ref<KillWayInfo>>& ways);

    void OnRestart(const Level& levelInfo) override;
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) override;
    void OnExit(OutGameStation station) override { killAddGold = 0; }
};

}  // namespace game
