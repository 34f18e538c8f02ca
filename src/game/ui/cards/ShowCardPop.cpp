/*
 * Reveals drawn cards one by one on a single large card, then lays out a draw of two or more in a
 * grid. Refresh unpacks the cards, builds the lists that run parallel to them and calls ShowNext,
 * which is driven on by a timer or by presses. `index` is the position of the next card to reveal,
 * and `isSkipedPointTween` tells that the reveal is settled rather than animated. ShowGrid starts
 * the LoadItem coroutine, which fills cached rows of two cells. Closing runs the caller's action
 * first, then resets the views for the next opening.
 */
#include "game/ui/cards/ShowCardPop.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/io/Preferences.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/RewardTipController.h"
#include "game/skills/SkillBehavior.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

// Used both for the card's scaling and for the timer that sets `isFliped`, so a press counts as
// late exactly when the card has reached full size.
constexpr float kFlipSeconds = 0.7f;
constexpr float kRowSeconds = 0.1f, kGridSettleSeconds = 0.5f;
constexpr int kTopAddLevel = 4;

const char* WeaponKey(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return "Equip001";
        case WeaponType::Hidden: return "Equip003";
        case WeaponType::HandArch: return "Equip002";
        default: return "Equip061";
    }
}

void SetPicture(const Weak<Image>& image, const std::string& path) {
    if (!image) return Log::Error("A card picture {} has nowhere to go", path);
    Util::LoadSprite(image.Lock(), path);
}

// An index outside the list leaves the image as it was.
void SetSpriteAt(const Weak<Image>& image, const List<Ref<Sprite>>& sprites, int at) {
    if (image && sprites.HasIndex(at)) image->SetSprite(sprites[at]);
}

// An index outside the list is ignored, so callers may pass the -1 that `curShowObjIndex` starts
// with.
void ShowAt(const List<Weak<Entity>>& objects, int at, bool shown) {
    if (objects.HasIndex(at)) SetShown(objects[at], shown);
}

void RestartAll(const List<Weak<TweenComponent>>& tweens) {
    for (const Weak<TweenComponent>& tween : tweens) {
        if (tween) tween->Restart();
    }
}

}  // namespace

// A cell

void ShowCardItemChlid::Describe(Fields& fields) {
    FIELDS(nameText, goldText, picture, weaponTypeImage, qualityImage, weaponTypeSps, qualitySps, qulityList, goldObj,
           newObj);
}

void ShowCardItemChlid::OnCreate() {
    for (const Ref<TweenComponent>& tween : entity->GetAllInChildren<TweenComponent>(Hidden::Include))
        tweens.Add(tween);
}

void ShowCardItemChlid::OnDisable() { ShowAt(qulityList, curShowObjIndex, false); }

void ShowCardItemChlid::InitItem(const CardRandomInfo& card, const Ref<SkillBehavior>& skill) {
    // Cells are reused, so the flourish of the previous card goes off while `curShowObjIndex`
    // still points at it. Were the index changed first, the old flourish would stay lit beside the
    // new one.
    ShowAt(qulityList, curShowObjIndex, false);
    cardInfo = card;
    roleSkillData = skill;
    // A card that adds 3 levels uses entry 2 of both the flourishes and the quality sprites.
    curShowObjIndex = card.addLevel - 1;
    nameText->SetText(Tr(skill->config->name));
    SetPicture(picture, "UI/SkillCard/" + skill->config->icon);
    SetSpriteAt(weaponTypeImage, weaponTypeSps, static_cast<int>(skill->config->type));
    ShowAt(qulityList, curShowObjIndex, true);
    SetSpriteAt(qualityImage, qualitySps, curShowObjIndex);
    SetShown(goldObj, card.addGold >= 1);
    if (card.addGold >= 1) goldText->SetText(Format("x{0}", card.addGold));
}

void ShowCardItemChlid::PlayTween() { RestartAll(tweens); }

void ShowCardInfo::Describe(Fields& fields) { FIELDS(nameText, weaponText, addLevelText, desText, weaponTypeImage); }

// A row

void ShowCardItem::ItemInit(const CardRandomInfo* upCard, const Ref<SkillBehavior>& upSkill,
                            const CardRandomInfo* downCard, const Ref<SkillBehavior>& downSkill) {
    // A cell is filled only when both its card and its skill are there. A card whose skill was not
    // found hides its cell just as a missing card does.
    if (upCard && upSkill) up->InitItem(*upCard, upSkill);
    up->entity->SetActive(upCard && upSkill);
    if (downCard && downSkill) down->InitItem(*downCard, downSkill);
    // A draw of an odd count leaves the last cell empty.
    down->entity->SetActive(downCard && downSkill);
}

