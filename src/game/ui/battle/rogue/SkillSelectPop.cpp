/*
 * Offers skills in rounds from a queue and closes when no usable offer remains. A card's click
 * hands its skill to RougelSkillManager; the card does not tell the pop-up, which listens to
 * SkillEvents::OnSkillSelected instead. That event blocks input and starts a short timer, whose
 * end brings up the next offer or closes the window. Two advert buttons work on the shown offer:
 * one draws it anew, the other takes what its visible cards hold. The opener's callback runs only
 * after closing is complete.
 */
#include "game/ui/battle/rogue/SkillSelectPop.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {
namespace {

// With a limit of 5, 3 views played leave 2, and 6 played give 0 rather than -1. A missing item
// counts as none left.
int ViewsLeft(const Ref<AdsItem>& item) { return item ? Max(item->limitTime - item->currentPlayTime, 0) : 0; }

/// Still part of the run: a battle's end empties the pool and disposes the chosen skills.
bool InRun(const Ref<BaseSkill>& skill) {
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    if (!skill || !skill->ConfigData || !manager) return false;
    // A skill counts while it is still in the pool or is the very object the manager holds under
    // its id; another object with the same id does not.
    return manager->SkillPool().Contains(skill) || manager->GetSkill(skill->SkillId) == skill;
}

}  // namespace

// A card

void SkillSelectItem::Describe(Fields& fields) {
    FIELDS(obj, icon, topText, dicText, btn, select1Obj, select2Obj);
    OPTIONAL_FIELDS(refreshTweenObj);
}

void SkillSelectItem::OnCreate() {
    if (const Ref<UIBtnBase> button = btn.Lock()) button->AddListener({this, &SkillSelectItem::OnClick});
}

void SkillSelectItem::ItemInit(const Ref<BaseSkill>& shown) {
    skill = shown;
    if (const Ref<Entity> appear = refreshTweenObj.Lock()) {
        // Switching the object off and on again restarts its appearing effect even when the card
        // was already showing.
        appear->SetActive(false);
        appear->SetActive(true);
    }
    icon->SetSprite(shown->IconPath);
    topText->SetKey(shown->SkillName);
    dicText->SetKey(shown->SkillDescription);
}

void SkillSelectItem::PlaySelectTween(bool isShow) {
    if (const Ref<Entity> one = select1Obj.Lock()) one->SetActive(isShow);
    if (const Ref<Entity> two = select2Obj.Lock()) two->SetActive(isShow);
}

void SkillSelectItem::OnClick() {
    // A card keeps its last skill after the run has ended, so the skill is checked again at the
    // moment of the click.
    if (!InRun(skill)) return;
    if (skill->IsMaxLevel())
        return Log::Error("The skill {} is at its highest level and cannot be chosen", skill->SkillName);
    PlaySelectTween(true);
    AudioController::Instance().PlayOneShot(AudioName::ui_rouge_skillSelectClick, AudioType::Button);
    RougelSkillManager::Instance()->SelectAndActivateSkill(skill);
}

// The pop-up

void SkillSelectPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(layoureRect, closeBtn, adRefreshBtn, allGetBtn, skillItemList, clickCG, refreshObj, allGetObj, refreshText,
           allGetText);
}

void SkillSelectPop::OnChildStart() {
    UIViewBase::OnChildStart();
    adRefreshBtn->AddListener({this, &SkillSelectPop::OnRefresh});
    allGetBtn->AddListener({this, &SkillSelectPop::OnTakeAll});
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
    // Added once and not per showing, so the event also arrives while the pop-up is hidden;
    // OnSkillSelected checks for that.
    SkillEvents::OnSkillSelected.Add({this, &SkillSelectPop::OnSkillSelected});
}

void SkillSelectPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    adRefreshBtn->SetInteractable(true);
    allGetBtn->SetInteractable(true);
    AudioController::Instance().PlayOneShot(AudioName::ui_rouge_skillSelectPop, AudioType::Button);
    // The queue is shared with the opener, not copied: offers shown here are gone from it. Without
    // arguments an empty queue is made, and the window closes straight away.
    cacheBaseQueue = args.HasIndex(0) ? args[0].As<Ref<SkillOfferQueue>>() : New<SkillOfferQueue>();
    callBack = ActionAt(args, 1);
    // Turns on the hiding of cards by the day's rules in FillCards.
    isNeedHide = args.HasIndex(2) && args[2].As<bool>();
    refreshAdsItem = UIAdsController::Instance().GetAdsItem(RewardAdsType::AdRefreshSkill);
    getAllAdsItem = UIAdsController::Instance().GetAdsItem(RewardAdsType::AdGetAllSkill);
    Block(false);
    // The callback, queue and advert items have to be in place before ShowNextOffer, which fills
    // the cards from them or closes the window at once.
    skills.Clear();
    ShowNextOffer();
    AudioController::Instance().Pause(true);
}

