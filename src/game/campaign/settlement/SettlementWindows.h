#pragma once

#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/SmallWidgets.h"

namespace game {

class BattleTaskInfo;
class GameResult;
class GameTaskItem;

/// The head-shot trial of VIP: its offer, or with `won` its reward, and what to do once it has been taken.
struct HeadShotRewardUIArgs {
    static constexpr WinName window = WinName::HeadShotRewardUI;
    Completion<> onTaken = {};
    bool won = false;

    Args Pack() const { return {onTaken, won}; }
};

/// Closes the pause window, if it is open, as though the player had continued, but leaves the battle paused. False
/// when it was not open.
bool WithdrawPauseWindow();

/// The result of a won mission. Its rewards are paid already; this pays only what an ad adds.
class VictorySettlementUI : public UIViewBase {
public:
    /// The colours of a star that was earned and of one that was not.
    Color Yellow = Color::FromBytes(253, 163, 1);
    Color Gray = Color::FromBytes(117, 117, 117);

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// The battle calls this as the window opens.
    void Refresh(const List<Ref<GameTaskItem>>& successedTasks);
    /// A failed quick-time event shows the failure window instead.
    void RefreshToQTE() {}
    void OnOpenComplete() override;
    void OnPhysicalBack() override { OnClickNextButton(); }
    void OnCloseStart() override;
    virtual void RefreshStarInfo(const Ref<Entity>& row, bool completed, const std::string& description);

    /// What an ad that multiplies the gold pays; the end-of-mission offer calls it too.
    void GetDoubleReward();
    bool IsCanShowPop() const;
    static bool IsPassLevel(int level);
    bool IsShowByModeType() const;
    bool isCanPlayerDoubleAd() const;
    /// Places the head-shot trial's bar; 1 is full.
    void SetProgress(float fraction);

private:
    void ShowGold();
    void ShowLandingGold(const GameResult& result);
    void SetVipChallengeBtn();
    void SetFillInfo();
    /// Shows an effect and plays it from the start.
    static void SetEffect(const Weak<Entity>& effect);
    void RefreshStarContent(const List<Ref<GameTaskItem>>& successedTasks);
    void CheckVIP();
    void OnClickNextButton();
    void OnClickPremiumButton();
    void OnClickDoubleMainButton();
    void OnClickDoubleSideButton();
    void OnCloseBtn() {}
    /// The card packs that this landing paid; a landing won before pays none.
    int LandingCardPacks() const;

    Weak<UIBtnBase> NextButton, PremiumButton, DoubleMainButton, DoubleSideButton, vipChallengBtn, closeBtn;
    Weak<TextFlash> HeatShotText, BaseValueText, beachlandRewardText, VipText, cardText, TotalText, totalcardText;
    Weak<Label> MissionNameText, numText, progressArgs;
    Weak<Entity> DoubleEffect, cardDoubleEffect, HeadEffect;
    Weak<Entity> beachlandReward, cardRewardObj, totalcardObj, vipChalleng;
    Weak<Entity> StarContent, VipGroup;
    /// The trial's bar slides to the right inside its mask as head shots are counted.
    Weak<Widget> progressImage, progressMask;
    float maxProgressWidth = 0;
    Vec2 originalPosition;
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
    /// An ad can skip the mission: a main mission not yet won.
    static bool OffersSkip();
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
