#pragma once

#include "game/data/enums/CampaignEnums.h"
#include "game/data/tables/CampaignTables.h"

namespace game {

class Chapter;
class WeaponInfo;

ENUM(GovernType, Boss, Player);

/// Who rules a chapter. Once the player does, it pays a tax each period and may drift towards rebellion: unrest wears
/// the govern value down, and at zero the rebellion missions must be won in order.
class GovernInfo : public Object, public GovernValues {
public:
    const Weak<Chapter> chapter;
    const int chapterID;

    // From the chapter's GovernData, which explains them and the inherited values
    std::string bossIcon;
    std::string bossName;
    int64_t award = 0;
    int weaponId = 0;
    Ref<WeaponInfo> targetWeaponInfo;

    GovernType governType = GovernType::Boss;
    PlayerGovernState playerGovernState = PlayerGovernState::None;
    int playerGovernValue = 0;
    /// When the present period began.
    DateTime lastRefreshDate;
    /// The furthest rebellion mission reached, and the one that is shown; both from 0.
    int currentMissionIndex = 0;
    int currenSelectedMissionIndex = 0;
    /// Every second, with the time left in the period.
    Chain<TimeSpan> onTimerChanged;

    GovernInfo(const Ref<Chapter>& chapter, int chapterID);

    /// After the missions have read their progress.
    void InitGovernInfo();

    int GetGovernMaxValue() const { return governMax; }
    /// The boss's falls with every black-list win.
    int GetGovernValue() const;
    std::string GetGovernorIcon() const { return governType == GovernType::Player ? "Icon_zhujue" : bossIcon; }
    /// A text key.
    std::string GetGovernorName() const { return governType == GovernType::Player ? "Unlock04" : bossName; }

    void OnBossGovernFinish();
    /// Pays the tax and returns the diamonds. Callers offer it only in the state Govern.
    int64_t CollectReward();
    void CompleteRebellionLevel();

    /// Takes one step if the period is over; false when nothing changed.
    bool TimerChangedStateOnce();
    /// Also starts the countdown, once the player has collected a first tax.
    void SavePlayerData();
    /// One tick at once, for a screen that has just subscribed.
    void UpdateTimer() { onUpdateCallBack(); }
    void ForceSetToNow();

private:
    void StartTimer();
    bool onUpdateCallBack();
    void EndPeriod();
    void WearDown();
    void RestoreFullGovern();
    void SaveAndAnnounce();
    int RebellionMissionCount() const;
};

}  // namespace game
