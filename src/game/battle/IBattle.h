#pragma once

#include "game/battle/BattleRules.h"
#include "game/battle/IBattleCtrl.h"
#include "game/data/enums/CampaignEnums.h"

namespace game {

class BattleTaskCtrl;
class LastArrow;
class Mission;
class PlayerRoleFuncBase;
class Role;

/// What actors, the role, the HUD and the objectives ask of the battle being fought. Each kind of battle answers in
/// its own controller, so that a rule which differs between kinds is one answer here rather than a test of the kind
/// wherever it matters. The defaults are the answers outside any battle; `BattleController::Running` gives the one in
/// force.
class IBattle {
public:
    virtual ~IBattle() = default;

    // What is being fought. The kind itself is not asked: each kind answers the rules below.

    /// The rules that need nothing worked out: the kind's row, or the campaign mode's.
    virtual const BattleRules& Rules() const { return kNoBattleRules; }

    /// The campaign mission being played; empty in any other kind of battle.
    virtual Ref<Mission> CurrentMission() const { return nullptr; }
    /// The level node being played; empty where the battle has no nodes.
    virtual Ref<layout::NodeInfo> CurrentNode() const { return nullptr; }
    /// The objectives of this attempt; empty where the battle has none.
    virtual Ref<BattleTaskCtrl> Objectives() const { return nullptr; }
    /// The battle has reached its final result.
    virtual bool HasResult() const { return false; }
    /// Whether the mission is one of the day's, which a weapon try-out plays with the weapon shown.
    virtual bool IsDailyMission() const { return false; }
    /// Whether the objectives play the last node's closing cut-scene at a victory, rather than wait for the boss's.
    virtual bool ObjectivesPlayEndCutScene() const { return false; }
    /// The role function that plays the player's role in this kind of battle; the campaign's outside the kinds that
    /// have their own.
    virtual Ref<PlayerRoleFuncBase> MakeRoleFunc(Role& role) const;
    virtual void Pause() {}
    /// Leaves for the hub at once, skipping any closing scene.
    virtual void Leave(OutGameStation station) {}

    // The last arrow

    /// Whether the kill camera has been set off in this attempt.
    virtual bool LastArrowFired() const { return false; }
    /// The shot just predicted, if it is the one to be shown by the kill camera.
    virtual Ref<LastArrow> GetLastArrow() { return nullptr; }
    /// The kill shot has ended without a result: the fight goes on.
    virtual void OnKillShotEnded() {}
    /// Whether an arrow that sticks into something recycles itself after a short delay.
    virtual bool AutoRecycleArrow() const { return false; }

    // Damage and death

    /// The weapon damage that enemies measure the player's weapon against.
    virtual float RequiredDamage() const { return 1; }
    /// An enemy's hit points at birth, from those of its row. Kinds with hit points of their own set them afterwards.
    virtual float EnemyBirthHp(float rowHp) const { return 1; }
    /// A zombie's hit points at birth: its row's, or more where the battle's difficulty and the day's trials raise
    /// them.
    virtual float ZombieBirthHp(float rowHp) const { return rowHp; }
    /// Whether a zombie that has killed the player leaves the scene at once, so that the revived player does not wake
    /// in its arms.
    virtual bool KillerZombieLeaves() const { return false; }
    /// The battle hunts its boss: a boss sure to die holds still, and its kill earns no bonus.
    virtual bool IsBossHunt() const { return false; }
    /// Whether the falcon's protection picks out the first enemy that attacks the player.
    virtual bool FalconMarksFirstAttacker() const { return true; }
    /// Whether a boss's thrown rock that reaches the player kills outright.
    virtual bool ThrownItemKillsPlayer() const { return false; }
    /// Whether a fatal blow to the player starts the death-and-revival sequence instead.
    virtual bool RevivesFallenPlayer() const { return false; }
    /// How hard the battle is; a hard one offers a first revival of its own.
    virtual BattleHard Hardness() const { return BattleHard::H1; }
    /// Whether nothing can kill the player while the eagle eye is used.
    virtual bool EagleEyeShieldsPlayer() const { return false; }
    /// Whether the day's challenge, with its modifiers, is being played.
    virtual bool IsDailyChallenge() const { return false; }
    /// Whether kills earn the roguelike run's upgrade points, and its skills are offered and shown.
    virtual bool RunsRoguelikeSkills() const { return false; }
    /// Whether the player's kills are counted against the node's enemies, to tell the last one.
    virtual bool CountsKillsToLastEnemy() const { return false; }

    // What the HUD shows

    /// Whether pointers at the screen's edge lead to the enemies.
    virtual bool EnemiesShowPointers() const { return true; }
    virtual bool ShowsBossHealth() const { return true; }
    /// Whether the points that a kill earns fly up from it.
    virtual bool ShowsKillPoints() const { return false; }
    /// Whether the equipped skills get buttons, with their hints and locks.
    virtual bool ShowsSkillButtons() const { return false; }
    /// Whether the bow's crosshair is the duel's plain dot.
    virtual bool UsesDuelCrosshair() const { return false; }
    /// Whether the HUD's clock is the landing's, which counts the time the node may take, rather than a time limit.
    virtual bool UsesLandingClock() const { return false; }
    /// Whether a boss's body that stays after his fall elsewhere is taken away after it.
    virtual bool FallenBossesLeave() const { return false; }
    /// Whether the HUD counts the key enemies of the battle's global objective beside its clock.
    virtual bool CountsKeyKills() const { return false; }
    /// Whether the HUD counts down the enemies of the whole battle beside the landing's clock.
    virtual bool CountsEnemiesLeft() const { return false; }
    /// The enemies that the whole battle brings, each repeating spawn counted for every character it makes.
    virtual int EnemiesInBattle() const { return 0; }
    /// Whether the camera shakes once, with a blast, as the landing's clock runs out.
    virtual bool ShakesAsClockEnds() const { return false; }
};

/// What is asked outside any battle.
class NoBattle final : public IBattle {};

}  // namespace game
