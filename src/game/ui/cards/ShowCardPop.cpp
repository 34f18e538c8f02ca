#include "game/ui/cards/ShowCardPop.h"

#include "engine/io/Preferences.h"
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

std::string WeaponSprite(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return "UI/SkillCard/Weapon/bow";
        case WeaponType::Hidden: return "UI/SkillCard/Weapon/darts";
        case WeaponType::HandArch: return "UI/SkillCard/Weapon/crossbow";
        default: return "UI/SkillCard/Weapon/any";
    }
}

void SetPicture(const Weak<Image>& image, const std::string& path) {
    if (!image) return Log::Error("A card picture {} has nowhere to go", path);
    Util::LoadSprite(image.Lock(), path);
}

std::string QualitySprite(int addLevel) { return fmt::format("UI/SkillCard/Rarity/{}", std::clamp(addLevel, 1, 4)); }

}  // namespace

// A cell

void ShowCardItemChlid::Describe(Fields& fields) {
    FIELDS(nameText, goldText, picture, weaponTypeImage, qualityImage, goldObj, newObj);
}

void ShowCardItemChlid::InitItem(const CardRandomInfo& card, const Ref<SkillBehavior>& skill) {
    cardInfo = card;
    roleSkillData = skill;
    curShowObjIndex = card.addLevel - 1;
    nameText->SetText(Tr(skill->config->name));
    SetPicture(picture, "UI/SkillCard/" + skill->config->icon);
    SetPicture(weaponTypeImage, WeaponSprite(skill->config->type));
    SetPicture(qualityImage, QualitySprite(card.addLevel));
    SetShown(goldObj, card.addGold >= 1);
    if (card.addGold >= 1) goldText->SetText(Format("x{0}", card.addGold));
}

void ShowCardItemChlid::PlayTween() {
    entity->SetLocalScale(Vec3(0.6f));
    entity->TweenScale(1, 0.25f);
}

// A row

void ShowCardItem::ItemInit(const CardRandomInfo* upCard, const Ref<SkillBehavior>& upSkill,
                            const CardRandomInfo* downCard, const Ref<SkillBehavior>& downSkill) {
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
    FIELDS(waitTweenTime, waitChangeTime, singleView, gridView, gridContent, rowTemplate, card, goldObj, changeObj,
           newObj, continueHint, nameText, weaponText, addLevelText, desText, goldText, picture, weaponTypeImage,
           qualityImage, nextBtn, skipBtn, closeBtn);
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
        if (args[0].Is<SkillManager::Cards>()) {
            cardIds = args[0].As<SkillManager::Cards>();
        } else if (const Ref<DrawnCards> drawn = args[0].As<Ref<DrawnCards>>()) {
            cardIds = drawn->cards;
        }
    }
    OnPopCloseAction = ActionAt(args, 1);
    SetShown(singleView, true);
    SetShown(gridView, false);
    SetShown(closeBtn, false);
    InitRoleSkillDataList();
    ShowNext();
}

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
        if (skillDatas[index]) {
            const Ref<SkillBehavior>& skill = skillDatas[index];
            nameText->SetText(Tr(skill->config->name));
            weaponText->SetText(Tr(WeaponKey(skill->config->type)));
            SetShown(newObj, dic.GetOr(index));
            SetItemInfo(cardIds[index], skill);
        }
        ++index;
        return;
    }
    StopTimers();
    if (cardIds.Count() <= 1) return Close();
    ShowGrid();
}

