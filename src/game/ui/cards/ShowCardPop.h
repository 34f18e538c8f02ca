#pragma once

#include "engine/ui/Forward.h"
#include "game/skills/SkillManager.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class TemplatePool;
class UIBtnBase;

/// One cell of the grid of drawn cards.
class ShowCardItemChlid : public Component {
public:
    CardRandomInfo cardInfo;
    Ref<SkillBehavior> roleSkillData;
    Weak<Label> nameText, goldText;
    Weak<Image> picture, weaponTypeImage, qualityImage;
    /// By the skill's weapon type value, and by the levels the card adds less one.
    List<Ref<Sprite>> weaponTypeSps, qualitySps;
    /// The flourish of each number of levels added, less one.
    List<Weak<Entity>> qulityList;
    Weak<Entity> goldObj, newObj;
    int curShowObjIndex = -1;
    List<Weak<TweenComponent>> tweens;

    void InitItem(const CardRandomInfo& card, const Ref<SkillBehavior>& skill);
    void PlayTween();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
};

/// The texts of the revealed card: the reveal has an animated and a settled copy.
class ShowCardInfo : public Component {
public:
    Weak<Label> nameText, weaponText, addLevelText, desText;
    Weak<Image> weaponTypeImage;

    void Describe(Fields& fields) override;
};

/// A row of the grid: two cells, one above the other.
class ShowCardItem : public Component {
public:
    Weak<ShowCardItemChlid> up, down;

    void ItemInit(const CardRandomInfo* upCard, const Ref<SkillBehavior>& upSkill, const CardRandomInfo* downCard,
                  const Ref<SkillBehavior>& downSkill);
    void ShowItems();
    void HideItems();
    void DoPlay();
    void Describe(Fields& fields) override { FIELDS(up, down); }
};

/// Shows the cards of a draw one at a time, then a many-card draw all together.
class ShowCardPop : public UIViewBase {
public:
    float waitTweenTime = 1.5f;
    float waitChangeTime = 4;
    SkillManager::Cards cardIds;
    List<Ref<SkillBehavior>> skillDatas;
    OrderedMap<int, bool> dic;
    int index = 0;
    bool isSkipedPointTween = true;
    bool isFliped = false;
    Tween timer, flipTimerTimer;
    Completion<> OnPopCloseAction;
    List<Ref<ShowCardItem>> cacheItem;

    Weak<Entity> singleView, gridView, gridContent, rowTemplate, card, changeGoldObj, changeObj, newObj, continueHint;
    /// The card's texts while it turns over, and once it has settled.
    Weak<ShowCardInfo> info, info_Dj;
    Weak<Label> goldText;
    Weak<Image> picture, weaponTypeImage, qualityImage;
    /// By the levels the card adds less one, and by the skill's weapon type value.
    List<Ref<Sprite>> qualitySps, weaponTypeSps;
    /// By the levels the card adds less one: the front and back of the animated card, and of the settled one.
    List<Weak<Entity>> infoFrontObjs, infoBackObjs, djFrontObjs, djBackObjs;
    int curShowObjIndex = -1;
    /// Hidden, and shown, once the card has settled.
    List<Weak<Entity>> clickNeedHideObjs, clickNeedShowObjs;
    Weak<ParticleSystem> smokeEffect;
    List<Weak<TweenComponent>> cardTweens, textTweens, changeTweens;
    Weak<UIBtnBase> nextBtn, skipBtn, closeBtn;

    void Refresh(const Args& args) override;
    void ShowNext();
    void SetPopInfo();
    void SetItemInfo(const CardRandomInfo& info, const Ref<SkillBehavior>& skill);
    void SetClickSkipTween(bool isShow);
    void OnClickNextBtn();
    void OnClickSkipBtn();
    void OnPhysicalBack() override;
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void InitRoleSkillDataList();
    void ShowDecorations(int index, bool shown);
    void PlayCardAnimations();
    void SettleCard();
    void StopTimers();
    void OnWaitEnd();
    void ShowGrid();
    Routine LoadItem();
    void Close();

    Ref<TemplatePool> pool;
    RoutineHandle gridRoutine;
};

}  // namespace game