void ShowCardItem::ShowItems() { entity->SetActive(true); }
void ShowCardItem::HideItems() { entity->SetActive(false); }

void ShowCardItem::DoPlay() {
    if (up->entity->IsActiveSelf()) up->PlayTween();
    if (down->entity->IsActiveSelf()) down->PlayTween();
}

// The window

void ShowCardPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(waitTweenTime, waitChangeTime, singleView, gridView, gridContent, rowTemplate, card, changeGoldObj,
           changeObj, newObj, continueHint, info, info_Dj, goldText, picture, weaponTypeImage, qualityImage, qualitySps,
           weaponTypeSps, infoFrontObjs, infoBackObjs, djFrontObjs, djBackObjs, clickNeedHideObjs, clickNeedShowObjs,
           smokeEffect, cardTweens, textTweens, changeTweens, nextBtn, skipBtn, closeBtn);
}

void ShowCardPop::OnChildStart() {
    nextBtn->AddListener({this, &ShowCardPop::OnClickNextBtn});
    skipBtn->AddListener({this, &ShowCardPop::OnClickSkipBtn});
    closeBtn->AddListener({this, &ShowCardPop::Close});
    pool = New<TemplatePool>(rowTemplate.Lock(), gridContent.Lock());
}

void ShowCardPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    index = 0;
    isSkipedPointTween = false;
    cardIds.Clear();
    if (!args.IsEmpty()) {
        // The cards come either as a plain list or inside a shared DrawnCards. With neither, the
        // list stays empty and ShowNext closes the window at once.
        if (args[0].Is<SkillManager::Cards>()) {
            cardIds = args[0].As<SkillManager::Cards>();
        } else if (const Ref<DrawnCards> drawn = args[0].As<Ref<DrawnCards>>()) {
            cardIds = drawn->cards;
        }
    }
    OnPopCloseAction = ActionAt(args, 1);
    SetShown(singleView, true);
    SetShown(gridView, false);
    SetShown(skipBtn, true);
    InitRoleSkillDataList();
    ShowNext();
}

// Builds `skillDatas` and `dic` by position in `cardIds`, so the three must stay in step. An
// unknown card still takes its place, with a null skill. The "seen" key is written at once: if a
// draw holds the same new card twice, only the first copy counts as new.
void ShowCardPop::InitRoleSkillDataList() {
    skillDatas.Clear();
    dic.Clear();
    for (int position = 0; position < cardIds.Count(); ++position) {
        const CardRandomInfo& info = cardIds[position];
        skillDatas.Add(SkillManager::Instance().allSkillBehaviors.GetOr(info.id));
        const std::string key = Format("SkillCardNew_{0}", info.id);
        const bool isNew = Preferences::GetInt(key) == 0;
        if (isNew) Preferences::SetInt(key, 1);
        dic.Set(position, isNew);
    }
}

void ShowCardPop::ShowNext() {
    if (index < cardIds.Count()) {
        // SetPopInfo reads the card at `index`, so the index moves on only afterwards. While card
        // 0 is on show, `index` is already 1.
        if (skillDatas[index]) {
            SetPopInfo();
            SetItemInfo(cardIds[index], skillDatas[index]);
        }
        ++index;
        return;
    }
    StopTimers();
    // Past the last card, a single-card draw has nothing to gather in a grid.
    if (cardIds.Count() <= 1) return Close();
    ShowGrid();
}

void ShowCardPop::SetPopInfo() {
    const Ref<SkillBehavior>& skill = skillDatas[index];
    const WeaponType type = skill->config->type;
    // Both text layers are filled each time, so that SetClickSkipTween can swap them at any moment
    // without refilling.
    for (const Weak<ShowCardInfo>& layer : {info, info_Dj}) {
        if (!layer) continue;
        layer->nameText->SetText(Tr(skill->config->name));
        layer->weaponText->SetText(Tr(WeaponKey(type)));
        SetSpriteAt(layer->weaponTypeImage, weaponTypeSps, static_cast<int>(type));
    }
    SetShown(newObj, dic.GetOr(index));
}

