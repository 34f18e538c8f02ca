#pragma once

#include "game/campaign/modes/PlayMode.h"

namespace game {

class Clock;
class Timer;

/// One of the six short lists of extra missions. They differ only by the table in SideModes.cpp, and count their
/// passes.
class SideMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    static bool Serves(ModeType type);

    Ref<Mission> SelectNextMission() override;
    bool IsLocked() const override;
    void OnMissionComplete(const Ref<Mission>& mission) override;
    bool HavePropertyLimit() const override;
    bool IsRecommendProperty() const override { return type == ModeType::Reward; }
    bool ConstraintProperty() const override;
    const BattleRules& Rules() const override;

private:
    Ref<Mission> CreateMission(const Ref<MissionData>& row, int index) const override {
        return New<MainMission>(row, index);
    }
    bool ChecksWeaponChapter() const override { return false; }
};

/// The side modes by their kind; each is its row of the table in SideModes.cpp.
class MultipleHitsMode final : public SideMode {
public:
    using SideMode::SideMode;
};
class RewardMode final : public SideMode {
public:
    using SideMode::SideMode;
};
class BloodeBattleMode final : public SideMode {
public:
    using SideMode::SideMode;
};
class SneakInMode final : public SideMode {
public:
    using SideMode::SideMode;
};
class PrecisionKillMode final : public SideMode {
public:
    using SideMode::SideMode;
};
class ChristmasMode final : public SideMode {
public:
    using SideMode::SideMode;
};

/// A mode that is never finished and takes any weapon.
class EndlessMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    bool IsLatestMission() const override { return false; }
    bool IsComplete() const override { return false; }
    bool HavePropertyLimit() const override { return false; }
    EnterModeResult CanEnterGame() const override { return {}; }
    bool CanEnterGame(const Ref<WeaponInfo>&) const override { return true; }
};

/// The missions that lend a weapon: once a day, or as a try-out during the day after it is offered.
class DailyMissionMode : public EndlessMode {
public:
    /// The daily mission rests until this runs out.
    Ref<Clock> clock;
    /// Entered as the daily mission, not as the try-out.
    bool isDaily = false;
    /// Counts down the try-out; empty when it was already over.
    Ref<Timer> remainTimer;
    Ref<WeaponInfo> randomWeaponInfo;

    using EndlessMode::EndlessMode;

    static std::string GetClockId() { return "DailyMissionCD"; }
    void SetRemainTimer();
    /// After a daily win: rests until eight o'clock tomorrow.
    void SetClock() const;
    /// Picks the weapon to lend, and a mission for its type.
    void SetCurrrentMission();

    bool IsFirstMission() const override { return false; }
    bool CanSelectNextMission() const override { return false; }
    bool CanSelectPreviousMission() const override { return false; }
    void OnMissionComplete(const Ref<Mission>& mission) override;
    /// The weapon is lent for the day's mission, and the HUD counts its key enemies.
    static constexpr BattleRules kRules = CampaignRules([](BattleRules& row) {
        row.isDailyMission = true;
        row.countsKeyKills = true;
    });
    const BattleRules& Rules() const override { return kRules; }

private:
    void Construct() override;
    Ref<Mission> CreateMission(const Ref<MissionData>& row, int index) const override {
        return New<DailyMission>(row, index);
    }
};

/// The rebellion missions of a governed chapter: a view of the two indices in its `GovernInfo`.
class PlayerGovernMode : public EndlessMode {
public:
    using EndlessMode::EndlessMode;

    Ref<Mission> CurrentMission() const override;
    bool IsFirstMission() const override { return GetCompleteMissionCount() == 0; }
    bool CanSelectNextMission() const override;
    bool CanSelectPreviousMission() const override;
    Ref<Mission> SelectNextMission() override;
    Ref<Mission> SelectPreviousMission() override;
    bool IsLocked() const override;
    int GetCompleteMissionCount() const override;
    void OnMissionComplete(const Ref<Mission>& mission) override;

private:
    Ref<Mission> CreateMission(const Ref<MissionData>& row, int index) const override {
        return New<RebellionMission>(row, index);
    }
};

}  // namespace game