void ShowCardPop::SetItemInfo(const CardRandomInfo& info, const Ref<SkillBehavior>& skill) {
    SetPicture(picture, "UI/SkillCard/" + skill->config->icon);
    addLevelText->SetText(Tr("mp65", info.addLevel));
    desText->SetText(Tr(skill->config->description, skill->config->duration));
    const bool gold = info.addGold >= 1;
    SetShown(goldObj, gold);
    if (gold) {
        goldText->SetText(Format("x{0}", info.addGold));
        GameDebug::Log("The card {} turned into {} gold", skill->config->ID, info.addGold);
    }
    SetPicture(weaponTypeImage, WeaponSprite(skill->config->type));
    SetPicture(qualityImage, QualitySprite(info.addLevel));
    StopTimers();
    AudioController::Instance().Stop(AudioType::Effect);
    const bool isTop = info.addLevel == kTopAddLevel;
    if (!isSkipedPointTween) {
        if (card) {
            card->SetLocalScale(Vec3(0.2f, 1, 1));
            card->TweenScale(1, kFlipSeconds);
        }
        timer =
            Tween::Interval(this, gold ? waitChangeTime : waitTweenTime).OnComplete({this, &ShowCardPop::OnWaitEnd});
        isFliped = false;
        flipTimerTimer = Tween::Interval(this, kFlipSeconds).OnComplete({this, [this] { isFliped = true; }});
        AudioController::Instance().PlayOneShot(isTop ? AudioName::ui_gacha_aniCardGold : AudioName::ui_gacha_aniCard);
    } else {
        AudioController::Instance().PlayOneShot(isTop ? AudioName::ui_gacha_sfxGold : AudioName::ui_gacha_sfxCommon);
    }
    if (gold) AudioController::Instance().PlayOneShot(AudioName::ui_gacha_convert);
    SetShown(changeObj, gold);
}

void ShowCardPop::StopTimers() {
    timer.Kill();
    flipTimerTimer.Kill();
}

void ShowCardPop::OnWaitEnd() {
    if (index < cardIds.Count()) return ShowNext();
    StopTimers();
    isSkipedPointTween = true;
}

void ShowCardPop::OnClickNextBtn() {
    if (!isSkipedPointTween) {
        StopTimers();
        if (card) {
            Tween::KillAll(card.Lock());
            card->SetLocalScale(Vec3(1));
        }
        isSkipedPointTween = true;
        if (!isFliped) return;
    }
    if (index < cardIds.Count()) return ShowNext();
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
    index = cardIds.Count();
    gridRoutine.Stop();
    gridRoutine = StartRoutine(LoadItem());
}

Routine ShowCardPop::LoadItem() {
    SetShown(singleView, false);
    SetShown(gridView, true);
    SetShown(closeBtn, false);
    SetShown(continueHint, false);
    AudioController::Instance().PlayOneShot(AudioName::ui_gacha_10pullsShow);
    // Card i sits above card i + half, so that any count up to the pool's fills the rows in order.
    const int count = cardIds.Count();
    const int rows = (count + 1) / 2;
    for (int row = 0; row < rows; ++row) {
        const int below = row + rows;
        if (!cacheItem.HasIndex(row)) cacheItem.Add(pool->Spawn<ShowCardItem>());
        const Ref<ShowCardItem> item = cacheItem[row];
        item->ItemInit(&cardIds[row], skillDatas[row], below < count ? &cardIds[below] : nullptr,
                       below < count ? skillDatas[below] : nullptr);
        SetShown(item->up->newObj, dic.GetOr(row));
        SetShown(item->down->newObj, dic.GetOr(below));
        item->ShowItems();
        item->DoPlay();
        co_await RealSeconds(kRowSeconds);
    }
    for (int row = rows; row < cacheItem.Count(); ++row) cacheItem[row]->HideItems();
    co_await RealSeconds(kGridSettleSeconds);
    SetShown(closeBtn, true);
    SetShown(continueHint, true);
}

void ShowCardPop::OnPhysicalBack() { Close(); }

void ShowCardPop::Close() { UIController::Instance().CloseWin(winName); }

void ShowCardPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    if (const Completion<> action = OnPopCloseAction) {
        OnPopCloseAction = {};
        action();
    }
}

void ShowCardPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    for (const Ref<ShowCardItem>& row : cacheItem) row->HideItems();
    SetShown(continueHint, false);
    StopTimers();
    gridRoutine.Stop();
    int64_t gold = 0;
    for (const CardRandomInfo& info : cardIds) gold += info.addGold;
    if (gold == 0) return;
    GameDebug::Log("The drawn cards turned into {} gold", gold);
    RewardTipController::AddReward({.type = RewardTipController::RewardType::Coin, .count = gold});
    RewardTipController::ShowRewardTip();
}

REGISTER_CLASS(ShowCardItemChlid);
REGISTER_CLASS(ShowCardItem);
REGISTER_CLASS(ShowCardPop);

}  // namespace game