void ShowCardPop::SetItemInfo(const CardRandomInfo& card, const Ref<SkillBehavior>& skill) {
    // Puts away the last card's decorations before `curShowObjIndex` changes.
    ShowDecorations(curShowObjIndex, false);
    SetPicture(picture, "UI/SkillCard/" + skill->config->icon);
    for (const Weak<ShowCardInfo>& layer : {info, info_Dj}) {
        if (!layer) continue;
        layer->addLevelText->SetText(Tr("mp65", card.addLevel));
        layer->desText->SetText(Tr(skill->config->description, skill->config->duration));
    }
    const bool gold = card.addGold >= 1;
    SetShown(changeGoldObj, gold);
    if (gold) {
        goldText->SetText(Format("x{0}", card.addGold));
        GameDebug::Log("The card {} turned into {} gold", skill->config->ID, card.addGold);
    }
    SetSpriteAt(weaponTypeImage, weaponTypeSps, static_cast<int>(skill->config->type));
    SetSpriteAt(qualityImage, qualitySps, card.addLevel - 1);
    curShowObjIndex = card.addLevel - 1;
    ShowDecorations(curShowObjIndex, true);
    // The previous card's wait must not fire during this one, or it would move on too early.
    StopTimers();
    // Only an animated reveal moves on by itself: after `waitTweenTime`, or after `waitChangeTime`
    // when the card turned into gold, which leaves time for the change to play. Once the player
    // has pressed, cards appear settled and wait for the next press.
    if (!isSkipedPointTween) {
        PlayCardAnimations();
        timer =
            Tween::Interval(this, gold ? waitChangeTime : waitTweenTime).OnComplete({this, &ShowCardPop::OnWaitEnd});
        isFliped = false;
        flipTimerTimer = Tween::Interval(this, kFlipSeconds).OnComplete({this, [this] { isFliped = true; }});
    }
    // Cuts off the previous card's sounds before the new ones start.
    AudioController::Instance().Stop(AudioType::Effect);
    const bool isTop = card.addLevel == kTopAddLevel;
    if (!isSkipedPointTween) {
        AudioController::Instance().PlayOneShot(isTop ? AudioName::ui_gacha_aniCardGold : AudioName::ui_gacha_aniCard);
    } else {
        AudioController::Instance().PlayOneShot(isTop ? AudioName::ui_gacha_sfxGold : AudioName::ui_gacha_sfxCommon);
    }
    if (gold) {
        AudioController::Instance().PlayOneShot(AudioName::ui_gacha_convert);
        RestartAll(changeTweens);
    }
    SetShown(changeObj, gold);
}

void ShowCardPop::ShowDecorations(int at, bool shown) {
    for (const List<Weak<Entity>>* objects : {&infoFrontObjs, &infoBackObjs, &djFrontObjs, &djBackObjs}) {
        ShowAt(*objects, at, shown);
    }
}

void ShowCardPop::PlayCardAnimations() {
    if (card) {
        // Ends a scaling still under way from the last card, which would otherwise pull against
        // the new one.
        Tween::KillAll(card.Lock());
        card->SetLocalScale(Vec3(0.2f, 1, 1));
        card->TweenScale(1, kFlipSeconds);
    }
    RestartAll(cardTweens);
    RestartAll(textTweens);
    if (smokeEffect) {
        smokeEffect->Stop();
        smokeEffect->Clear();
        smokeEffect->Play();
    }
}

// Puts the card straight into its final pose. Pausing the tweens leaves them wherever they were,
// so scale, rotation and opacity are set by hand.
void ShowCardPop::SettleCard() {
    for (const Weak<TweenComponent>& tween : cardTweens) {
        if (tween) tween->Pause();
    }
    if (!card) return;
    Tween::KillAll(card.Lock());
    card->SetLocalScale(Vec3(1));
    card->SetLocalRotation(Quat());
    if (const Ref<CanvasGroup> group = card->Get<CanvasGroup>()) group->alpha = 1;
}

void ShowCardPop::SetClickSkipTween(bool isShow) {
    for (const Weak<Entity>& object : clickNeedHideObjs) SetShown(object, !isShow);
    for (const Weak<Entity>& object : clickNeedShowObjs) SetShown(object, isShow);
    SetShown(info_Dj, isShow);
    SetShown(info, !isShow);
}

void ShowCardPop::StopTimers() {
    timer.Kill();
    flipTimerTimer.Kill();
}

// Runs when the player has let the wait pass. After the last card the window stays on it, and
// marking the reveal as settled makes the next press go on at once.
void ShowCardPop::OnWaitEnd() {
    if (index < cardIds.Count()) return ShowNext();
    StopTimers();
    isSkipedPointTween = true;
}

