#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/pvp/ui/MilestoneRewardCell.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class ActivityBase;
class BattlePVPValueController;
class PVPActivityInfo;
class TaskBase;
class TemplatePool;
class UIBtnBase;
struct PVPRewardData;
struct PlayerActivityRewardData;

/// The lobby's way to the activities: it opens their list, and its dot shows while something there is new.
class PVPActivityEntry : public WidgetComponent {
public:
    Weak<Entity> redPoint;

    void Describe(Fields& fields) override { FIELDS(redPoint); }
    void DescribeMethods(Methods& methods) override;
    void Open();

private:
    void OnEnable() override;
};

/// One activity in the list: its state, countdown and progress.
class PVPActiveItem : public UIViewPartBase {
public:
    Ref<PVPActivityInfo> pvpActivityInfo;
    Weak<Label> Name, Time, ProgressNum, EnterText;
    Weak<Slider> Progress;
    Weak<Image> Icon, blackBg, FrameBg;
    Weak<UIBtnBase> Enter_btn, TiShi;
    Ref<Sprite> RedBtn, GrayBtn, tishi_kai, tishi_guan;
    Color GrayFrame{0.45f, 0.47f, 0.52f, 1}, RedFrame{0.75f, 0.15f, 0.15f, 1};

    void Describe(Fields& fields) override;
    void Init(const Ref<PVPActivityInfo>& info);
    void Refresh(const Args& args) override;
    void JumpTishi();
    void JumpPVPActivityDetailUI();
    void OnCloseComplete() override { ResetLook(); }

private:
    void ResetLook();
    void OpenLook();
    void ClosedLook();
    void ShowProgress();
    void ShowPicture(std::string_view suffix);
    Routine Countdown(bool running);
    RoutineHandle countdown;
};

/// The list of the four activities, the running one first.
class PVPActivityUI : public UIViewBase {
public:
    Weak<Entity> Content, itemTemplate;
    List<Ref<PVPActiveItem>> ItemList;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;
    void RefreshItems();

    /// The order of the list: running, then coming, then by row.
    static bool ComesFirst(const PVPActivityInfo& a, const PVPActivityInfo& b);
};

/// One reward of a milestone, which the player claims there.
class PVPActiveRewardItemCell : public MilestoneRewardCell {
public:
    Ref<PVPRewardData> pvpReward;
    Ref<PVPActivityInfo> pvpActivityInfo;
    Weak<Entity> IconType;

    void Describe(Fields& fields) override;
    void SetValue(const std::string& goods, int count, const Ref<PVPRewardData>& reward, int which, bool received,
                  const Ref<PVPActivityInfo>& info);
    void GetReward();

private:
    void Start() override;
    void Grant();
    bool Reached() const override;
};

/// One milestone on the line: its points, the bar to the next and its two rewards.
class PVPActiveRewardItem : public WidgetComponent {
public:
    Ref<PVPRewardData> reward;
    Ref<PVPActivityInfo> pvpActivityInfo;
    Weak<Entity> Reward_Obj, Handle_Obj, Num_Parent_Obj, Player_Num_Obj, Slider_Obj, ShiPin;
    Weak<Label> NumTitle, PlayerNum;
    Weak<Slider> NumExp;
    Weak<PVPActiveRewardItemCell> cell_one, cell_two;
    Weak<Image> jiantou;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PVPRewardData>& milestone, const Ref<PlayerActivityRewardData>& claim,
                 const Ref<PVPActivityInfo>& info);
};

struct PVPActivityDetailUIArgs {
    static constexpr WinName window = WinName::PVPActivityDetailUI;
    Ref<PVPActivityInfo> activity;

    Args Pack() const { return {activity}; }
};

/// One activity: its rules, countdown and line of milestones.
class PVPActivityDetailUI : public UIViewBase {
public:
    Ref<PVPActivityInfo> pvpActivityInfo;
    Weak<Image> Icon;
    Weak<Label> Title, Title_Sec, Time, RuleTitle, RuleDetail;
    Weak<Entity> RewardContent, RuleContent, Content, itemTemplate;
    Weak<UIBtnBase> Reward_btn, Rule_btn;
    Weak<Widget> Rect, content;
    List<Ref<PVPActiveRewardItem>> ItemList;
    float specing = 360;
    float left = 40;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;
    void ClickReward();
    void ClickRule();

private:
    void BuildRows();
    void ScrollToReached();
    Routine Countdown(bool running);
    Ref<TemplatePool> pool;
    RoutineHandle countdown;
};

/// The HUD's panel of the activity that a match counts: its name, the points so far and the multiplier.
class UIBattlePVPActivityUI : public UIViewPartBase {
public:
    static constexpr float SpecialPowerValue = 3;
    static constexpr float SpecialPowerValueMax = 5;

    Weak<Entity> content, specialEffect, specialEffectMax;
    Weak<Label> scoreText, powerValueText, activityNameText;
    Weak<Image> powerProgressImage, activityIcon;
    Ref<ActivityBase> currentActivity;

    void Describe(Fields& fields) override;
    /// Binds the match's running scorer, or hides the panel when none counts.
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void RefreshName();
    void RefreshScore();
    void RefreshPower();
};

/// The HUD's panel of the rank list's task that the player set out to play for: what this match has reached in it,
/// counted afresh twice a second and never stored from here.
class UIBattlePVPRankListTaskUI : public UIViewPartBase {
public:
    Weak<Entity> content;
    Weak<Label> title, ValueText;
    Ref<TaskBase> task;
    Ref<BattlePVPValueController> controller;

    void Describe(Fields& fields) override;
    /// Hides the panel outside a match or when no task was chosen; otherwise starts the count.
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;

private:
    Routine RefreshTask();
    RoutineHandle refresh;
};

}  // namespace game
