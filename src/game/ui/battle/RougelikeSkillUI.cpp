/*
 * Runs the bar of skill slots, the level and its fill, and opens the choice of new skills. UIInit
 * either empties the slots for a new attempt or fills them again from the skill manager, then
 * wires the skill events. Points move the fill through SetPaceProgress; an offer joins a queue and
 * waits on a timer before OpenSkillSelectPop pauses the battle. Closing that window resumes the
 * battle and copies the manager's level into curlevel. Until then curlevel lags behind, and that
 * holds the bar still while a choice is due.
 */
#include "game/ui/battle/RougelikeSkillUI.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/modes/StoryModes.h"
#include "game/campaign/select/BattleLink.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/rogue/RougeLikeSkillInfo.h"
#include "game/ui/battle/rogue/SkillSelectPop.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/UIScrollBase.h"

namespace game {
namespace {

/// The bar's light strip reaches a little past the fill.
constexpr float kLightOverhang = 26;
constexpr float kFillSeconds = 0.3f;

// A child skill is shown in its parent's slot. A skill without a living parent is its own family,
// and null stays null.
Ref<BaseSkill> FamilyOf(const Ref<BaseSkill>& skill) {
    const Ref<BaseSkill> parent = skill ? skill->ParentSkill.Lock() : nullptr;
    return parent ? parent : skill;
}

bool IsAttribute(const Ref<BaseSkill>& skill) { return skill && skill->SkillType == SkillType::AttributeEnhancement; }

// Ends at the first sword found charging.
void CancelSwordCharge() {
    for (const Ref<SkillBehavior>& behavior : SkillManager::Instance().equippedallSkillBehavior.Values()) {
        const Ref<SwordAura> sword = behavior.As<SwordAura>();
        if (sword && sword->isCharging) return sword->CancelChargeByHit();
    }
}

}  // namespace

// An item

void RougelikeSkillItem::InitSkillItem(const Ref<BaseSkill>& family) {
    skill = family;
    // Marks the slot as taken, which is what the search for a free one in OnSkillActivated goes
    // by.
    isBid = true;
    entity->SetActive(true);
    RefreshLevel();
}

// Attribute skills share a single slot, so its number is the sum over all active ones: levels 2, 1
// and 1 show 4. Any other slot adds the children's levels to the parent's own: a parent at 3 with
// a child at 2 shows 5.
void RougelikeSkillItem::RefreshLevel() {
    if (!skill) return;
    int levels = 0;
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    if (IsAttribute(skill)) {
        icon->SetSprite(sp ? sp : skill->IconPath);
        if (manager) {
            for (const Ref<BaseSkill>& active : manager->ActiveSkills().Values())
                if (IsAttribute(active)) levels += active->CurrentLevel;
        }
    } else {
        icon->SetSprite(skill->IconPath);
        levels = skill->CurrentLevel;
        for (const Weak<BaseSkill>& child : skill->ChildSkills) {
            // Children are held weakly, and one that is gone simply adds nothing.
            if (const Ref<BaseSkill> alive = child.Lock()) levels += alive->CurrentLevel;
        }
    }
    levelText->SetText(std::to_string(levels));
}

void RougelikeSkillItem::Unbind() {
    skill = nullptr;
    isBid = isCding = false;
    // The cooldown may still be running when the slot is emptied. Its timer is stopped so that it
    // cannot draw on a slot that has been given to another skill.
    if (cdTimer) std::exchange(cdTimer, nullptr)->Stop();
    cdFillAmount->entity->SetActive(false);
    entity->SetActive(false);
}

// A new cooldown replaces the one in progress, so one timer at most drives the mask. The fill is
// the share still left: with 1 second of 4 to go it stands at 0.25.
void RougelikeSkillItem::StartCd(float seconds) {
    if (cdTimer) cdTimer->Stop();
    cdTimer = New<Timer>(seconds);
    cdFillAmount->entity->SetActive(true);
    cdFillAmount->SetFillAmount(1);
    isCding = true;
    cdTimer->OnUpdate += {this, [this, seconds] {
                              // The last tick may fall past the end, and the lower bound keeps the
                              // fill from going negative.
                              if (cdTimer) cdFillAmount->SetFillAmount(Max(cdTimer->RemainTime(), 0.0f) / seconds);
                          }};
    cdTimer->OnComplete += {this, [this] {
                                cdFillAmount->entity->SetActive(false);
                                isCding = false;
                                cdTimer = nullptr;
                            }};
    cdTimer->Start();
}

void RougelikeSkillItem::OnParentPanelDestory() {
    if (cdTimer) std::exchange(cdTimer, nullptr)->Stop();
}

// The bar

bool RougelikeSkillUI::ShouldShowCd(float seconds, const Ref<BaseSkill>& skill) {
    // These kinds show only longer cooldowns, and the bounds themselves are excluded: a
    // MolotovSkill shows 0.3 seconds but not 0.2, a VulnerabilityMarkSkill not even 0.5. All other
    // kinds show any length.
    const std::string kind = Classes::NameOf(*skill);
    if (kind == "MolotovSkill" || kind == "SelfDestructRobotSkill") return seconds > 0.2f;
    if (kind == "VulnerabilityMarkSkill") return seconds > 0.5f;
    return true;
}

void RougelikeSkillUI::OnRetryGame() {
    // An offer still waiting belongs to the attempt being left. Once its window has opened
    // isNeedPop is false, and nothing is cancelled here.
    if (isNeedPop) CancelPendingSkillSelectPop();
}

void RougelikeSkillUI::Describe(Fields& fields) {
    FIELDS(DailyModifiersInfo, skillInfoBtn, levelText, paceFillImage, tweenObj, buffObj, lightImageRect, fillImageRect,
           buffList, itemList);
    OPTIONAL_FIELDS(lightImageRect2, addExpTweens, particleSystems);
}

void RougelikeSkillUI::OnCreate() {
    cacheBaseQueue = New<SkillOfferQueue>();
    skillInfoBtn->AddListener({this, [this] {
                                   const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
                                   // With no active skill there is nothing to list, so the button
                                   // does nothing.
                                   if (manager && !manager->ActiveSkills().IsEmpty()) OpenInfo(1);
                               }});
    DailyModifiersInfo->AddListener({this, [this] { OpenInfo(2); }});
}

void RougelikeSkillUI::OnEnable() {
    if (!Battlefield::Running().Rules().runsRoguelikeSkills) return;
    Listen(true);
    if (UIHud::isResetGame) {
        // A new attempt drops the waiting offer. Otherwise the wait goes on from where OnDisable
        // paused it, so hiding the bar does not lose the choice.
        CancelPendingSkillSelectPop();
    } else if (waitPopTimer) {
        waitPopTimer->Resume();
    }
}

void RougelikeSkillUI::OnDisable() {
    // Cooldowns are not part of Listen: their event stays registered from ResetAllItem to
    // OnPanelDestory, so slots keep counting while the bar is hidden.
    Listen(false);
    if (waitPopTimer) waitPopTimer->Pause();
    if (const Ref<Entity> gains = tweenObj.Lock()) gains->SetActive(false);
}

void RougelikeSkillUI::Listen(bool on) {
    // Both OnEnable and UIInit ask for listening, and the flag lets only the first of them
    // register. Removal builds the callbacks anew, so a handler must be named alike for both
    // directions.
    if (on == isRegisterEndEvent) return;
    isRegisterEndEvent = on;
    const auto wire = [on](auto& chain, const auto& handler) { on ? chain.Add(handler) : chain.Remove(handler); };
    wire(SkillEvents::OnSkillActivated, Callback<Ref<BaseSkill>>{this, &RougelikeSkillUI::OnSkillActivated});
    wire(SkillEvents::OnSkillLevelUp, Callback<Ref<BaseSkill>, int>{this, &RougelikeSkillUI::OnSkillLevelUp});
    wire(SkillEvents::OnUpgradePointChanged, Callback<int, int>{this, &RougelikeSkillUI::OnUpgradePointChanged});
    wire(SkillEvents::OnSkillSelectionPopup,
         Callback<List<Ref<BaseSkill>>>{this, &RougelikeSkillUI::OnSkillSelectionPopup});
    const Callback<> retry{this, &RougelikeSkillUI::OnRetryGame};
    if (on) {
        Events::Event_OnRetryGame.Register(retry);
        Events::Event_GameRestart.Register(retry);
    } else {
        Events::Event_OnRetryGame.Unregister(retry);
        Events::Event_GameRestart.Unregister(retry);
    }
}

void RougelikeSkillUI::UIInit() {
    const Ref<RougelSkillManager> manager = RougelSkillManager::Instance();
    // The thresholds lie between levels, so there is one level more than thresholds: 9 of them
    // lead up to level 10.
    maxlevel = manager->UpgradePointThreshold().Count() + 1;
    if (UIHud::isResetGame) {
        CancelPendingSkillSelectPop();
        ResetAllItem();
        isDailyChallenge = Battlefield::Running().IsDailyChallenge();
        const List<Ref<DailyModifier>>& rules = DailyChallenge::Instance().allDailyModifiers;
        isNeedHideOneSkillItem = isDailyChallenge && rules.Any([](const Ref<DailyModifier>& rule) {
            return rule.Is<RougelSkillChoiceModifier>();
        });
        buffObj->SetActive(isDailyChallenge);
        DailyModifiersInfo->entity->SetActive(isDailyChallenge);
        // Icons beyond the number of rules are hidden, and in an ordinary battle all of them are.
        // The sprite is found by the rule's name, so an asset of that name has to exist.
        for (int index = 0; index < buffList.Count(); ++index) {
            const bool shown = isDailyChallenge && index < rules.Count();
            buffList[index]->entity->SetActive(shown);
            if (shown) buffList[index]->SetSprite(Assets::Load<Sprite>("UI/NewDailyMassion/" + rules[index]->name));
        }
    } else {
        // The attempt goes on, so the slots are bound again from the skills the manager already
        // holds.
        for (const Ref<BaseSkill>& skill : manager->ActiveSkills().Values()) OnSkillActivated(skill);
    }
    Listen(true);
    SetPaceProgress(manager->CurrentUpgradePoints());
    entity->SetActive(true);
}

void RougelikeSkillUI::ResetAllItem() {
    // Unregistering first keeps a single registration however many attempts are played.
    Events::Event_RougelCD.Unregister({this, &RougelikeSkillUI::OnSkillCd});
    Events::Event_RougelCD.Register({this, &RougelikeSkillUI::OnSkillCd});
    // With isMaxLevelEnd left set, the next attempt would not draw its full bar; with
    // isMaxPopSelectEnd left set, it would get no offer at the highest level.
    isOpenPop = isNeedPop = isMaxLevelEnd = isMaxPopSelectEnd = false;
    // SetPaceProgress draws only while this equals the manager's level, so it has to go back to
    // the first level with the attempt.
    curlevel = 1;
    for (const Weak<RougelikeSkillItem>& item : itemList) item->Unbind();
}

void RougelikeSkillUI::OnPanelDestory() {
    Events::Event_RougelCD.Unregister({this, &RougelikeSkillUI::OnSkillCd});
    for (const Weak<RougelikeSkillItem>& item : itemList) {
        if (item) item->OnParentPanelDestory();
    }
}

Ref<RougelikeSkillItem> RougelikeSkillUI::ItemOf(const Ref<BaseSkill>& skill) const {
    const Ref<BaseSkill> family = FamilyOf(skill);
    for (const Weak<RougelikeSkillItem>& each : itemList) {
        const Ref<RougelikeSkillItem> item = each.Lock();
        // Any attribute skill matches the slot of any other, which is how they come to share one.
        if (item && item->isBid && (item->skill == family || (IsAttribute(family) && IsAttribute(item->skill))))
            return item;
    }
    return nullptr;
}

void RougelikeSkillUI::OnSkillActivated(const Ref<BaseSkill>& skill) {
    const Ref<BaseSkill> family = FamilyOf(skill);
    if (!family) return;
    // A further member of a family finds the slot already bound and refreshes it, instead of
    // taking a second one.
    Ref<RougelikeSkillItem> item = ItemOf(skill);
    if (!item) {
        item = itemList.Find([](const Weak<RougelikeSkillItem>& each) { return each && !each->isBid; }).Lock();
    }
    // Every slot holds another family: the new one goes unshown.
    if (item) item->InitSkillItem(family);
}

void RougelikeSkillUI::OnSkillLevelUp(const Ref<BaseSkill>& skill, int) {
    if (const Ref<RougelikeSkillItem> item = ItemOf(skill)) item->RefreshLevel();
}

void RougelikeSkillUI::SetPaceProgress(int points) {
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    if (!manager) return;
    const bool atMax = manager->Level() >= maxlevel;
    // The full bar is drawn once; later points at the highest level change nothing.
    if (atMax && isMaxLevelEnd) return;
    // The manager has moved on to a new level but the choice is not closed yet. Points of the new
    // level would make the bar jump back, so they wait for PopSkillSelectPopCallBack.
    if (manager->Level() != curlevel) return;
    const float threshold = static_cast<float>(manager->curThresholdMax());
    // A threshold of zero gives an empty bar instead of a division by zero. With 30 points of 40
    // the ratio is 0.75, so on a fill 200 wide the first light strip becomes 176 and the second
    // 150.
    const float ratio = atMax ? 1 : Clamp(threshold > 0 ? static_cast<float>(points) / threshold : 0.0f, 0.0f, 1.0f);
    const float width = fillImageRect->Size().x;
    if (const Ref<Widget> light = lightImageRect.Lock())
        light->SetSize({ratio * width + kLightOverhang, light->Size().y});
    if (const Ref<Widget> light = lightImageRect2.Lock()) light->SetSize({ratio * width, light->Size().y});
    // The former tween would go on pulling the fill towards its old target. The new one starts
    // from the fill as it stands, so quick gains run together smoothly.
    fillTween.Kill();
    if (ratio > 0) {
        fillTween = Tween::Between<float>(paceFillImage.Lock(), paceFillImage->FillAmount(), ratio, kFillSeconds,
                                          [image = paceFillImage](float fill) {
                                              if (image) image->SetFillAmount(fill);
                                          });
    } else {
        // An empty bar is set at once and does not run backwards.
        paceFillImage->SetFillAmount(0);
    }
    if (atMax) {
        levelText->SetText(fmt::format("Lv.{}(Max)", maxlevel));
        isMaxLevelEnd = true;
    } else {
        levelText->SetText(fmt::format("Lv.{}", manager->Level()));
    }
}

void RougelikeSkillUI::OnUpgradePointChanged(int currentPoints, int) {
    // The effects mark a gain; a change to zero only redraws the bar.
    if (currentPoints != 0) {
        if (const Ref<Entity> gains = tweenObj.Lock()) {
            // Switching it off first makes it start again even if it is still showing the previous
            // gain.
            gains->SetActive(false);
            gains->SetActive(true);
        }
        for (const Weak<TweenComponent>& tween : addExpTweens) {
            if (tween) tween->Restart();
        }
        for (const Weak<ParticleSystem>& burst : particleSystems) {
            if (!burst) continue;
            burst->Stop(Children::Include);
            burst->Play(Children::Include);
        }
    }
    SetPaceProgress(currentPoints);
    // A choice is paid for after the skill is active: its family's number is now up to date.
    for (const Weak<RougelikeSkillItem>& item : itemList) {
        if (item && item->isBid) item->RefreshLevel();
    }
}

void RougelikeSkillUI::OnSkillSelectionPopup(const List<Ref<BaseSkill>>& offered) {
    // An empty offer means that the pool has nothing left.
    if (offered.IsEmpty()) return;
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    // At the highest level with full points, one offer is let through and the later ones are
    // dropped.
    if (manager && manager->Level() >= maxlevel && manager->CurrentUpgradePoints() >= manager->curThresholdMax()) {
        if (isMaxPopSelectEnd) return;
        isMaxPopSelectEnd = true;
    }
    cacheBaseQueue->offers.Add(offered);
    isNeedPop = true;
    // Each new offer starts the wait over. Two that come within kWaitPopSeconds of each other
    // gather in the queue, and the window opens once for both.
    if (waitPopTimer) waitPopTimer->Stop();
    waitPopTimer = New<Timer>(kWaitPopSeconds);
    waitPopTimer->SetUpdate(false);
    waitPopTimer->OnComplete += {this, &RougelikeSkillUI::OpenSkillSelectPop};
    waitPopTimer->Start();
}

void RougelikeSkillUI::OpenSkillSelectPop() {
    // The timer has done its work, and clearing it keeps OnDisable and OnEnable from pausing or
    // resuming it.
    waitPopTimer = nullptr;
    CancelSwordCharge();
    BattleLink::PauseQuietly();
    // The window gets the same queue object, not a copy, so an offer that arrives while it is open
    // joins the queue it holds.
    UIController::Instance().PopupWin(SkillSelectPopArgs{
        .queue = cacheBaseQueue,
        .onClosed = {this, &RougelikeSkillUI::PopSkillSelectPopCallBack},
        .isNeedHide = isNeedHideOneSkillItem,
    });
    // The finger that was aiming lets go.
    if (const Ref<UIHud> hud = uIHud.Lock()) {
        // The aiming area is looked up by name under the HUD; if it is not found, the step is
        // skipped.
        const Ref<Entity> area = hud->entity->FindDescendant("scroll");
        if (const Ref<UIScrollBase> aim = area ? area->Get<UIScrollBase>() : nullptr) aim->BreakDrag();
    }
    isNeedPop = false;
    isOpenPop = true;
}

void RougelikeSkillUI::CancelPendingSkillSelectPop() {
    if (waitPopTimer) std::exchange(waitPopTimer, nullptr)->Stop();
    // The queue is emptied in place and never replaced, because the window shares it.
    cacheBaseQueue->offers.Clear();
    isNeedPop = false;
}

void RougelikeSkillUI::ResumeAfterPop() {
    // The pause window may lie beneath the one that closes. The battle must then stay paused, and
    // the HUD is put back into its paused state.
    if (UIController::Instance().IsOpen(WinName::GamePauseUI)) {
        UIHud::isPause = true;
        if (const Ref<UIHud> hud = uIHud.Lock()) hud->OnPause();
        return;
    }
    BattleLink::Continue();
}

void RougelikeSkillUI::PopSkillSelectPopCallBack() {
    isOpenPop = false;
    // Asked before ResumeAfterPop, so that the sound follows the state found at closing: it comes
    // back only if no pause window is open.
    const bool paused = UIController::Instance().IsOpen(WinName::GamePauseUI);
    ResumeAfterPop();
    if (!paused) AudioController::Instance().Pause(false);
    const Ref<RougelSkillManager> manager = RougelSkillManager::Existing();
    if (!manager) return;
    // Sets the fill and the level directly, because SetPaceProgress holds the bar still while
    // curlevel lags. Taking over the manager's level below lets it draw again.
    if (manager->Level() < maxlevel) {
        const float threshold = static_cast<float>(manager->curThresholdMax());
        paceFillImage->SetFillAmount(threshold > 0 ? static_cast<float>(manager->CurrentUpgradePoints()) / threshold
                                                   : 0);
        levelText->SetText(fmt::format("Lv.{}", manager->Level()));
    } else {
        paceFillImage->SetFillAmount(1);
        levelText->SetText(fmt::format("Lv.{}(Max)", maxlevel));
    }
    curlevel = manager->Level();
    for (const Weak<RougelikeSkillItem>& item : itemList) {
        // Slots are taken from the front and emptied all together, so the first free one ends the
        // bound ones.
        if (!item || !item->isBid) break;
        item->RefreshLevel();
    }
}

// Both buttons come here and differ only in the page. The battle pauses first, and closing the
// window goes through ResumeAfterPop as after a choice.
void RougelikeSkillUI::OpenInfo(int page) {
    BattleLink::PauseQuietly();
    isOpenPop = true;
    CancelSwordCharge();
    UIController::Instance().PopupWin(RougeLikeSkillInfoArgs{.onClosing = {this,
                                                                           [this] {
                                                                               isOpenPop = false;
                                                                               ResumeAfterPop();
                                                                           }},
                                                             .itemType = page});
}

void RougelikeSkillUI::OnSkillCd(float seconds, const Ref<BaseSkill>& skill) {
    if (!skill || itemList.IsEmpty() || !ShouldShowCd(seconds, skill)) return;
    for (const Weak<RougelikeSkillItem>& each : itemList) {
        const Ref<RougelikeSkillItem> item = each.Lock();
        // Slots are compared by class, not by object, so a cooldown reported by another instance
        // of the same skill still finds its slot. Only the first match starts counting.
        if (item && item->skill && Classes::NameOf(*item->skill) == Classes::NameOf(*skill))
            return item->StartCd(seconds);
    }
}

REGISTER_CLASS(RougelikeSkillItem);
REGISTER_CLASS(RougelikeSkillUI);

}  // namespace game
