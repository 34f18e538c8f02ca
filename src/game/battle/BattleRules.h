#pragma once

namespace game {

/// The rules of a battle that need nothing worked out: one row for each kind of battle, and for each mode of the
/// campaign. Every field's default is the answer that holds outside any battle, so a row names only the fields in
/// which its battle differs:
///
///     constexpr BattleRules kRangeRules{.autoRecycleArrow = true, .enemiesShowPointers = false};
///
/// The running battle's row is `RunningBattle().Rules()`. A rule that has to work something out (a mission's hit
/// points, its hardness, the enemies its layout brings) stays a question of `IBattle`. Fields are grouped as the game
/// reads them; designated initialisers must follow this order.
struct BattleRules {
    // What is being fought

    /// Whether the mission is one of the day's, which a weapon try-out plays with the weapon shown.
    bool isDailyMission = false;
    /// Whether the objectives play the last node's closing cut-scene at a victory, rather than wait for the boss's.
    bool objectivesPlayEndCutScene = false;
    /// Whether the battle hunts its boss: a boss sure to die holds still, and its kill earns no bonus.
    bool isBossHunt = false;
    /// Whether the player defends a target that the enemies make for, whose surroundings the defenders' magicka
    /// watch.
    bool defendsTarget = false;

    /// Whether the loading cover before it shows the landing's own picture.
    bool showsLandingCover = false;

    // Arrows

    /// Whether an arrow that sticks into something recycles itself after a short delay.
    bool autoRecycleArrow = false;
    /// Whether an arrow that strikes an enemy's body lodges in it; otherwise it goes back to its store at once.
    bool arrowsLodgeInEnemies = true;

    // Damage and death

    /// Whether a zombie that has killed the player leaves the scene at once, so that the revived player does not wake
    /// in its arms.
    bool killerZombieLeaves = false;
    /// Whether the falcon's protection picks out the first enemy that attacks the player.
    bool falconMarksFirstAttacker = true;
    /// Whether a boss's thrown rock that reaches the player kills outright.
    bool thrownItemKillsPlayer = false;
    /// Whether a fatal blow to the player starts the death-and-revival sequence instead.
    bool revivesFallenPlayer = false;
    /// Whether nothing can kill the player while the eagle eye is used.
    bool eagleEyeShieldsPlayer = false;
    /// Whether kills earn the roguelike run's upgrade points, and its skills are offered and shown.
    bool runsRoguelikeSkills = false;
    /// Whether the player's kills are counted against the node's enemies, to tell the last one.
    bool countsKillsToLastEnemy = false;

    // What the HUD shows

    /// Whether pointers at the screen's edge lead to the enemies.
    bool enemiesShowPointers = true;
    bool showsBossHealth = true;
    /// Whether the points that a kill earns fly up from it.
    bool showsKillPoints = false;
    /// Whether the equipped skills get buttons, with their hints and locks.
    bool showsSkillButtons = false;
    /// Whether the HUD's clock is the landing's, which counts the time the node may take, rather than a time limit.
    bool usesLandingClock = false;
    /// Whether a boss's body that stays after his fall elsewhere is taken away after it.
    bool fallenBossesLeave = false;
    /// Whether the HUD counts the key enemies of the battle's global objective beside its clock.
    bool countsKeyKills = false;
    /// Whether the HUD counts down the enemies of the whole battle beside the landing's clock.
    bool countsEnemiesLeft = false;
    /// Whether the camera shakes once, with a blast, as the landing's clock runs out.
    bool shakesAsClockEnds = false;
    /// Whether the HUD has a pause button, which opens the pause window.
    bool offersPause = false;
};

/// The row that holds outside any battle.
inline constexpr BattleRules kNoBattleRules{};

}  // namespace game
