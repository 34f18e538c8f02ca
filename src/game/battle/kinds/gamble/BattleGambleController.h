#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/battle/kinds/gamble/GambleBattleCtrl.h"

namespace game {

ENUM(BattleGambleState, Prepare, RoundRuning, RoundPause, GameEnd);

/// The shooting range: loads its scene, readies the player, then runs ring after ring until the run is paid, lost or
/// left. The rules of a run are `GambleSystem`'s; this only paces them.
class BattleGambleController : public BattleControllerWith<GambleBattleCtrl> {
public:
    BattleType GetBattleType() const override { return BattleType::Gamble; }
    BattleGambleState battleGambleState() const { return m_battleGambleState; }
    void SetBattleGambleState(BattleGambleState state);
    /// A battle of this kind has been entered and not yet left.
    bool IsRunning() const { return inBattle; }

    void StartNextRound();
    void OnRoundWin();
    void OnRoundLose();
    /// Leaving goes back to the hub, and the run is reset.
    void Leave(OutGameStation) override { ExitBattle(); }
    /// Delayed work of the run, which must not outlive the battle.
    void Later(RoutineHandle work) { disposeTools.AddItem(std::move(work)); }

    // The range has no enemies to point at, no boss and no skills.
    static constexpr BattleRules kRules{
        .autoRecycleArrow = true, .enemiesShowPointers = false, .showsBossHealth = false};
    const BattleRules& Rules() const override { return kRules; }
    /// Between rings, and while the automatic fire shoots.
    bool PlayerFireMuted() const override;

private:
    bool BeginEntry() override;
    void LoadGround() override;
    void InitCtrls() override;
    void StartGame() override;
    /// Lends the weapon, readies the role and the aspects and runs the start-up steps.
    void RestartAttempt() override;
    Routine StartRoutineSteps();
    /// The cover that is up comes down as the menus come back, and the range's aspects bring them back.
    bool MenusReturnWithAspects() const override { return true; }
    void LeaveBegins() override;
    void LeaveEnds() override;

    BattleGambleState m_battleGambleState = BattleGambleState::Prepare;
};

}  // namespace game
