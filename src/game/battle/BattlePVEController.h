#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/battle/aspects/PVEBattleCtrl.h"

namespace game {

class AnimatorObject;
class BattleTaskCtrl;
class BattleUIController;
class BattleValueCtrl;
struct LevelInfo;
class Mission;
class PlayMode;
enum class TaskID : int;

/// How far an attempt has come, for analytics.
enum class AttemptStatus { Start, Fail, Win };

/// Runs a campaign mission: loads it, walks its nodes, declares the result and returns to the menu.
class BattlePVEController : public BattleControllerOf<LevelInfo, PVEBattleCtrl> {
public:
    using Level = Ref<LevelInfo>;
    using Node = PVEBattleCtrl::Node;
    using Tasks = PVEBattleCtrl::Tasks;

    Ref<Mission> m_mission;
    Level CurLevelInfo;
    int CurNodeIndex = 0;
    Node CurNodeInfo;
    /// The objectives of this attempt; empty outside a battle.
    Ref<BattleTaskCtrl> TaskCtrl;
    bool isWin = false;
    /// Set by a governed place's battle: whether it is the fight before the governorship.
    std::optional<bool> isPreGovern;
    /// The model of the last node's boss, if it has one.
    std::string boosName;
    /// The kill camera has been set off in this attempt.
    bool IsLastArrow = false;

    BattleType GetBattleType() const override { return BattleType::PVE; }

    // The rules of a campaign battle, which its mission's mode decides

    /// The mode's row; a hold-out mission adds the landing's clock and the shaking at its end.
    const BattleRules& Rules() const override;
    Ref<Mission> CurrentMission() const override { return m_mission; }
    bool WonMission() const override { return isWin; }
    Node CurrentNode() const override { return CurNodeInfo; }
    Ref<BattleTaskCtrl> Objectives() const override { return TaskCtrl; }
    bool LastArrowFired() const override { return IsLastArrow; }
    void OnKillShotEnded() override;
    float RequiredDamage() const override;
    float EnemyBirthHp(float rowHp) const override;
    float ZombieBirthHp(float rowHp) const override;
    BattleHard Hardness() const override;
    bool IsDailyChallenge() const override;
    int EnemiesInBattle() const override;

    // Entering
    void SetLandModeMission(const Ref<Mission>& mission) { landMission = mission; }
    /// `EnterBattle()` enters the campaign's current mission, or the landing's; these enter that one.
    using BattleControllerBase::EnterBattle;
    void EnterBattle(int id);
    void EnterBattle(const Ref<Mission>& mission);
    /// By mission id, behind the loading screen.
    void GuidUIEnterBattle(int level);
    /// Leaves for the mode's current mission, without passing through the menu.
    void EnterNextLevel();
    /// Lets go of a finished attempt before another mission is entered straight away; the windows stay.
    void LeaveForLevel();

    // Playing
    void UIClickRestartGame();
    void Pause() override;
    void Continue();
    /// Wins the current node.
    void NextNode();
    Node GetCurNodeInfo() const;
    Ref<LastArrow> GetLastArrow() override;

    // Called by the objectives
    void OnNextEvent(const Node& lastNodeInfo, const Node& curNodeInfo);
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks);
    /// The analytics event of the run's start or end, from the mission being played.
    void GAStart(AttemptStatus status, TaskID failType) const;
    void NewGA(AttemptStatus status, const std::string& GAModeType, const std::string& levelID, bool isConditionOk,
               TaskID failType) const;

    // Leaving. `pauseUIExit` skips the knock-out cut-scene.
    void UIExitBattle(OutGameStation station, bool pauseUIExit);
    void ExitBattle(OutGameStation station, bool pauseUIExit);
    void Leave(OutGameStation station) override { UIExitBattle(station, true); }

private:
    /// The mission's mode; empty before the first mission.
    Ref<PlayMode> Mode() const;
    bool ChooseEntry() override;
    /// The window or the routine that asks for a mission covers the menu; one entered straight loads in view.
    bool CoversEntry() const override { return false; }
    bool ChooseGround() override;
    float RefusedCoverSeconds() const override { return 0; }
    void LoadGround() override;
    Routine SwitchToNextLevel();
    void RecommandWeapon() const;
    std::string GetLastNodeBossID() const;
    void OnGroundLoaded() override;
    void InitCtrls() override;
    void StartGame() override;
    Routine RestartAfterLoading();
    void RestartAttempt() override;
    Routine RunActionQueue(Node node);
    /// Every aspect but the values and the windows hears of the win at once; they hear of it after its delay.
    void OnWinResult(const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks);
    /// Every aspect hears of the loss at once, and the world stops a little later.
    void OnFailResult(const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks);
    Routine ShowVictory(Ref<BattleTaskInfo> battleTaskInfo, Tasks successedTasks);
    void FalconProtect();
    void OnPlayBossEndTimeLine();
    Routine ExitAfterLoading(OutGameStation station, bool pauseUIExit);
    void PlayKnockOut(OutGameStation station);
    std::string GetKOTimelineName() const;
    /// Plays the cut-scene of that name above the menus, and calls back once it has run; false when there is none.
    bool PlayTimeline(const std::string& Name, const Completion<>& completeCallBack);
    /// The one way out of every exit, its cover up; the menus come back as the aspects hear it, and the menus' music
    /// follows the exit's routine.
    void ReturnToMenu(OutGameStation station);
    bool MenusReturnWithAspects() const override { return true; }
    bool PlaysMenuMusicAtExit() const override { return false; }
    void LeaveBegins() override;
    /// Who waits for the exit (the guide) hears of it once the menus are back, before the aspects do.
    void LeaveScreens() override;
    /// The boss's name goes, and the player's own weapon comes back, once the exit has been heard.
    void LeaveHeard() override;
    void Clear() override;

    Ref<Mission> landMission;
    /// The mission that the entry under way enters, and whether a caller handed it.
    Ref<Mission> entering;
    bool missionHanded = false;
    OutGameStation exitStation{};
    /// The aspects that wait for the victory's own moment, and stay for the next mission.
    Ref<BattleUIController> windows;
    Ref<BattleValueCtrl> earnings;
    bool isExiting = false;
    /// The row of a hold-out mission, made from its mode's as it is asked for.
    mutable BattleRules holdOutRules;
};

}  // namespace game
