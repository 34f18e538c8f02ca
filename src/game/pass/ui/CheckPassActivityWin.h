#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class CheckPassTask;
class Clock;
class LocalizedLabel;
class PurchaseItem;
class TemplatePool;
class UIBtnBase;
struct CheckPassMissionData;
struct CheckPassRewardData;
struct CheckPassTaskData;

/// The battle pass: the day's four tasks on one page, the track of score levels with their free and premium rewards
/// on the other, the premium pass for sale, and the time left of the day.
class CheckPassActivityWin : public UIViewBase {
public:
    Weak<UIBtnBase> activityBtn, rewardBtn, hallowmasBtn;
    Weak<Image> activityBtnImage, rewardBtnImage;
    Weak<Label> activityBtnText, rewardBtnText;
    Ref<Sprite> btn1, btn2;
    Weak<Entity> taskObj, rewardObj;
    Weak<Entity> taskRedPoint, rewardRedPoint, rewardBtnRedPoint;
    Weak<Label> lastTimeText, lastTimeText1;
    Weak<Label> scoreText, scoreText1;
    Weak<UIBtnBase> buyHighBtn, getRewardBtn, tipsBtn;
    Weak<Label> checkPassVIPPrice;
    Weak<Entity> highCheckLock, specialRewardObj;
    Weak<Label> spText;
    Weak<Entity> spContent;
    Weak<Widget> Content;
    Weak<Entity> rowTemplate;
    Weak<Label> hallNanGuaNum;
    List<Weak<CheckPassTask>> checkPassTasks;

    List<CheckPassTaskData> taskList;
    List<Ref<CheckPassRewardData>> rewardList;
    List<Ref<CheckPassRewardData>> specialRewardList;
    bool isShowSpecialReward = false;
    Ref<PurchaseItem> purchaseItem;
    Ref<TemplatePool> pool;
    Ref<Clock> clock;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override {}
    void Refresh(const Args& args) override;

    void OnClickActivityBtn();
    void OnClickRewardBtn();
    void RefTask();
    void RefTaskPoint();
    void RefTime(double cd);
    void RefRewardIndex();
    void RefReward();
    void RefSpecialReward();
    void RefHighCheckLock();
    void RefBuyBtnState();
    void RefreshCheckText(int64_t current, int64_t value);
    void OnClickGetRewardBtn();
    void OnClickBuyBtn();
    void OnBuySuccess(const std::string& sku);
    void OnTipsClick();

private:
    void ShowPage(bool tasks);
    /// Everything on the reward page, after any change to the score, the claims or the pass.
    void RefRewardPage();
    void OnScoreChanged(int64_t before, int64_t after);

    Tween scoreTween;
};

/// One of the day's tasks: what it asks, how far it has come, what it pays, and the button to take it.
class CheckPassTask : public Component {
public:
    Ref<CheckPassMissionData> taskData;
    int taskIndex = 0;
    bool isComplete = false;
    int completeNum = 0;
    int targetNum = 0;
    std::string taskType;
    Weak<Label> descText, completeProgressText;
    Weak<Entity> rewardContent;
    Ref<Sprite> gold, pvpGold, diaomd, checkPass, pumpkin;
    Weak<UIBtnBase> GetRewardBtn, GoOnBtn;
    Weak<Entity> getRewardBtnObj, goOnBtnObj, completeBtnObj, getRewardBG, getRewardRedPoint;
    Weak<Image> getRewardImage;
    Ref<Sprite> spritePurple, spriteYellow, spriteGrey;

    void Refresh(const CheckPassTaskData& task);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RefBtn();
    void OnClickGetReward();
    void OnClickGoOnBtn();

    List<std::pair<int, int64_t>> rewardList;
};

/// A cell of a score level: the free reward, or one of the two premium ones.
class CheckRewardItemCell : public Component {
public:
    ENUM(RewardState, CanReceive, NotReceive, Lock, Received);

    Weak<Label> rewardNum;
    Weak<Image> Icon;
    Weak<Entity> received, lockobj, getEffect;
    Weak<UIBtnBase> itemBtn;
    /// 1 the free reward, 2 and 3 the premium ones.
    int ItemIndex = 1;
    RewardState rewardState = RewardState::NotReceive;
    RewardState rewardState2 = RewardState::Lock;

    void Refresh(const Ref<CheckPassRewardData>& level, int index);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnItemClick();
};

/// A score level of the track, with the bar that leads up to it.
class CheckRewardItem : public Component {
public:
    Weak<Slider> scoreSlider1, scoreSlider2, scoreSlider3;
    Ref<CheckPassRewardData> data;
    Weak<Label> stageScore;
    Weak<CheckRewardItemCell> item1, item2, item3;

    void Refresh(const Ref<CheckPassRewardData>& level, int itemIndex);
    void Describe(Fields& fields) override;
};

/// A reward of the next special level, shown ahead of it.
class CheckPassSpecialReward : public Component {
public:
    Weak<Label> rewardNum;
    Weak<Image> Icon;

    void Refresh(const Ref<CheckPassRewardData>& level, int index);
    void Describe(Fields& fields) override { FIELDS(rewardNum, Icon); }
};

}  // namespace game
