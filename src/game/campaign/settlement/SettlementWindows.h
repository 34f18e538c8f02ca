#pragma once

#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/SmallWidgets.h"

namespace game {

class BattleTaskInfo;
class GameTaskItem;

/// The head-shot trial of VIP: its offer, or with `won` its reward, and what to do once it has been taken.
struct HeadShotRewardUIArgs {
    static constexpr WinName window = WinName::HeadShotRewardUI;
    Completion<> onTaken = {};
    bool won = false;

    Args Pack() const { return {onTaken, won}; }
};

/// The result of a won mission. Its rewards are paid already; this pays only what an ad adds.
class VictorySettlementUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// The battle calls this as the window opens.
    void Refresh(const List<Ref<GameTaskItem>>& successedTasks);
    void OnOpenComplete() override;
    void OnPhysicalBack() override { OnClickNextButton(); }
    void OnCloseStart() override;

private:
    void ShowGold();
    void SetVipChallengeBtn();
    void CheckVIP();
    bool IsOfferDue() const;
    void OnClickNextButton();
    void GetDoubleReward();

    Weak<UIBtnBase> NextButton, PremiumButton, DoubleMainButton, DoubleSideButton, vipChallengBtn;
    Weak<TextFlash> BaseValueText, HeatShotText, VipText, TotalText;
    Weak<Label> MissionNameText, numText;
    Weak<Entity> StarContent, VipGroup;
    /// The ad has been offered or watched.
    bool isShowEndDoubleRewardPop = false;
};

/// The result of a lost mission: why, and the ways on.
class FailedSettlementUI : public UIViewBase {
public:
    /// The last failure was of a beach landing.
    static inline RunStatic<bool> isBeachLandFali{false};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// The battle calls one of these two as the window opens.
    void Refresh(const Ref<BattleTaskInfo>& battleTaskInfo);
    void RefreshToQTE();
    void OnOpenComplete() override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;

private:
    void ShowFailure(const std::string& reason, std::string_view tipKey);
    void RefreshSkipButton();
    void OnClickRetryButton();
    void OnClickSkipButton();

    Weak<UIBtnBase> UpgradeButton, QuitButton, RetryButton, SkipButton;
    Weak<Label> ReasonText, TipText;
    /// The gold that skipping the mission is worth, shown beside the button that skips it for an ad.
    Weak<Label> SkipPrice;
    /// The hint block, hidden when the objective gives no advice.
    Weak<Entity> Tip;
};

}  // namespace game
