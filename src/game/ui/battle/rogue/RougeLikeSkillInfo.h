#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class BaseSkill;
class DailyModifier;

class UIBtnBase;

struct RougeLikeSkillInfoArgs {
    static constexpr WinName window = WinName::RougeLikeSkillInfo;
    /// Called as the screen begins to close.
    Completion<> onClosing;
    /// 1 lists the run's chosen skills, 2 the day's rules.
    int itemType = 1;

    Args Pack() const { return {onClosing, itemType}; }
};

/// One chosen skill: its icon, level, name, effect and kind.
class RougeLikeSkillInfoItem : public Component {
public:
    Weak<Image> icon;
    Weak<Label> levelText;
    Weak<LocalizedLabel> skillNameText, skillDesText, subText;
    Ref<BaseSkill> skill;

    void ItemInit(const Ref<BaseSkill>& shown);
    void Describe(Fields& fields) override { FIELDS(icon, levelText, skillNameText, skillDesText, subText); }
};

/// One of the day's rules.
class DailyModifiersItem : public Component {
public:
    Weak<Image> buffIcon;
    Weak<LocalizedLabel> des;
    Ref<DailyModifier> dailyModifier;

    void ItemInit(const Ref<DailyModifier>& shown);
    void Describe(Fields& fields) override { FIELDS(buffIcon, des); }
};

/// Lists, while the battle waits, the skills chosen so far in the run or the day's rules.
class RougeLikeSkillInfo : public UIViewBase {
public:
    Weak<UIBtnBase> closeBtn;
    Ref<Entity> rougeLikePrefab, dailyModifiers;
    Weak<Widget> itemRoot;
    Weak<LocalizedLabel> titleText;
    List<Weak<RougeLikeSkillInfoItem>> cacheRougeLikeSkillInfoList;
    List<Weak<DailyModifiersItem>> cacheDailyModifiersList;
    Completion<> action;
    int itemType = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    template <class Row, class Subject>
    void List(const engine::List<Subject>& subjects, engine::List<Weak<Row>>& cache, const Ref<Entity>& pattern);
};

}  // namespace game
