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
class Mission;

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

/// The result of a lost mission: why, a hint perhaps, and the ways on: try again for the mission's stamina, quit,
/// go to the weapon's upgrades, or skip the mission for an ad.
class FailedSettlementUI : public UIViewBase {
public:
    /// The last failure settled here was of a beach landing. The landing's window reads it to offer its card packs, and
    /// clears it; until then it holds across battles.
    static inline RunStatic<bool> isBeachLandFali{false};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// After the opening: the first window of the after-mission queue, and whether the skip is offered after all.
    void OnOpenComplete() override;
    /// The back key quits, as the Quit button says.
    void OnPhysicalBack() override { OnClickQuitButton(); }
    void OnCloseStart() override;
    void Refresh(const Args& args) override;
    /// The battle calls one of these two as the window opens: an objective failed, or a quick-time event.
    void Refresh(const Ref<BattleTaskInfo>& battleTaskInfo);
    void RefreshToQTE();

    void OnClickRetryButton();
    void OnClickQuitButton();
    void OnClickUpgradeButton();
    void OnClickSkipButton();
    /// The skip's ad has paid out: the skip, with its gold, and the reward window whose closing completes it.
    void PlaySkipAdsCallBack();
    /// Which of the upgrade and skip buttons the failure offers.
    void RefreshUpgradeButton();
    void RefreshSkipButton();
    /// The mission's mode gives no hint for a failure.
    bool CheckMissionDontShowFailTips() const;
    /// Notes whether this failure was of a beach landing.
    void SetBeachLandFaliBool();

    /// The mission being skipped, from the skip's click until the skip is complete. An ad that pays nothing leaves it
    /// until the next click.
    Weak<Mission> adsSkipMission;

private:
    /// Shows the hint of that text key, or hides the block when there is none.
    void ShowTip(std::string_view tipKey);
    /// An ad can skip the mission: it is a main mission not yet won, and an ad is ready.
    static bool OffersSkip();
    /// The reward window's closing: the skip is done, and the battle is left.
    void CompleteAdsSkip();

    Weak<UIBtnBase> UpgradeButton, QuitButton, RetryButton, SkipButton;
    /// The hint block, hidden when the objective gives no advice.
    Weak<Entity> Tip;
    Weak<Label> ReasonText, TipText;
    /// The gold that skipping the mission is worth, shown beside the button that skips it for an ad.
    Weak<Label> SkipPrice;
};

}  // namespace game
