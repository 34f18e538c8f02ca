#pragma once

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class BaseSkill;
class SkillOfferQueue;
class Timer;
class UIBtnBase;
class UIHud;

/// One family of the run's chosen skills on the HUD: its icon, its levels together and its cool-down.
class RougelikeSkillItem : public Component {
public:
    /// The icon that the attribute skills share.
    Ref<Sprite> sp;
    bool isBid = false;
    Weak<Image> icon, cdFillAmount;
    Weak<Label> levelText;
    Ref<BaseSkill> skill;
    bool isCding = false;
    Ref<Timer> cdTimer;

    void InitSkillItem(const Ref<BaseSkill>& family);
    void RefreshLevel();
    void Unbind();
    void StartCd(float seconds);
    void OnParentPanelDestory();
    void Describe(Fields& fields) override { FIELDS(sp, icon, cdFillAmount, levelText); }
};

/// The bar of the beach landing's roguelike run over the HUD: the run's level and its progress to the next offer, one
/// item per family of chosen skills, and the day's rules. It queues the run's offers and opens the selection pop-up,
/// pausing the battle while one of its pop-ups is open.
class RougelikeSkillUI : public UIViewPartBase {
public:
    static constexpr float kWaitPopSeconds = 0.65f;

    Weak<UIBtnBase> DailyModifiersInfo, skillInfoBtn;
    Weak<Label> levelText;
    Weak<Image> paceFillImage;
    Weak<Entity> tweenObj, buffObj;
    Weak<Widget> lightImageRect, lightImageRect2, fillImageRect;
    /// Played on a gain of points.
    List<Weak<TweenComponent>> addExpTweens;
    List<Weak<ParticleSystem>> particleSystems;
    List<Weak<Image>> buffList;
    List<Weak<RougelikeSkillItem>> itemList;
    Weak<UIHud> uIHud;
    Tween fillTween;
    bool isRegisterEndEvent = false;
    bool isNeedPop = false;
    bool isMaxLevelEnd = false;
    bool isMaxPopSelectEnd = false;
    int curlevel = 1;
    int maxlevel = 1;
    bool isNeedHideOneSkillItem = false;
    bool isDailyChallenge = false;
    /// One of the bar's pop-ups is open, so no sword charge may start.
    static inline BattleStatic<bool> isOpenPop{false};
    Ref<Timer> waitPopTimer;
    Ref<SkillOfferQueue> cacheBaseQueue;

    /// When the HUD opens over a landing.
    void UIInit();
    void OnPanelDestory();
    void SetPaceProgress(int points);
    void CancelPendingSkillSelectPop();
    void OnRetryGame();
    /// Quick retries of a skill that found nothing to do are not shown.
    static bool ShouldShowCd(float seconds, const Ref<BaseSkill>& skill);
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnPanelDestory(); }

private:
    void Listen(bool on);
    void ResetAllItem();
    void OnSkillActivated(const Ref<BaseSkill>& skill);
    void OnSkillLevelUp(const Ref<BaseSkill>& skill, int level);
    void OnUpgradePointChanged(int currentPoints, int addedPoints);
    void OnSkillSelectionPopup(const List<Ref<BaseSkill>>& offered);
    void OnSkillCd(float seconds, const Ref<BaseSkill>& skill);
    void OpenSkillSelectPop();
    void PopSkillSelectPopCallBack();
    void OpenInfo(int page);
    void ResumeAfterPop();
    Ref<RougelikeSkillItem> ItemOf(const Ref<BaseSkill>& skill) const;
};

}  // namespace game
