/*
 * Fills one scrolling root with either of two kinds of row, picked by itemType, and reports back
 * to the opener when the screen begins to close. Refresh hides the rows left from earlier
 * showings, then List reuses them and creates more only when the cache is too short. Both kinds
 * share the same parent, so both caches have to be hidden before either is filled.
 */
#include "game/ui/battle/rogue/RougeLikeSkillInfo.h"

#include "engine/ui/layout/Layout.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

void RougeLikeSkillInfoItem::ItemInit(const Ref<BaseSkill>& shown) {
    skill = shown;
    icon->SetSprite(shown->IconPath);
    levelText->SetText(fmt::format("x{}", shown->CurrentLevel));
    skillNameText->SetKey(shown->SkillName);
    skillDesText->SetKey(shown->SkillDescription);
    // Two kinds are told apart: whatever is not an attribute enhancement is labelled as a skill.
    subText->SetKey(shown->SkillType == SkillType::AttributeEnhancement ? "RogueKindAttribute" : "RogueKindSkill");
}

void DailyModifiersItem::ItemInit(const Ref<DailyModifier>& shown) {
    dailyModifier = shown;
    // The modifier's name doubles as its sprite's file name, so renaming one means renaming the
    // other.
    buffIcon->SetSprite(Assets::Load<Sprite>("UI/NewDailyMassion/" + shown->name));
    des->SetKey(shown->desc);
}

void RougeLikeSkillInfo::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, rougeLikePrefab, dailyModifiers, itemRoot, titleText);
}

void RougeLikeSkillInfo::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
}

// Row i of the cache shows subject i. After a showing with five subjects, one with three refills
// rows 0 to 2 and leaves rows 3 and 4 hidden, as Refresh switched them off. The list type is
// written as engine::List because this method's own name hides it inside the class.
template <class Row, class Subject>
void RougeLikeSkillInfo::List(const engine::List<Subject>& subjects, engine::List<Weak<Row>>& cache,
                              const Ref<Entity>& pattern) {
    for (int index = 0; index < subjects.Count(); ++index) {
        if (!cache.HasIndex(index)) cache.Add(Instantiate(pattern, itemRoot.Lock())->template Get<Row>());
        const Ref<Row> row = cache[index].Lock();
        row->ItemInit(subjects[index]);
        row->entity->SetActive(true);
    }
}

void RougeLikeSkillInfo::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    action = ActionAt(args, 0);
    // Without a second argument the type is 0, which lists nothing and leaves the title as it was.
    itemType = args.HasIndex(1) ? args[1].As<int>() : 0;
    for (const Weak<DailyModifiersItem>& row : cacheDailyModifiersList) row->entity->SetActive(false);
    for (const Weak<RougeLikeSkillInfoItem>& row : cacheRougeLikeSkillInfoList) row->entity->SetActive(false);
    if (itemType == 2) {
        titleText->SetKey("RogueModifiersTitle");
        List(DailyChallenge::Instance().allDailyModifiers, cacheDailyModifiersList, dailyModifiers);
    } else if (itemType == 1) {
        titleText->SetKey("RogueInfoTitle");
        const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
        // Without a manager there is no run to read, and the list is simply empty.
        List(manager ? manager->ActiveSkills().Values() : engine::List<Ref<BaseSkill>>{}, cacheRougeLikeSkillInfoList,
             rougeLikePrefab);
    }
    if (const Ref<Widget> root = itemRoot.Lock()) Layout::RebuildNow(root);
}

void RougeLikeSkillInfo::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The callback is taken out before it is called, so it runs once per opening even if it leads
    // back to this window.
    if (const Completion<> done = std::exchange(action, {})) done();
}

REGISTER_CLASS(RougeLikeSkillInfoItem);
REGISTER_CLASS(DailyModifiersItem);
REGISTER_CLASS(RougeLikeSkillInfo);

}  // namespace game
