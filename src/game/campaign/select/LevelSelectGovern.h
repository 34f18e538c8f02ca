#pragma once

#include "game/campaign/select/SelectCommon.h"

namespace game {

/// The banner that names the current chapter's governor and shows their power.
class LevelSelectGovern : public Component {
public:
    Weak<Image> governorIconImage, governPowerImage, AniGovernPowerImage;
    Weak<Label> governorNameText;
    Weak<Entity> DownEffect, NextGovernTip, PreGovernTip;

    void Describe(Fields& fields) override;
    void RefreshGovern();
    /// The player takes the chapter over.
    void PlayFillAni(Completion<> onComplete);

private:
    void CheckFillAmountAni(const GovernInfo& govern);

    Tween tween;
};

}  // namespace game
