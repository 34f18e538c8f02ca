#pragma once

#include "engine/ui/Forward.h"
#include "game/events/RewardLine.h"
#include "game/pvp/ui/PVPResultUI.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class GVERoleScore;
class MoveFadeAimItem;
class UIBtnBase;
struct MagickaMilepostRewardData;

/// The soul milestones in force now, as the result screen climbs them.
namespace GVEResultLadder {

/// The milestone that a soul count stands on: the highest of the ladder it has reached; empty for none.
Ref<MagickaMilepostRewardData> GetCurrentReward(int souls);
/// The milestone after `row` on its ladder; empty after the last.
Ref<MagickaMilepostRewardData> Next(const Ref<MagickaMilepostRewardData>& row);
/// The last milestone of the ladder.
Ref<MagickaMilepostRewardData> GetMaxRewardData();

}  // namespace GVEResultLadder

/// The result screen's figures that need no widgets.
namespace GVEResultRules {

/// The width of the milestone bar when full.
constexpr float kBarWidth = 539;
constexpr float kBarHeight = 43;
/// The bar's width for `souls` of the way to `condition`; a milestone of nothing is already full.
float BarWidth(int souls, int condition);
/// The souls against the next condition, the souls in amber.
std::string CountText(int souls, int condition);

}  // namespace GVEResultRules

/// After a defence battle: the player's place, kills and the parts of the souls earned, step by step on the real clock,
/// then the souls climbing the milestone bar while the panel shows the next milestone's rewards, the rewards just paid,
/// and an offer to earn the souls again after an advertisement. A double tap on the skip jumps to the end. Quitting (or
/// the back key, once the presentation is over) leaves the battle.
class GVEResultUI : public UIViewBase {
public:
    static constexpr float kShowDelaySeconds = 2.5f;
    static constexpr float kQuitBesideAds = -250;
    /// The skip's key for the double tap.
    static constexpr int kSkipKey = 2;

    Weak<Entity> showContent, winObj, failObj, winEffectObj, loseEffectObj, RewardContent;
    Weak<Entity> RewardRankContent, RewardCupContent, killTotalContent, killDetailContent;
    Weak<Entity> RewardScoreContent, scoreTotalContent, scoreDetailContent, adsItem, adsTotal;
    Weak<Entity> RewardMoneyContent, rewardObj, completeObj, effect4, rewardEffect, rewardEffect1, soulEffect;
    Weak<Label> rankText, killAllCountText, littleMonsterKillCountText, bossKillCountText, allSoreText,
        littleMonsterScoreText, bossScoreText, magickaScoreText, victoryRewardText, doubleTextItem, doubleText,
        rewardText1, rewardText2, sliderCountText;
    Weak<Image> IconType, IconType2;
    Weak<Widget> sliderImage;
    Weak<MoveFadeAimItem> sliderCountTextMove;
    Weak<UIBtnBase> scoreDetailButton, rewardDetailButton, quitBtn, adsButton, rewardSkipButton;

    Ref<GVERoleScore> mineScore;
    int beforeScore = 0;
    Ref<MagickaMilepostRewardData> currentReward, maxReward;
    bool isMAX = false;
    /// The condition shown under the souls.
    int linshi = 0;
    bool doubleADS = false;
    int doubleBeforeScore = 0;
    bool currentScoreDetail = false, currentKillDetail = false;
    bool canBack = false;
    /// The tips of the milestones just shown, and their sums by currency.
    List<RewardLine> moneyRewardList;
    int64_t diamondCount = 0, pvpGoldCount = 0, goldCount = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

    void DelayShow();
    void SwitchScore(bool detail);
    void SwitchKill(bool detail);
    void OnClickScoreDetailButton() { SwitchScore(!currentScoreDetail); }
    void OnClickRewardDetailButton() { SwitchKill(!currentKillDetail); }
    void RefCurrentReward(const Ref<MagickaMilepostRewardData>& showData);
    void OnClickAdsButton();
    void SwitchCanPlayAds(bool canPlay);
    void CompleteDoubleAds();
    void ReceiveRewards(const List<Ref<MagickaMilepostRewardData>>& rewardList);
    /// Adds to the sum of its currency; other rewards are not shown.
    void AddReward(const std::string& rewarditem, int count);
    /// Whether this tap on the button of `key` is the second of a double tap; a tap too late starts a new one.
    bool DoubleClickTools(int key);
    void OnClickRewardSkipButton();
    void OnClickQuitBtn();

private:
    Routine PlayAnim();
    Routine PlaySlider(Ref<MagickaMilepostRewardData> stage, int before, int after);
    Routine PlayAnimDouble();
    RoutineHandle StartSlider(const Ref<MagickaMilepostRewardData>& stage, int before, int after);
    Tween TweenBar(float from, float to, float seconds, bool effectsAtEnd);
    void SetBar(float width);
    void SetCount(int souls, int condition);
    void ShowEffects(bool shown);
    void SetButtons(bool clickable);
    List<Ref<MoveFadeAimItem>> Lines() const;

    PVPResultRules::DoubleTap skips;
    RoutineHandle disposable, presentation, doubling;
    List<RoutineHandle> sliders;
    Tween tweener;
};

}  // namespace game
