#pragma once

#include "game/battle/GameResult.h"
#include "game/battle/KillWayInfo.h"
#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/player/Bonus.h"

namespace game {

class IHitObject;
struct LevelInfo;

/// One kill by the player's arrow, with a bonus for each of its kill ways.
struct KillInfo {
    Weak<AIBase> ai;
    List<Ref<KillWayInfo>> ways;
    List<Bonus> bonus;
};

/// Keeps what a campaign battle has earned, and pays it on a win.
class BattleValueCtrl : public PVEBattleCtrl {
public:
    /// The gold of the companions' kills.
    int killAddGold = 0;
    /// Runs on over restarts.
    Bonus sumBonus;
    List<Ref<KillWayInfo>> killWayList;
    List<KillInfo> ExtraBonus;
    /// Empty until the mission is won.
    Ref<GameResult> Result;
    /// A kill of an enemy that is not a friend: its bonuses, the battle's running sum and its kill ways.
    Chain<const List<Bonus>&, float, const List<Ref<KillWayInfo>>&> OnAddBonus;
    /// The objectives that the won mission met; empty otherwise.
    Tasks battleSuccessedTasks;

    /// Records one kill by the player's arrow.
    void AddBonus(const Ref<AIBase>& ai, const Ref<IHitObject>& hit, const List<Ref<KillWayInfo>>& obj);

    void OnRestart(const Level& levelInfo) override;
    using PVEBattleCtrl::OnTaskResult;
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) override;
    /// Builds the result again from the objectives already met.
    void OnTaskResult();
    /// The result stays for the windows that leaving opens.
    void OnExit(OutGameStation station) override { killAddGold = 0; }
    /// Everything but the running sum, which lasts for the whole battle.
    void Reset() override;

private:
    /// Whether `battleSuccessedTasks` is that of a won mission, which may have met no objective.
    bool hasSucceededTasks = false;
};

}  // namespace game