// The first press settles the card. Before the flip is over it does nothing more, and after that
// it also moves on. With three cards, a press at 0.3 s settles card 1, the second shows card 2,
// the third card 3, and the fourth opens the grid.
void ShowCardPop::OnClickNextBtn() {
    if (!isSkipedPointTween) {
        StopTimers();
        SetClickSkipTween(true);
        SettleCard();
        isSkipedPointTween = true;
        if (!isFliped) return;
    }
    if (index < cardIds.Count()) {
        ShowNext();
        // In settled mode SetItemInfo skips the card animations, so the texts are started here.
        RestartAll(textTweens);
        return;
    }
    if (cardIds.Count() <= 1) return Close();
    StopTimers();
    ShowGrid();
}

void ShowCardPop::OnClickSkipBtn() {
    AudioController::Instance().Stop(AudioType::Effect);
    StopTimers();
    if (index <= 1 && cardIds.Count() <= 2) return Close();
    ShowGrid();
}

void ShowCardPop::ShowGrid() {
    // Counts the remaining cards as revealed, so that neither a timer nor a press goes back to
    // single cards.
    index = cardIds.Count();
    // Two runs at once would fill the same rows.
    gridRoutine.Stop();
    gridRoutine = StartRoutine(LoadItem());
}

Routine ShowCardPop::LoadItem() {
    SetShown(singleView, false);
    SetShown(gridView, true);
    // Everything is out; there is nothing left to skip.
    SetShown(skipBtn, false);
    // Closing by button waits until the rows are out. The back key can still close in between and
    // stop this routine, which is why OnCloseComplete switches the button on again.
    if (closeBtn) closeBtn->SetInteractable(false);
    SetShown(continueHint, false);
    AudioController::Instance().PlayOneShot(AudioName::ui_gacha_10pullsShow);
    // Card i sits above card i + half, so that any count up to the pool's fills the rows in order.
    const int count = cardIds.Count();
    // Rounds up: 5 cards give 3 rows. Row 0 holds cards 0 and 3, row 1 holds 1 and 4, and row 2
    // holds card 2 above an empty cell, since 2 + 3 = 5 is past the end.
    const int rows = (count + 1) / 2;
    for (int row = 0; row < rows; ++row) {
        const int below = row + rows;
        // Rows outlive the draw, and the pool is asked only for those that earlier draws did not
        // need.
        if (!cacheItem.HasIndex(row)) cacheItem.Add(pool->Spawn<ShowCardItem>());
        const Ref<ShowCardItem> item = cacheItem[row];
        item->ItemInit(&cardIds[row], skillDatas[row], below < count ? &cardIds[below] : nullptr,
                       below < count ? skillDatas[below] : nullptr);
        // InitItem does not touch the "new" mark, so it is set here. A position past the end is
        // not in `dic` and gives false.
        SetShown(item->up->newObj, dic.GetOr(row));
        SetShown(item->down->newObj, dic.GetOr(below));
        item->ShowItems();
        item->DoPlay();
        co_await RealSeconds(kRowSeconds);
    }
    // Hides rows left over from a larger draw.
    for (int row = rows; row < cacheItem.Count(); ++row) cacheItem[row]->HideItems();
    co_await RealSeconds(kGridSettleSeconds);
    if (closeBtn) closeBtn->SetInteractable(true);
    SetShown(continueHint, true);
}

void ShowCardPop::OnPhysicalBack() { Close(); }

void ShowCardPop::Close() { UIController::Instance().CloseWin(winName); }

void ShowCardPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    if (const Completion<> action = OnPopCloseAction) {
        // Cleared before the call, so the action runs once, and a new action set from inside it is
        // not wiped.
        OnPopCloseAction = {};
        action();
    }
}

void ShowCardPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Goes back to the animated layer, with which the next opening begins.
    SetClickSkipTween(false);
    for (const Ref<ShowCardItem>& row : cacheItem) row->HideItems();
    if (closeBtn) closeBtn->SetInteractable(true);
    SetShown(continueHint, false);
    if (const Ref<CanvasGroup> group = card ? card->Get<CanvasGroup>() : nullptr) group->alpha = 0;
    StopTimers();
    gridRoutine.Stop();
    // Adds up the gold of the whole draw for a single entry: cards with 50, 0 and 100 give one of
    // 150. Without gold no tip appears.
    int64_t gold = 0;
    for (const CardRandomInfo& info : cardIds) gold += info.addGold;
    if (gold == 0) return;
    GameDebug::Log("The drawn cards turned into {} gold", gold);
    RewardTipController::AddReward({.type = RewardTipController::RewardType::Coin, .count = gold});
    RewardTipController::ShowRewardTip();
}

REGISTER_CLASS(ShowCardItemChlid);
REGISTER_CLASS(ShowCardInfo);
REGISTER_CLASS(ShowCardItem);
REGISTER_CLASS(ShowCardPop);

}  // namespace game
