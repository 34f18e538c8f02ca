#pragma once

#include "game/campaign/modes/PlayMode.h"
#include "game/core/BattleStatic.h"

namespace game {

/// A chapter's story missions. A weak weapon draws a warning but may enter.
class MainMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    bool HaveStarTask() const override { return true; }
    bool IsLocked() const override { return false; }
    bool IsRecommendProperty() const override { return true; }
    /// The position, from 0, of the first open mission; the count when none is open.
    int GetCurrentMissionIndex() const;

private:
    Ref<Mission> CreateMission(const Ref<MissionData>& row, int index) const override {
        return New<MainMission>(row, index);
    }
};

/// The beach landings. Whoever starts one sets the mission, the difficulty and whether it is the daily challenge.
class LandMode : public MainMode {
public:
    static inline RunStatic<bool> isDailyChallenge{false};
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

private:
    /// The day's last endurance trial's multiplier in the daily challenge; 0 otherwise.
    static float EnduranceBonus();
    /// The difficulty's hit-point factor, 1 for a difficulty without its row.
    float HpFactor() const;
};

/// The chapter's wanted bosses, one after another.
class BlackListMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    bool ConstraintProperty() const override { return true; }
    void OnMissionComplete(const Ref<Mission>& mission) override;
};

/// The fights with the chapter's governor. Each beaten black-list boss lowers their requirements, and the last win
/// hands the chapter to the player.
class BossGovernMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    bool CanSelectNextMission() const override { return false; }
    bool CanSelectPreviousMission() const override { return false; }
    Ref<Mission> SelectPreviousMission() override { return nullptr; }
    bool IsLocked() const override { return missionList.First()->station != MissionStation::Running; }
    void OnMissionComplete(const Ref<Mission>& mission) override;
    bool ConstraintProperty() const override { return true; }
    float GetLimitProperty(WeaponPropertyType property) const override;
    /// From 0 to 1.
    float GetBlackListPassedPercent() const;
};

}  // namespace game