// One spent skill spoils the whole offer. If A, B and C were queued and an earlier choice took A
// to its highest level, B and C are dropped too and RandomSkill draws a new set. The result is
// empty when there is no manager or the draw finds nothing.
List<Ref<BaseSkill>> SkillSelectPop::Usable(const List<Ref<BaseSkill>>& offer) {
    const bool stale =
        offer.IsEmpty() || offer.Any([](const Ref<BaseSkill>& skill) { return !InRun(skill) || skill->IsMaxLevel(); });
    if (!stale) return offer;
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    return manager ? manager->RandomSkill() : List<Ref<BaseSkill>>{};
}

void SkillSelectPop::ShowNextOffer() {
    // Lifts the block that the previous choice set, so that the new cards can be pressed.
    Block(false);
    for (const Weak<SkillSelectItem>& card : skillItemList) card->PlaySelectTween(false);
    // An offer that a choice has made stale is drawn anew; a draw that yields nothing moves on to the next offer.
    while (!cacheBaseQueue->IsEmpty()) {
        skills = Usable(cacheBaseQueue->Dequeue());
        if (!skills.IsEmpty()) {
            FillCards();
            SetAdButtons();
            return;
        }
    }
    skills.Clear();
    CloseSelf();
}

void SkillSelectPop::FillCards() {
    for (int index = 0; index < skillItemList.Count(); ++index) {
        const Ref<SkillSelectItem> card = skillItemList[index].Lock();
        const bool shown = index < skills.Count();
        card->entity->SetActive(shown);
        // Cleared on each fill, or a card hidden in an earlier showing would still be skipped by
        // OnTakeAll.
        card->isNeedHide = false;
        if (shown) card->ItemInit(skills[index]);
    }
    if (isNeedHide) {
        for (const Ref<DailyModifier>& rule : DailyChallenge::Instance().allDailyModifiers) {
            const auto choice = rule.As<RougelSkillChoiceModifier>();
            if (!choice) continue;
            // Cards are hidden from the left, and the count is capped at the number of cards. With
            // three cards and a count of 1, only card 0 goes. Two such rules do not add up: both
            // start at card 0, so the larger count decides.
            const int hidden = Min(choice->rougelSkillCount, skillItemList.Count());
            for (int index = 0; index < hidden; ++index) {
                skillItemList[index]->entity->SetActive(false);
                skillItemList[index]->isNeedHide = true;
            }
        }
    }
    // Cards have just been switched on or off, so the row is laid out again at once.
    if (const Ref<Widget> row = layoureRect.Lock()) Layout::RebuildNow(row);
}

void SkillSelectPop::SetAdButtons() {
    // Each button shows only while its advert has views left, and the count is read afresh because
    // a finished advert may have used one.
    const int refreshes = ViewsLeft(refreshAdsItem), takes = ViewsLeft(getAllAdsItem);
    refreshObj->SetActive(refreshes > 0);
    allGetObj->SetActive(takes > 0);
    refreshText->SetText(Tr("SpecialMode0006", refreshes));
    allGetText->SetText(Tr("SpecialMode0006", takes));
}

void SkillSelectPop::OnRefresh() {
    if (!UIAdsController::Instance().CanPlay(RewardAdsType::AdRefreshSkill)) return BlackFlyTipSpawner::Say("New003");
    // Disabled while the advert runs, so that a second press cannot ask for another.
    adRefreshBtn->SetInteractable(false);
    AudioController::Instance().MuteAudio();
    UIAdsController::Instance().ShowAds(RewardAdsType::AdRefreshSkill, "rougerefresh",
                                        {this,
                                         [this] {
                                             adRefreshBtn->SetInteractable(true);
                                             AudioController::Instance().RevertAudio();
                                             const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
                                             const List<Ref<BaseSkill>> drawn =
                                                 manager ? manager->RandomSkill() : List<Ref<BaseSkill>>{};
                                             // Nothing left to offer: the shown offer stays.
                                             if (!drawn.IsEmpty()) skills = drawn;
                                             // Runs even when the draw was empty: the old skills
                                             // are shown again and the cards replay their
                                             // appearing effect.
                                             FillCards();
                                             SetAdButtons();
                                         }},
                                        {this, [this] { OnAdFailed(RewardAdsType::AdRefreshSkill); }});
}

