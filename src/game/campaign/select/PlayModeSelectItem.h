#pragma once

#include "game/campaign/select/ChapterConfig.h"
#include "game/campaign/select/SelectCommon.h"

namespace game {

/// A play mode's entry on the chapter map. It also stands for the weapon try-out, which is the daily mode by another
/// door.
class PlayModeSelectItem : public WidgetComponent {
public:
    Weak<UIBtnBase> SelectButton;
    Weak<Image> ModeImage, ProgressFill;
    Weak<Label> NameText, TimerText;
    /// The missions won of all, on the bar: an empty bar alone reads as nothing at all.
    Weak<Label> ProgressText;
    Weak<Entity> SelectTX, Progress, Pips, SpecialModeCorners, Red;
    Color CurrentColor, BGColor;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PlayMode>& playMode, const MissionInfo& record);

private:
    void OnCreate() override;
    void Update() override;
    void OnClickSelectButton();
    void RefreshState();
    void RefreshProgress(int bar);
    void RefreshSpecialCorners();
    void RefreshGovernState();
    void RefreshWaitTimer(TimeSpan left);
    void RefreshDailyTimer();

    Weak<PlayMode> mode;
    Weak<GovernInfo> registGovernInfo;
    bool isTryOut = false;
    bool wasCounting = false;
    Tween tweener;
};

}  // namespace game
