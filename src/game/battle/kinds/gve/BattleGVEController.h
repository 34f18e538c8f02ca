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
    // `EnterBattle` enters a battle on a random level of the selected difficulty.
    /// The developer entry: the same on the level that the developer tools chose, without the battle's music.
    void EnterSelectBattle();
    /// Enters the next node of the level, or wins after the last.
    void EnterNextNode();
    /// Every aspect hears of the node, in order; then the player may shoot.
    void OnNextEvent(const Ref<GVENodeInfo>& nextNode);
    void GameWin();
    /// The crystal has fallen.
    void GameLose();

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
    /// While a skill of the player's is in use.
    bool PlayerFireMuted() const override;

private:
    bool BeginEntry() override;
    bool ChooseGround() override;
    /// The field is downloaded if need be, then its scene loads.
    void LoadGround() override;
    Routine LoadScene();
    void OnGroundLoaded() override;
    void InitCtrls() override;
    void StartGame() override;
    /// The cover begins to go before the start, which its first step, the fly-over, waits for.
    CoverLift LiftsCover() const override { return CoverLift::BeforeItsStart; }
    /// The cover fades in over the scene's going; the aspects hear the exit in the battle, and the lobby opens before
    /// the menus' station returns.
    ExitCover ExitCoverKind() const override { return ExitCover::Fade; }
    void LeaveScreens() override;
    void LeaveEnds() override;
    void RestartAttempt() override;
    Routine StartRoutineSteps();
    void Clear() override;
    /// Decides the battle once, with what `ends` does as it is decided, inside the one transaction of the battle's end
    /// that tells every aspect of the result.
    void Decide(bool won, const std::function<void()>& ends);

    RoutineHandle loading;
    /// The level that the entry under way plays, if it was chosen; a random one otherwise.
    Ref<GVELevel> chosenLevel;
    /// Whether the entry under way plays the battle's music, and whether the battle being loaded does.
    bool withMusic = true;
    bool enteredWithMusic = true;
};

}  // namespace game
