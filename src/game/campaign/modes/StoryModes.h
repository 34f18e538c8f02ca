#pragma once

#include "game/campaign/modes/PlayMode.h"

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

/// The chapter's wanted bosses, one after another.
class BlackListMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    bool ConstraintProperty() const override { return true; }
    void OnMissionComplete(const Ref<Mission>& mission) override;
    /// A wanted boss is hunted, and his closing cut-scene is his own.
    static constexpr BattleRules kRules = CampaignRules([](BattleRules& row) {
        row.isBossHunt = true;
        row.objectivesPlayEndCutScene = false;
    });
    const BattleRules& Rules() const override { return kRules; }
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
    /// The governor is hunted, and the falcon leaves his guards to the player.
    static constexpr BattleRules kRules = CampaignRules([](BattleRules& row) {
        row.isBossHunt = true;
        row.falconMarksFirstAttacker = false;
    });
    const BattleRules& Rules() const override { return kRules; }
};

}  // namespace game
