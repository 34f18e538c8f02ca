#pragma once

#include "game/skills/SkillManager.h"
#include "game/ui/framework/UIViewBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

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
    Weak<Entity> goldObj, newObj;
    int curShowObjIndex = -1;

    void InitItem(const CardRandomInfo& card, const Ref<SkillBehavior>& skill);
    void PlayTween();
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

    Weak<Entity> singleView, gridView, gridContent, rowTemplate, card, goldObj, changeObj, newObj, continueHint;
    Weak<Label> nameText, weaponText, addLevelText, desText, goldText;
    Weak<Image> picture, weaponTypeImage, qualityImage;
    Weak<UIBtnBase> nextBtn, skipBtn, closeBtn;

    void Refresh(const Args& args) override;
    void ShowNext();
    void OnClickNextBtn();
    void OnClickSkipBtn();
    void OnPhysicalBack() override;
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void InitRoleSkillDataList();
    void SetItemInfo(const CardRandomInfo& info, const Ref<SkillBehavior>& skill);
    void StopTimers();
    void OnWaitEnd();
    void ShowGrid();
    Routine LoadItem();
    void Close();

    Ref<TemplatePool> pool;
    RoutineHandle gridRoutine;
};

}  // namespace game
