#pragma once

#include "game/campaign/modes/StoryModes.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The beach landings. Whoever starts one sets the mission, the difficulty and whether it is the daily challenge.
class LandMode : public MainMode {
public:
    static inline RunStatic<bool> isDailyChallenge{false};
    /// Set once a landing other than the daily challenge is won: the landings' window, shown again, plays the unlock of
    /// the next mission and clears it, as it does when it closes.
    static inline RunStatic<bool> isPlayPassTween{false};
    BattleHard hard = BattleHard::H1;

    using MainMode::MainMode;

    /// The stored preference that holds 1 once that difficulty is open.
    static std::string UnlockKey(int chapterID, BattleHard hard);
    static bool IsUnlock(int chapterID, BattleHard hard);
    void UnlockNextHard() const;
    /// An enemy's hit points on this landing, from those of its row: the difficulty and the day's trials raise them.
    float EnemyHp(float rowHp) const;
    /// A zombie's hit points: its row's times the difficulty's factor, then raised by the day's trials. The other
    /// enemies' products run the other way round, and the two orders can round apart.
    float ZombieHp(float rowHp) const;
    void SetCurrrentMission(const Ref<Mission>& mission) { currentMission = mission; }

    // A landing's battle: a roguelike run against the clock, where a fall is revived and the eagle eye shields.
    static constexpr BattleRules kRules = CampaignRules([](BattleRules& row) {
        row.showsLandingCover = true;
        row.killerZombieLeaves = true;
        row.thrownItemKillsPlayer = true;
        row.revivesFallenPlayer = true;
        row.eagleEyeShieldsPlayer = true;
        row.runsRoguelikeSkills = true;
        row.countsKillsToLastEnemy = true;
        row.enemiesShowPointers = true;
        row.showsKillPoints = true;
        row.usesLandingClock = true;
        row.fallenBossesLeave = true;
        row.countsEnemiesLeft = true;
    });
    const BattleRules& Rules() const override { return kRules; }
    float EnemyBirthHp(float rowHp) const override { return EnemyHp(rowHp); }
    float ZombieBirthHp(float rowHp) const override { return ZombieHp(rowHp); }
    BattleHard Hardness() const override { return hard; }
    bool IsDailyChallenge() const override { return isDailyChallenge; }

private:
    /// The day's last endurance trial's multiplier in the daily challenge; 0 otherwise.
    static float EnduranceBonus();
    /// The difficulty's hit-point factor, 1 for a difficulty without its row.
    float HpFactor() const;
};

}  // namespace game
