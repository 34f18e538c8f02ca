#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/BattleControllerBase.h"

namespace game {

class GVEBattleCtrl;
struct GVELevel;
struct GVELevelInfo;
struct GVENodeInfo;

/// The defence battle: the player and two computer defenders guard a crystal against waves of monsters that come node
/// by node, until the last node is over (a victory) or the crystal falls (a defeat). The hub holds one for every
/// battle; each battle builds its aspects anew. It runs the start-up steps and the node flow, and leaves to its aspects
/// the spawning, the units, the scoring and the settlement.
class BattleGVEController : public BattleControllerOf<GVELevelInfo, GVEBattleCtrl> {
public:
    /// The level of this battle.
    Ref<GVELevel> gveLevel;
    /// The battle has been decided: nothing enters a node or decides it again.
    bool gameIsEnd = false;
    bool isWon = false;
    /// The camera of the fly-over before the battle.
    Weak<Entity> camera;
    Ref<GVENodeInfo> currentNodeInfo;
    /// Looks at the crystal after a defeat; made again when it went with its scene.
    Weak<Camera> m_DieCamera;
    Tween dieCameraTween;

    /// Whether a defence battle has been decided; false outside one.
    static bool GameIsEnd();

    BattleType GetBattleType() const override { return BattleType::GVE; }
    /// Enters a battle on a random level of the selected difficulty.
    void EnterBattle() override;
    /// The developer entry: the same on the level that the developer tools chose.
    void EnterSelectBattle();
    /// Enters the next node of the level, or wins after the last.
    void EnterNextNode();
    /// Every aspect hears of the node, in order; then the player may shoot.
    void OnNextEvent(const Ref<GVENodeInfo>& nextNode);
    void GameWin();
    /// The crystal has fallen.
    void GameLose();
    /// Back to the defence's lobby.
    void ExitBattle();
    void Leave(OutGameStation station) override;

    /// The downloads that hold the defence's field.
    static constexpr char kCategory[] = "gve";
    /// Gives the scene's materials the shaders of the game's own build, where it has them.
    void ResetShader();
    /// Flies the defeat camera in to look down on `target`.
    void MoveDieCamera(Vec3 target);
    Ref<Camera> GetDieCamera();

    /// The layout of the battle's level; empty before the first battle.
    Ref<GVELevelInfo> LevelInfo() const;
    /// The score of all fighters that completes the level.
    int CompleteScore() const;

    // The rules of a defence battle
    Ref<PlayerRoleFuncBase> MakeRoleFunc(Role& role) const override;
    static constexpr BattleRules kRules{.defendsTarget = true,
                                        .autoRecycleArrow = true,
                                        .falconMarksFirstAttacker = false,
                                        .enemiesShowPointers = false,
                                        .showsBossHealth = false};
    const BattleRules& Rules() const override { return kRules; }

private:
    void Enter(const Ref<GVELevel>& level, bool withMusic);
    Routine LoadScene(bool withMusic);
    void OnSceneLoaded(bool withMusic);
    void InitCtrls();
    void StartGame();
    void RestartAttempt() override;
    Routine StartRoutineSteps();
    void Clear() override;
    /// Tells every aspect of the result, inside the one transaction of the battle's end.
    void Decide(bool won);

    RoutineHandle loading;
};

}  // namespace game
