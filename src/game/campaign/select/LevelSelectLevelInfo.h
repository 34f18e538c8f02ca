#pragma once

#include <optional>
#include <utility>

#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class DownloadUI;

/// The panel of level select that describes the current mission, or the state of a chapter that the player governs.
class LevelSelectLevelInfo : public UIViewPartBase {
public:
    Weak<Label> MissonIndexText, MissonNameText, DescribeText, XPText, GoldText, EnergyCostText, cardCountText;
    Weak<Label> RecommendText, WaitTimerText, EagleEyeText;
    Weak<Entity> CompleteObj, StarsContent, RecommendedContent, PropItemsContent, LevelRewardContent, cardObj;
    Weak<Entity> GoldImage, DiamonImage, EnergyCost, DailyComplete, weaponTryUseItem, GovernTimerContent;
    Weak<Entity> StartNormalMissionButtonObj, CollectRewardButtonObj, CollectedRewardButtonObj, AdsSkipButtonObj;
    Weak<UIBtnBase> PreMissionButton, NextMissionButton;
    Weak<Image> RightBG, weaponImage;
    Weak<DownloadUI> MissionDownloadUI;

    /// The verdict that the start button acts on, worst entries first.
    EnterModeResult enterModeResult;

    void Describe(Fields& fields) override;
    void OnOpenStart() override { RefreshEagleEye(); }
    void OnCloseComplete() override;

    void RefreshMission();
    void RefreshEnterModeResult();

private:
    void ShowMission();
    void FitDescription();
    void Clear();
    void RefreshDownloadPending();
    void RefreshToMain(const Ref<Mission>& mission);
    void RefreshToDailyMode(const Ref<Mission>& mission);
    void RefreshToPlayerGovern(const Ref<Mission>& mission);
    void RefreshStarsContent(const Ref<Mission>& mission);
    void RefreshSelector(const Ref<Mission>& mission);
    void RefreshRewardView(const Ref<Mission>& mission);
    void HideMissionButton(const Ref<Mission>& mission, bool showPassedTime);
    void OnMissionDownloadComplete();
    void RefreshWaitTimer(TimeSpan left);
    void StopWaitTimer();
    void RefreshEagleEye();
    void StopEagleEye();
    void OnEagleEyeClockRunning(double seconds);

    Weak<GovernInfo> registGovernInfo;
    /// The description's edges as the layout places them, below the name line.
    std::optional<std::pair<Vec2, Vec2>> describeOffsets;
};

}  // namespace game