void SkillSelectPop::OnTakeAll() {
    if (!UIAdsController::Instance().CanPlay(RewardAdsType::AdGetAllSkill)) return BlackFlyTipSpawner::Say("New003");
    allGetBtn->SetInteractable(false);
    AudioController::Instance().MuteAudio();
    UIAdsController::Instance().ShowAds(
        RewardAdsType::AdGetAllSkill, "rougegetall",
        {this,
         [this] {
             allGetBtn->SetInteractable(true);
             AudioController::Instance().RevertAudio();
             // Works on a copy, so the loop does not depend on skillItemList staying unchanged
             // while choices are made.
             const List<Weak<SkillSelectItem>> cards = skillItemList;
             for (const Weak<SkillSelectItem>& each : cards) {
                 const Ref<SkillSelectItem> card = each.Lock();
                 // Leaves out cards that a rule has hidden, that are switched off, or whose skill
                 // is not in the current offer.
                 if (!card || card->isNeedHide || !card->entity->IsActiveSelf() || !skills.Contains(card->skill))
                     continue;
                 // Checked per card inside the loop, because a choice made a moment before may
                 // have changed the pool or a level.
                 if (!InRun(card->skill) || card->skill->IsMaxLevel()) continue;
                 RougelSkillManager::Instance()->SelectAndActivateSkill(card->skill);
                 card->PlaySelectTween(true);
             }
             SetAdButtons();
             AudioController::Instance().PlayOneShot(AudioName::ui_rouge_skillSelectClick, AudioType::Button);
         }},
        {this, [this] { OnAdFailed(RewardAdsType::AdGetAllSkill); }});
}

void SkillSelectPop::OnAdFailed(RewardAdsType) {
    // Undoes the MuteAudio made before the advert was shown; the offer on the cards stays as it
    // is.
    AudioController::Instance().RevertAudio();
    BlackFlyTipSpawner::Say("New028");
}

// A further choice before the timer ends stops it and starts a new one. Several choices in quick
// succession, as OnTakeAll can make, therefore lead to a single move to the next offer,
// kSettleSeconds after the last.
void SkillSelectPop::OnSkillSelected(const Ref<BaseSkill>&) {
    if (!entity->IsActive()) return;
    Block(true);
    if (skillClickTimer) skillClickTimer->Stop();
    skillClickTimer = New<Timer>(kSettleSeconds);
    skillClickTimer->SetUpdate(false);
    skillClickTimer->OnComplete += {this, &SkillSelectPop::OnSettled};
    skillClickTimer->Start();
}

void SkillSelectPop::OnSettled() {
    // Dropped before ShowNextOffer, which may close the window; OnCloseStart then finds no timer
    // to stop.
    skillClickTimer = nullptr;
    ShowNextOffer();
}

void SkillSelectPop::Block(bool blocked) {
    // The flag reads the other way round: a group that does not block raycasts gets no presses, so
    // blocking the cards means setting it to false.
    if (const Ref<CanvasGroup> group = clickCG.Lock()) group->blocksRaycasts = !blocked;
}

void SkillSelectPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    adRefreshBtn->SetInteractable(true);
    allGetBtn->SetInteractable(true);
    // A timer left running would call ShowNextOffer on a closing window and take another offer
    // from the queue.
    if (skillClickTimer) std::exchange(skillClickTimer, nullptr)->Stop();
}

void SkillSelectPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Closing can begin while a choice is settling, so the block is lifted for the next showing.
    Block(false);
    // Emptied before the call, so a callback that opens this pop-up again can set a new one
    // without its being lost.
    if (const Completion<> done = std::exchange(callBack, {})) done();
}

REGISTER_CLASS(SkillSelectItem);
REGISTER_CLASS(SkillSelectPop);

}  // namespace game
