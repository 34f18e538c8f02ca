#pragma once

#include "engine/scene/Forward.h"
#include "game/battle/BattleControllerBase.h"
#include "game/battle/kinds/pvp/PVPBattleCtrl.h"

namespace game {

class IArrow;
class IRole;
enum class HitMaterial : int;
struct PVPLevel;

/// A PVP match: the player against seven computer opponents on one map, each for their own or in two camps of four,
/// until the map's time runs out. The hub holds one for every match; each match builds its aspects anew. It answers
/// the rules of a match, and leaves to its aspects the opponents, the spawn points, the scoring and the clock.
class BattlePVPController : public BattleControllerOf<PVPLevelInfo, PVPBattleCtrl> {
public:
    /// Whether the match is fought in two camps rather than each for their own.
    bool isCampMode = false;
    /// The map of the current match.
    Ref<game::PVPLevel> PVPLevel;
    /// The camera of the fly-over before the match.
    Weak<Camera> camera;
    /// The match counts as won: the player ended in the first four places.
    bool BattleResultWin = false;
    /// The player's cups as the match was entered.
    int pvpTestCup = 0;
    /// Which of the two camp emblems the player's side shows; drawn anew for every match.
    bool playerCampZL = false;

    BattleType GetBattleType() const override { return BattleType::PVP; }

    /// The lobby's entry: the mode, the camp emblem and the map, then the match.
    void EnterBattle(bool isCampMode);
    using BattleControllerBase::EnterBattle;
    /// The map's time has run out: the aspects score it, and the result shows.
    void OnResult();
    /// The opponents that pass, in their order, then the player's role if it passes.
    List<Ref<IRole>> GetAllRoles(const std::function<bool(const Ref<IRole>&)>& condition = {}) const;
    /// Sends the match's analytics event: 0 started, 1 lost or aborted, 2 won.
    void GAStart(int status) const;
    /// The player's role has fallen: its die animation and the camera's field of view, at once.
    void OnPlayerDie(const Ref<IRole>& role);

    /// The seconds from the player's fall to the death camera.
    static constexpr float kDieCameraSeconds = 0.8f;
    /// Brings the fallen player back on the spawner's point, at once: by the HUD's countdown or a paid revival.
    void RebirthPlayer();

    // The rules of a match
    Ref<PlayerRoleFuncBase> MakeRoleFunc(Role& role) const override;
    static constexpr BattleRules kRules{.autoRecycleArrow = true,
                                        .arrowsLodgeInEnemies = false,
                                        .falconMarksFirstAttacker = false,
                                        .enemiesShowPointers = false,
                                        .showsBossHealth = false,
                                        .showsSkillButtons = true};
    const BattleRules& Rules() const override { return kRules; }

private:
    /// The opponents are drawn and the map taken; without a map nothing is entered.
    bool BeginEntry() override;
    void LoadGround() override;
    void OnGroundLoaded() override;
    void InitCtrls() override;
    void StartGame() override;
    CoverLift LiftsCover() const override { return CoverLift::AsItStarts; }
    /// The way out is covered at once, for a moment; the aspects hear it in the match, and the lobby opens, or the
    /// ranking window that the match was started from, before the menus' station returns.
    ExitCover ExitCoverKind() const override { return ExitCover::Flash; }
    void LeaveBegins() override;
    void LeaveScreens() override;
    void LeaveEnds() override;
    /// Each match is one attempt, begun as its scene has loaded; a match is never restarted in place.
    void RestartAttempt() override;
    Routine StartRoutineSteps();
    void ReturnToMenu();
    void RegisterApplicationHooks(bool on);
    /// A match left in the background after its start counts as lost, at once.
    void OnAbortedInBackground() override;
    /// The death camera shows, and the player is reborn once the map's wait is over.
    void OnPlayerFell(const Ref<IRole>& killer, HitMaterial hitMaterial, const Ref<IArrow>& arrow);

    RoutineHandle testRoutine;
};

}  // namespace game
