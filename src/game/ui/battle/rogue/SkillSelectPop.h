#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class AdsItem;
class BaseSkill;

class Timer;
class UIBtnBase;

/// The offers of a roguelike run that wait to be shown, oldest first. The HUD fills it and the selection pop-up takes
/// one offer out for each choice.
class SkillOfferQueue : public Object {
public:
    List<List<Ref<BaseSkill>>> offers;

    bool IsEmpty() const { return offers.IsEmpty(); }
    List<Ref<BaseSkill>> Dequeue() { return offers.TakeAt(0); }
};

struct SkillSelectPopArgs {
    static constexpr WinName window = WinName::SkillSelectPop;
    Ref<SkillOfferQueue> queue;
    Completion<> onClosed;
    /// The day's rule that hides some offers applies.
    bool isNeedHide = false;

    Args Pack() const { return {queue, onClosed, isNeedHide}; }
};

/// One offered skill: its icon, name and effect. A tap chooses it.
class SkillSelectItem : public Component {
public:
    Weak<Entity> obj;
    Weak<Image> icon;
    Weak<LocalizedLabel> topText, dicText;
    Weak<UIBtnBase> btn;
    Weak<Entity> refreshTweenObj, select1Obj, select2Obj;
    bool isNeedHide = false;
    Ref<BaseSkill> skill;

    void ItemInit(const Ref<BaseSkill>& shown);
    void PlaySelectTween(bool isShow);
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { PlaySelectTween(false); }

private:
    void OnClick();
};

/// Offers up to three skills at a threshold of the run, while the battle waits. Two ads draw a new offer or take every
/// shown skill. Queued offers follow one another, and the pop-up closes after the last.
class SkillSelectPop : public UIViewBase {
public:
    static constexpr float kSettleSeconds = 0.5f;

    Weak<Widget> layoureRect;
    Weak<UIBtnBase> closeBtn, adRefreshBtn, allGetBtn;
    List<Weak<SkillSelectItem>> skillItemList;
    Weak<CanvasGroup> clickCG;
    Weak<Entity> refreshObj, allGetObj;
    Weak<Label> refreshText, allGetText;
    bool isNeedHide = false;
    Completion<> callBack;
    Ref<AdsItem> refreshAdsItem, getAllAdsItem;
    List<Ref<BaseSkill>> skills;
    Ref<SkillOfferQueue> cacheBaseQueue = New<SkillOfferQueue>();
    Ref<Timer> skillClickTimer;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override {}

    void FillCards();
    void SetAdButtons();
    /// The next queued offer; the pop-up closes when none is left to show.
    void ShowNextOffer();

private:
    void OnRefresh();
    void OnTakeAll();
    void OnAdFailed(RewardAdsType type);
    void OnSkillSelected(const Ref<BaseSkill>& skill);
    void OnSettled();
    void Block(bool blocked);
    /// Offers whose skills are all still in the run, or a fresh draw; empty when nothing can be offered.
    static List<Ref<BaseSkill>> Usable(const List<Ref<BaseSkill>>& offer);
};

}  // namespace game
