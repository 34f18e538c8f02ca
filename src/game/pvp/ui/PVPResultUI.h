#pragma once

#include "engine/ui/Forward.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class MoveFadeAimItem;
class PVPBattleRoleInfo;
class PVPPlayerResult;
class PVPResultUI_Activity;
class RoleScoreInfo;
class UIBtnBase;

/// The result window's figures that need no widgets.
namespace PVPResultRules {

/// A cup change with its sign: "+0", "+12", "-12".
std::string CupText(int addCup);
/// What the rank's double adds, halves to even; nothing when the rank doubles nothing.
std::optional<int> RankDouble(float doubleAdd, int baseAdd, int scoreAdd);
/// Premium's share of the match's gold, cut to a whole number.
int VipPlusGold(float rate, int allAdd);
/// A number as a plain text, without trailing zeros: 1.5, 1250.5, 2.
std::string Plain(float value);
int HalfEven(float value);

/// The second of two taps on the same button less than a second apart.
class DoubleTap {
public:
    /// Whether this tap, at `seconds` on the real clock, completes a double tap on `key`.
    bool Tap(int key, double seconds);

private:
    int lastKey = -1;
    double lastSeconds = 0;
    bool armed = false;
};

}  // namespace PVPResultRules

/// A line of the result's rankings, its parts bound in the layout.
class PVPResultRow : public WidgetComponent {
public:
    Weak<Image> ScoreImage, icon, WeaponImage;
    Weak<Label> RankText, NameText, ScoreText, DamageText, KDAText, KDAScoreText;
    Weak<Entity> Seals, jubao;

    void Describe(Fields& fields) override;
};

/// After a match: the ranking of all eight (or the two camps), then the rewards: place, cups, score by kind, PVP gold
/// by part, the ad's double and premium's bonus. Quitting leaves the battle.
class PVPResultUI : public UIViewBase {
public:
    ENUM(ResultPanelType, Rank, CampRank, Reward, Activity);

    ResultPanelType currentType = ResultPanelType::Rank;
    bool isAds = false;
    int vipPlusGold = 0;
    bool currentScoreDetail = true, currentRewardDetail = true;
    bool reankReward = false;

    Weak<Entity> RankContent, RankItemContent, CampRankContent, CampWinContent, CampLoseContent, RewardContent;
    Weak<Entity> RewardRankContent, RewardCupContent, RewardScoreContent, RewardMoneyContent, RewardVipContent;
    /// The active lines of the gold's detail.
    int currentOpenIndex = 0;
    Weak<Label> winTitleText, loseTitleText;
    Weak<UIBtnBase> rankSkipButton, nextButton, campSkipButton, campNextButton;
    Weak<Label> rankText, cupText, totalScoreText, killText, headText, continueText, revengeText, hitText;
    Weak<Entity> scoreTotalContent, scoreDetailContent, rewardTotalContent, rewardDetailContent;
    Weak<Label> pvpgoldTotalText, pvpgoldBaseText, pvpgoldScoreText, talentText, pvpgoldDoubleText, pvpAdsAddText,
        vipAddText, pvpAfterAdsTotalText, additionText, vipTextGold, oldPvpGoldText, newPvpGoldText;
    Weak<Entity> talentItem, pvpgoldDouble, adsItem, vipPlusItem, adsTotal, vipObj, notVipObj;
    /// Coins that burst from premium's bonus and fly to where the match's gold is told.
    Weak<Entity> effectObj, EffectPos;
    Weak<UIBtnBase> vipBtn, quitButton, adsButton, scoreDetailButton, rewardDetailButton, rewardSkipButton;
    /// The page of the activity points, after the rewards of a match that earned some.
    Weak<PVPResultUI_Activity> activityContent;
    Weak<UIBtnBase> activitySkipButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

    void SwitchContent(ResultPanelType type);
    /// The reward panel for that result rather than the battle's.
    void ShowReward(const Ref<PVPPlayerResult>& result);
    /// From the rewards to the activity's page when the match earned points in one; else, and from that page, out
    /// of the battle.
    void Quit();

private:
    void FillRank();
    void FillCamps();
    void FillRow(const Ref<Entity>& row, const Ref<RoleScoreInfo>& record, bool camp);
    /// A camp's row takes its camp's colour; a rank's row is dark, and lighter for the player.
    static Color RowColour(const Ref<PVPBattleRoleInfo>& info, bool mine, bool camp);
    /// One slot a shape, in shape order, shows the seal of that shape that the fighter wears.
    static void FillSeals(const Ref<Entity>& seals, const PVPBattleRoleInfo& info);
    /// The report button is for the others' rows, and is bound once a button.
    void BindReport(const Ref<Entity>& report, const Weak<Label>& name, bool mine);
    void FillReward();
    Ref<PVPPlayerResult> Result() const;
    /// False when the match earned no activity points.
    bool ShowActivity();
    void ShowPremium(bool premium);
    void OfferAds(bool offered);
    void OnAds();
    void OnVIPPlusChange();
    void ApplyTotalAfterExtras();
    void SkipRank();
    void SkipReward();
    void SetRewardButtons(bool interactable);
    void LayOutGold();
    /// Lays the column out and makes each shown line's place its home; answers how many are shown.
    int SettleRows(const Weak<Entity>& column);
    void ShowPart(const Weak<Entity>& part);
    List<Ref<MoveFadeAimItem>> Movers() const;
    Routine RankAnimation();
    Routine RewardAnimation();
    Routine CoinsFly();
    List<Ref<Entity>> Rows(const Weak<Entity>& content) const;

    Ref<PVPPlayerResult> shown;
    float rate = 0;
    int allAdd = 0;
    /// Premium's bonus has been paid for this match, at its end or on this screen; a second opening of the screen
    /// for the same match pays it no more.
    static inline BattleStatic<bool> vipPaid{false};
    PVPResultRules::DoubleTap skips;
    RoutineHandle rankAnimation, rewardAnimation;
    /// Report buttons that already answer.
    List<Ref<UIBtnBase>> boundReports;
};

}  // namespace game
