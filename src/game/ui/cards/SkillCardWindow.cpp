/*
 * Runs the tab where owned cards are listed, inspected, put into slots and drawn from packs, and
 * the window around it. A press on a card goes through SkillWindowUI to SkillInfo; a press on a
 * slot goes to SkillInfo, which tells the tab through its callbacks. SkillInfo holds the card on
 * show and the `isEquipping` mode, and the look of the slots follows from both. The bag has one
 * column while a card is chosen and two otherwise. TalentUI must fit the bag's width before
 * PanelInit lays the cards out.
 */
#include "game/ui/cards/SkillCardWindow.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/video/VideoPlayer.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/SkillTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/HConstant.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/HttpDownloadItem.h"
#include "game/shop/ui/ShowCardPop.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/TalentTab.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

/// Past these, leaving with an empty slot and a card that fits is asked about.
constexpr int kLeaveAskMission = 100109, kEquipGuide = 1026;
// Whole steps of this many levels light pips and unlock effect lines: level 12 has 12 / 5 = 2 of
// them.
constexpr int kLevelsPerPip = 5;
constexpr float kSelectScale = 1.1f, kSlotScale = 1.05f, kScaleSeconds = 0.2f;
constexpr int kPackCap = 100;
constexpr float kBagSeconds = 0.3f, kScrollSeconds = 0.3f;
constexpr int kNarrowColumns = 1, kWideColumns = 2;
// The wide bag is at most as wide as its default, and leaves the packs' panel at least this much of the tab.
constexpr float kWideBagMost = 1025, kPacksLeast = 600;
constexpr float kBagInset = 40;

bool IsGuideDone(int id) { return GuideSystem::Instance().CheckGuideSuccess(id); }

std::string Key(std::string_view format, int id) { return Format(format, id); }

// Index into a card's `weaponTypeSp`, with 0 for other types. The order differs from the one in
// SetPanelInfo, so the two can't be shared: HandArch is 3 here and 2 there.
int WeaponSprite(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return 1;
        case WeaponType::Hidden: return 2;
        case WeaponType::HandArch: return 3;
        default: return 0;
    }
}

void SetPicture(const Weak<Image>& image, const std::string& path) {
    if (!image) return Log::Error("A card picture {} has nowhere to go", path);
    Util::LoadSprite(image.Lock(), path);
}

}  // namespace

// A card

void SkillCardItem::Describe(Fields& fields) {
    FIELDS(lightColor, darkColor, button, levelText, nameText, picture, weaponTypeImage, qualityImage, paceList,
           weaponTypeSp, qualitySp, selectObj, equipedObj, unWeaponTypeCG, LevelBlackMask, newText, newGetTween);
}

void SkillCardItem::OnCreate() {
    if (button) button->AddListener({this, &SkillCardItem::Clicked});
}

// Cells are reused for other cards, so this also resets what the last one may have left: the
// marks, the scale and the selection. `position` is the card's place in the bag, by which the tab
// later scrolls to it.
void SkillCardItem::Init(const Ref<SkillBehavior>& skill, Callback<Ref<SkillCardItem>> clicked, int position) {
    playerRoleSkillData = skill;
    onClick = std::move(clicked);
    index = position;
    const int level = skill->GetLevel();
    // `data` can be null, so it is checked before its flags are read.
    const bool isNew = skill->data && skill->data->isNew;
    SetShown(newText, isNew);
    if (isNew && newText) {
        // Starts from a set scale, because a press on the card shrinks the mark to 0.
        newText->SetLocalScale(Vec3(1.3f));
        newText->TweenScale(1, 0.25f);
    }
    SetShown(newGetTween, false);
    RefreshEquiped();
    levelText->SetText(Format("Lv.{0}", level));
    nameText->SetText(Tr(skill->config->name));
    SetPicture(picture, "UI/SkillCard/" + skill->config->icon);
    const int weapon = WeaponSprite(skill->config->type);
    if (weaponTypeImage && weaponTypeSp.HasIndex(weapon)) weaponTypeImage->SetSprite(weaponTypeSp[weapon]);
    // Level 12 gives 2, which lights pips 0 and 1 and picks sprite 2. The sprite stops at the last
    // one: with four sprites, level 25 gives 5 and still uses sprite 3.
    const int quality = level / kLevelsPerPip;
    if (qualityImage && !qualitySp.IsEmpty())
        qualityImage->SetSprite(qualitySp[std::min(quality, qualitySp.Count() - 1)]);
    for (int pip = 0; pip < paceList.Count(); ++pip) {
        if (!paceList[pip]) continue;
        paceList[pip]->color = pip < quality ? lightColor : darkColor;
        paceList[pip]->SetMeshDirty();
    }
    // Undoes the enlargement of a selected card.
    entity->SetLocalScale(Vec3(1));
    SetShown(selectObj, false);
}

void SkillCardItem::RefreshEquiped() {
    if (playerRoleSkillData) SetShown(equipedObj, playerRoleSkillData->data && playerRoleSkillData->data->isEquiped);
}

void SkillCardItem::SetSelected(bool selected) {
    SetShown(selectObj, selected);
    entity->TweenScale(selected ? kSelectScale : 1, kScaleSeconds);
}

// The marks on cards that don't suit the weapon appear only with `show`; passing false clears
// them, whatever the card.
void SkillCardItem::ShowWeaponFit(bool show) {
    const bool misfit = show && playerRoleSkillData && !playerRoleSkillData->IsEquipable();
    SetShown(unWeaponTypeCG, misfit);
    SetShown(LevelBlackMask, misfit);
}

void SkillCardItem::PlayNewGet() {
    if (!newGetTween) return;
    newGetTween->SetActive(true);
    newGetTween->SetLocalScale(Vec3(1.4f));
    newGetTween->TweenScale(1, 0.4f);
}

void SkillCardItem::Clicked() {
    // The tab reacts first and opens the panel; then the card is recorded as viewed and its mark
    // shrinks away.
    onClick(this);
    if (!playerRoleSkillData) return;
    SkillManager::MarkSkillAsViewed(playerRoleSkillData->config->ID);
    if (newText && newText->IsActiveSelf()) {
        // A weak copy, so the pending animation does not keep the mark alive.
        const Weak<Entity> mark = newText;
        newText->TweenScale(0, 0.2f).OnComplete({this, [mark] { SetShown(mark, false); }});
    }
}

// A slot

void SkillSlotItem::Describe(Fields& fields) {
    FIELDS(selfSlot, button, picture, normalSkillBtnSp, selectObj, blackMask, unEquipObj);
}

void SkillSlotItem::OnCreate() {
    if (button)
        button->AddListener({this, [this] {
                                 if (skillInfo) skillInfo->OnSlotClicked(this);
                             }});
}

void SkillSlotItem::Init(const Ref<SkillBehavior>& skill) {
    skillData = skill;
    if (skill) {
        SetPicture(picture, "UI/SkillCard/SkillBtnIcon/" + skill->config->btnIcon);
    } else if (picture) {
        picture->SetSprite(normalSkillBtnSp);
    }
    SetShown(unEquipObj, skill && !skill->IsEquipable());
    if (skillInfo) {
        // Init runs again at each refill. Removing the handler before adding it keeps a single
        // subscription, where otherwise one change of mode would call it several times.
        skillInfo->OnClickEquipAction -= {this, &SkillSlotItem::SetSlotCanEquipEffect};
        skillInfo->OnClickEquipAction += {this, &SkillSlotItem::SetSlotCanEquipEffect};
    }
}

void SkillSlotItem::SetMarked(bool marked) { SetShown(selectObj, marked); }

// While a slot is being chosen, the slots that could take the card are marked and enlarged, and
// the one that already holds it is darkened and can't be pressed. Outside that mode it is the
// other way round: only the holder of the shown card is marked. Without a shown card, no slot
// counts as its holder.
void SkillSlotItem::SetSlotCanEquipEffect(bool isEquipping) {
    const Ref<SkillBehavior> shown = skillInfo ? skillInfo->curSkillData : nullptr;
    const bool holdsShown = shown && skillData == shown;
    if (button) button->SetInteractable(!(holdsShown && isEquipping));
    const bool marked = holdsShown ? !isEquipping : isEquipping;
    SetShown(selectObj, marked);
    SetShown(blackMask, holdsShown && isEquipping);
    entity->SetLocalScale(Vec3(marked ? kSlotScale : 1));
}

// The detail panel

void SkillInfo::Describe(Fields& fields) {
    FIELDS(levelFontStr, unlockColor, lockColor, graySp, purpleSp, orangeSp, showTween, nameText, levelText, cdText,
           desText, equipLabel, btnIcon, equipImage, previewImage, videoPlayer, downloadUI, entryRoot, slotRoot,
           equipBtn, hideBtn);
}

void SkillInfo::OnCreate() {
    if (equipBtn) equipBtn->AddListener({this, &SkillInfo::OnClickEquipBtn});
    if (hideBtn) hideBtn->AddListener({this, &SkillInfo::OnClickHideBtn});
    if (slotRoot) {
        // Includes hidden slots, since the panel may be created before they are shown.
        for (const Ref<SkillSlotItem>& slot : slotRoot->GetAllInChildren<SkillSlotItem>(Hidden::Include)) {
            slot->skillInfo = this;
            equipItems.Add(slot);
        }
    }
}

// Shows a card in the panel and starts its preview. `curSkillData` and `level` are set first,
// because the steps below read them.
void SkillInfo::InfoInit(const Ref<SkillBehavior>& skill) {
    curSkillData = skill;
    level = skill->GetLevel();
    // Another card ends the choosing of a slot for the last one.
    if (isEquipping) SetSkillBtnRootTrans();
    // The entrance plays only when the panel was hidden, not on going from one card to the next.
    if (!isShowInfo) {
        isShowInfo = true;
        if (showTween) showTween->Restart();
    }
    SetShown(slotRoot, true);
    nameText->SetText(Tr(skill->config->name));
    levelText->SetText(Format("Lv.{0}", level));
    cdText->SetText(Format("CD:{0}s", static_cast<int>(skill->baseCD)));
    SetPicture(btnIcon, "UI/SkillCard/SkillBtnIcon/" + skill->config->btnIcon);
    // Must be set before CheckVideo, since PlayVideo refuses a clip that is not the current one.
    curSkillClip = Format("{0}.mp4", skill->config->ID);
    CheckVideo(curSkillClip);
    RefreshEquipButton();
    SetEntryText();
    FillSlots();
    MarkSlotOfShownCard();
}

std::string SkillInfo::VideoPath(const std::string& videoName) {
    return HUtils::DataPathWithPlatform() + "Skill/" + videoName;
}

// Plays the clip from disk if it is there; otherwise stops the old preview and fetches the new
// one.
void SkillInfo::CheckVideo(const std::string& VideoName) {
    const std::string path = VideoPath(VideoName);
    GameDebug::Log("技能视频路径:{}", path);
    if (Files::Exists(path)) {
        PlayVideo(VideoName);
        SetShown(downloadUI, false);
        return;
    }
    StopVideo();
    SkillVideo::FetchPreview(VideoClipdir, VideoName, downloadUI,
                             {this, [this, VideoName](const Ref<HttpDownloadItem>&) {
                                  // By now the player may have chosen another card. The entry is
                                  // removed all the same, and PlayVideo drops a clip that no
                                  // longer matches.
                                  VideoClipdir.Remove(VideoName);
                                  PlayVideo(VideoName);
                              }});
}

void SkillInfo::PlayVideo(const std::string& videoName) {
    if (videoName != curSkillClip) {
        GameDebug::Log("技能视频已不是当前的:{}", videoName);
        GameDebug::Log("当前技能视频:{}", curSkillClip);
        return;
    }
    if (!videoPlayer) return;
    StopVideo();
    if (previewImage) {
        previewImage->color = Color::kWhite;
        previewImage->SetMeshDirty();
    }
    videoStart = SkillVideo::StartPreview(videoPlayer.Lock(), videoName);
}

void SkillInfo::StopVideo() {
    // The member is emptied before Dispose runs, so a second call finds nothing to dispose of.
    if (videoStart) std::exchange(videoStart, nullptr)->Dispose();
    if (videoPlayer) videoPlayer->Stop();
}

void SkillInfo::OnClickHideBtn() {
    // The next InfoInit plays the entrance again because of this. The panel itself stays active
    // while it animates out, and the tab hides it afterwards.
    isShowInfo = false;
    if (showTween) showTween->PlayBackwards();
    OnClickHideAction();
}

void SkillInfo::RefreshEquipButton() {
    const bool equiped = curSkillData && curSkillData->data && curSkillData->data->isEquiped;
    // Choosing a slot takes precedence over being equipped, so an equipped card also shows the
    // choosing label and the grey button in that mode.
    equipLabel->SetText(Tr(isEquipping ? "SpecialMode0014" : equiped ? "SpecialMode0026" : "SpecialMode0013"));
    if (equipImage) equipImage->SetSprite(isEquipping ? graySp : equiped ? purpleSp : orangeSp);
}

void SkillInfo::SetEntryText() {
    const Ref<SkillBehavior>& skill = curSkillData;
    std::string text = Tr(skill->config->description, skill->config->duration);
    // Entry 0 of `skillLevels` belongs to the main description, in its own colour. The lines below
    // begin at entry 1.
    if (!skill->skillLevels.IsEmpty()) {
        text += Format("{0}<color=#907AFF>{1}</color>", "\n", skill->skillLevels.First().des());
    }
    desText->SetText(text);
    if (!entryRoot) return;
    const List<Ref<Label>> lines = entryRoot->GetAllInChildren<Label>(Hidden::Include);
    for (int line = 0; line < lines.Count(); ++line) {
        const int step = line + 1;
        const bool exists = skill->skillLevels.HasIndex(step) && levelFontStr.HasIndex(line);
        lines[line]->entity->SetActive(exists);
        if (!exists) continue;
        lines[line]->SetText(Tr(levelFontStr[line]) + "\u00a0" + skill->skillLevels[step].des());
        lines[line]->color = level / kLevelsPerPip < step ? lockColor : unlockColor;
        lines[line]->SetMeshDirty();
    }
}

// Reads the equipped cards afresh from SkillManager, by slot number. A slot number with no card
// gives null, and Init then shows the empty picture.
void SkillInfo::FillSlots() {
    const auto& equipped = SkillManager::Instance().equippedallSkillBehavior;
    for (const Weak<SkillSlotItem>& slot : equipItems) {
        if (slot) slot->Init(equipped.GetOr(slot->selfSlot));
    }
}

void SkillInfo::MarkSlotOfShownCard() {
    // Takes the mark off the old slot before looking for the new one. If the shown card is not
    // equipped, no slot is marked.
    if (curSelectSlotItem) curSelectSlotItem->SetMarked(false);
    curSelectSlotItem = nullptr;
    for (const Weak<SkillSlotItem>& slot : equipItems) {
        // Empty slots are passed over first, so that null never counts as a match.
        if (slot && slot->skillData && slot->skillData == curSkillData) curSelectSlotItem = slot;
    }
    if (curSelectSlotItem) curSelectSlotItem->SetMarked(true);
}

void SkillInfo::OnClickEquipBtn() {
    if (!curSkillData) return;
    // Leaving the choosing mode needs no question. A card that doesn't suit the weapon asks before
    // entering it, and can still be equipped after the player confirms.
    if (curSkillData->IsEquipable() || isEquipping) return SetSkillBtnRootTrans();
    UIController::Instance().PopupWin(MessageTwoPopUIArgs{
        .title = Tr("SkillCardTitle"),
        .message = Tr("SkillCardWrongWeapon"),
        .confirm = {this, &SkillInfo::SetSkillBtnRootTrans},
    });
}

// Flips the mode rather than setting it, so code that means to end the choosing checks
// `isEquipping` first. The slots and the tab's listeners learn of the change through
// OnClickEquipAction.
void SkillInfo::SetSkillBtnRootTrans() {
    isEquipping = !isEquipping;
    RefreshEquipButton();
    SetShown(slotRoot, true);
    OnClickEquipAction(isEquipping);
}

// Outside the choosing mode a press shows the card in the slot, and an empty slot or the card
// already on show does nothing. In that mode it puts the shown card into the slot.
void SkillInfo::OnSlotClicked(const Ref<SkillSlotItem>& slot) {
    if (!curSkillData) return;
    if (!isEquipping) {
        if (slot->skillData && slot->skillData != curSkillData) {
            InfoInit(slot->skillData);
            onSelectSoltItem(slot);
        }
        return;
    }
    // 0 means that the shown card is in no slot, so slot numbers have to start above 0.
    int holder = 0;
    for (const Weak<SkillSlotItem>& each : equipItems) {
        if (each && each->skillData == curSkillData) holder = each->selfSlot;
    }
    if (holder == slot->selfSlot) return SetSkillBtnRootTrans();
    SkillManager& cards = SkillManager::Instance();
    // Two occupied slots swap. With card A in slot 1 and B in slot 3, pressing 3 for A sends B to
    // 1 and then A to 3. If slot 3 is empty, or A was in no slot, only A is equipped.
    if (holder != 0 && slot->skillData) {
        GameDebug::Log("The card {} goes to slot {}", slot->skillData->config->ID, holder);
        cards.EquipSkill(slot->skillData->config->ID, holder);
    }
    GameDebug::Log("The card {} goes to slot {}", curSkillData->config->ID, slot->selfSlot);
    cards.EquipSkill(curSkillData->config->ID, slot->selfSlot);
    AudioController::Instance().PlayOneShot(AudioName::UI_EquipWeapon, AudioType::Button);
    // This tells the slots that the mode has ended while they still hold their old cards. So they
    // are refilled next and then repainted against the new contents, and only then is the marked
    // slot looked up again.
    SetSkillBtnRootTrans();
    FillSlots();
    for (const Weak<SkillSlotItem>& each : equipItems) {
        if (each) each->SetSlotCanEquipEffect(false);
    }
    MarkSlotOfShownCard();
    RefreshEquipButton();
    onEquipSkill();
}

// The tab

void SkillWindowUI::Describe(Fields& fields) {
    FIELDS(openTime, regionBagWidth, regoinPaddTop, regoinPaddBottom, guideCardItem, bag, bagContent, cardTemplate,
           packIcon, openAnim, mask, redDot, packText, weaponText, redDotText, weaponImage, openOneBtn, openTenBtn,
           shopBtn, skillInfo);
}

void SkillWindowUI::OnCreate() {
    if (openOneBtn) openOneBtn->AddListener({this, [this] { OnOpenBtn(singleDraw); }});
    if (openTenBtn) openTenBtn->AddListener({this, [this] { OnOpenBtn(tenDraw); }});
    if (shopBtn) shopBtn->AddListener({this, [] { UIController::Instance().OpenWin(WinName::GiftBagUI); }});
    onClickSkillBtn += {this, &SkillWindowUI::OnCardClicked};
    if (skillInfo) {
        skillInfo->OnClickHideAction += {this, &SkillWindowUI::OnHide};
        skillInfo->onSelectSoltItem += {this, &SkillWindowUI::OnSlotSelected};
        skillInfo->onEquipSkill += {this, &SkillWindowUI::RefreshEquipMarks};
    }
    SkillManager::Instance().OnInventoryUpdated += {this, &SkillWindowUI::OnRefreshPackUpdate};
}

// A chosen card keeps the bag narrow, so the new width is then only stored and takes effect when
// ChangeBagRectSize widens the bag again.
void SkillWindowUI::InitSkillBagRect(float width) {
    regionBagWidth = width;
    if (const Ref<Widget> area = bag.As<Widget>(); area && !curSelectItem) area->SetWidth(width);
}

// Prepares the tab on each opening: wide bag, no panel, fresh cards. The pool is made once, and
// the cells are kept between openings.
void SkillWindowUI::PanelInit() {
    if (!pool) {
        pool = New<TemplatePool>(cardTemplate.Lock(), bagContent.Lock());
        // The tutorial's card is laid out in the bag already and comes first.
        if (guideCardItem && cacheItem.IsEmpty()) cacheItem.Add(guideCardItem.Lock());
    }
    ChangeBagRectSize(false);
    // A hide still pending from the last visit would otherwise close a panel opened in this one.
    hidePanel.Kill();
    SetShown(skillInfo, false);
    SpawnItem();
    SetPanelInfo();
    SkillManager& cards = SkillManager::Instance();
    // Records which cards are owned now. AfterDraw plays its flourish only for cards whose first
    // key is still 0, so cards owned already stay quiet. The second key is the one ShowCardPop
    // reads to mark a drawn card as new.
    for (const auto& [id, skill] : cards.allSkillBehaviors) {
        const int owned = skill->data ? 1 : 0;
        Preferences::SetInt(Key("SkillCard_{0}", id), owned);
        Preferences::SetInt(Key("SkillCardNew_{0}", id), owned);
    }
    Preferences::SetInt("IsSkillCardInitd", 1);
    if (skillInfo) skillInfo->FillSlots();
    // The first card stays out of sight until the tutorial's draw has revealed it.
    if (!IsGuideDone(guides::kFirstCardDraw) && !cacheItem.IsEmpty()) cacheItem.First()->entity->SetActive(false);
}

// Fills the cells from the front in order of skill id, adding cells when they run short and hiding
// the rest. A row whose skill is unknown takes no cell, so `position` always matches the place on
// screen.
void SkillWindowUI::SpawnItem() {
    List<Ref<PlayerRoleSkillData>> owned = Table<PlayerRoleSkillData>().WhereList();
    owned.SortBy([](const Ref<PlayerRoleSkillData>& row) { return row->skillID; });
    int position = 0;
    for (const Ref<PlayerRoleSkillData>& row : owned) {
        const Ref<SkillBehavior> skill = SkillManager::Instance().allSkillBehaviors.GetOr(row->skillID);
        if (!skill) continue;
        if (!cacheItem.HasIndex(position)) cacheItem.Add(pool->Spawn<SkillCardItem>());
        const Ref<SkillCardItem>& item = cacheItem[position];
        item->entity->SetActive(true);
        item->Init(skill, {this, [this](const Ref<SkillCardItem>& clicked) { onClickSkillBtn(clicked); }}, position);
        ++position;
    }
    for (int rest = position; rest < cacheItem.Count(); ++rest) cacheItem[rest]->entity->SetActive(false);
}

void SkillWindowUI::OnCardClicked(const Ref<SkillCardItem>& item) {
    // Choosing a card while the panel is on its way out must cancel the hiding, or the panel would
    // vanish under the new card.
    hidePanel.Kill();
    if (curSelectItem && curSelectItem != item) curSelectItem->SetSelected(false);
    curSelectItem = item;
    item->SetSelected(true);
    SetShown(skillInfo, true);
    if (skillInfo) skillInfo->InfoInit(item->playerRoleSkillData);
    // Narrows the bag to one column. This has to come before the scroll, which counts one card to
    // a row.
    HideAllItemUnEquipObj(false);
    ScrollToItem(item->index);
}

void SkillWindowUI::OnSlotSelected(const Ref<SkillSlotItem>& slot) {
    for (const Ref<SkillCardItem>& item : cacheItem) {
        // Hidden cells are skipped, since they keep the skill they showed last. OnCardClicked then
        // selects the card in the bag just as a press on it would.
        if (item->entity->IsActiveSelf() && item->playerRoleSkillData == slot->skillData) return OnCardClicked(item);
    }
}

void SkillWindowUI::OnHide() {
    if (curSelectItem) curSelectItem->SetSelected(false);
    curSelectItem = nullptr;
    // The panel leaves by its show animation backwards.
    const float leaving = skillInfo && skillInfo->showTween ? skillInfo->showTween->duration : 0;
    hidePanel.Kill();
    hidePanel = Tween::Interval(this, leaving).OnComplete({this, [this] { SetShown(skillInfo, false); }});
    // Widens the bag again and takes away the marks on unsuitable cards.
    HideAllItemUnEquipObj(true);
}

void SkillWindowUI::RefreshEquipMarks() {
    for (const Ref<SkillCardItem>& item : cacheItem) item->RefreshEquiped();
}

// `isSingle` is the narrow bag beside the detail panel. The columns and padding change at once,
// while the width follows over `kBagSeconds`.
void SkillWindowUI::ChangeBagRectSize(bool isSingle) {
    const Ref<Widget> area = bag.As<Widget>();
    if (!area) return;
    bagWidthTween.Kill();
    const float width = isSingle ? minBagWidth : regionBagWidth;
    // The size delta is relative to the span of the anchors, so that span is worked out first. At
    // width 900 with delta -100 the span is 1000, and a width of 400 then needs delta -600.
    const float anchorSpan = area->Width() - area->SizeDelta().x;
    bagWidthTween =
        area->TweenSizeDelta({width - anchorSpan, area->SizeDelta().y}, kBagSeconds).SetEase(Ease::InOutSine);
    const Ref<GridLayout> grid = bagContent ? bagContent->Get<GridLayout>() : nullptr;
    if (!grid) return;
    grid->SetColumns(isSingle ? kNarrowColumns : kWideColumns);
    Margin padding = grid->Padding();
    if (isSingle) {
        // Room above the first card and below the last, so that any card can stand in the middle.
        const float viewport = area->Height();
        // With a viewport of 800 and cells 200 high, the edge is (800 - 200) / 2 = 300. The cast
        // drops any half pixel.
        const float edge = static_cast<float>(static_cast<int>((viewport - grid->CellSize().y) / 2));
        padding.high.y = edge;
        padding.low.y = edge;
    } else {
        padding.high.y = regoinPaddTop;
        padding.low.y = regoinPaddBottom;
    }
    grid->SetPadding(padding);
}

void SkillWindowUI::ScrollToItem(int index) {
    const Ref<ScrollView> scroll = bag ? bag->Get<ScrollView>() : nullptr;
    const Ref<GridLayout> grid = bagContent ? bagContent->Get<GridLayout>() : nullptr;
    if (!scroll || !grid) return;
    const Ref<Widget> content = bagContent.As<Widget>();
    // The columns and padding may just have changed, so the layout is brought up to date before
    // the heights are read.
    Layout::RebuildNow(content);
    const float viewport = scroll->Viewport()->Height();
    const float height = content->Height();
    const float firstRow = grid->CellSize().y * 0.5f + grid->Padding().high.y;
    // The middle of the card, measured from the top of the content. With cells of 200, spacing 20
    // and padding 300, card 2 lies at 400 + 220 * 2 = 840.
    const float target = firstRow + (grid->CellSize().y + grid->Spacing().y) * static_cast<float>(index);
    float offset = 0;
    // Puts the card in the middle of the viewport, except near the ends: a card less than half a
    // viewport from the bottom scrolls to the very end, and one as near the top leaves the offset
    // at 0.
    if (viewport / 2 > height - target) {
        offset = height - viewport;
    } else if (target >= viewport / 2) {
        offset = target - viewport / 2;
    }
    const float travel = height - viewport;
    // Content that fits the viewport has nowhere to scroll, and the division below would fail on
    // 0.
    if (travel <= 0) return;
    // Position 1 is the top. For card 2 above, with content 1680 high and a viewport of 800, the
    // offset is 840 - 400 = 440 and the travel 880, which gives 1 - 0.5 = 0.5.
    scroll->TweenVerticalPosition(std::clamp(1 - offset / travel, 0.f, 1.f), kScrollSeconds);
}

// `isHide` true is the state without a chosen card: wide bag, no marks. False narrows the bag and
// marks the cards that don't suit the weapon.
void SkillWindowUI::HideAllItemUnEquipObj(bool isHide) {
    ChangeBagRectSize(!isHide);
    for (const Ref<SkillCardItem>& item : cacheItem) {
        // Cells are filled from the front, so the first without a skill ends the used ones.
        if (!item->playerRoleSkillData) break;
        item->ShowWeaponFit(!isHide);
    }
}

bool SkillWindowUI::IsHaveUnBidSkillSlot() const {
    bool empty = false;
    if (skillInfo) {
        for (const Weak<SkillSlotItem>& slot : skillInfo->equipItems) empty = empty || (slot && !slot->skillData);
    }
    GameDebug::Log("An equip slot is empty: {}", empty);
    return empty;
}

bool SkillWindowUI::isHaveWeaponUnUseSkill() const {
    return cacheItem.Any([](const Ref<SkillCardItem>& item) {
        const Ref<SkillBehavior>& skill = item->playerRoleSkillData;
        // Counts only cards in visible cells that are owned, not yet equipped and suited to the
        // current weapon.
        return item->entity->IsActiveSelf() && skill && skill->data && !skill->data->isEquiped && skill->IsEquipable();
    });
}

void SkillWindowUI::SetPanelInfo() {
    OnRefreshPackUpdate();
    const WeaponType type =
        WeaponSystem::Instance().currentWeapon ? WeaponSystem::Instance().currentWeapon->type : WeaponType::None;
    std::string name;
    // Stays -1 without a known weapon; the picture is then left alone and the text gets an empty
    // name.
    int sprite = -1;
    switch (type) {
        case WeaponType::CompositeArch: name = Tr("SpecialMode0042"), sprite = 0; break;
        case WeaponType::Hidden: name = Tr("SpecialMode0044"), sprite = 1; break;
        case WeaponType::HandArch: name = Tr("SpecialMode0043"), sprite = 2; break;
        default: break;
    }
    weaponText->SetText(Tr("SpecialMode0041", name));
    const char* const sprites[] = {"bow", "darts", "crossbow"};
    if (sprite >= 0) SetPicture(weaponImage, fmt::format("UI/SkillCard/Weapon/{}", sprites[sprite]));
}

// Also runs on inventory changes, when the tab may be hidden. The count is exact up to 99 and
// reads "99+" from 100 on.
void SkillWindowUI::OnRefreshPackUpdate() {
    const int packs = SkillManager::skillCardPacks();
    packText->SetText(Tr("SpecialMode0010", packs));
    if (redDotText) redDotText->SetText(packs >= kPackCap ? "99+" : ToText(packs));
    const bool due =
        LocalFileMgr::GetInt(ConstKey::GetSkillCardPack) > 0 && packs > 0 && Menu::HasWon(Menu::kTalentMission);
    // The dot calls the player to a tab that is not open. If the tab is on show when the news is
    // due, the stored mark is cleared instead, so the dot does not light up later for the same
    // packs.
    const bool shown = entity->IsActive();
    SetShown(redDot, due && !shown);
    if (due && shown) LocalFileMgr::SetInt(ConstKey::GetSkillCardPack, 0);
}

void SkillWindowUI::OnOpenBtn(int count) {
    if (!IsGuideDone(guides::kFirstCardDraw)) {
        // The first draw is the new player's own card. Its pack and the tutorial's end are saved together, so that
        // a player who leaves during the reveal neither loses a pack nor draws it again.
        OnRefreshPackUpdate();
        DataMgr::Instance().Transaction([] {
            // The check keeps the number of packs from going below zero.
            if (SkillManager::skillCardPacks() > 0) SkillManager::AddCardPack(-1);
            GuideSystem::StoreFinished(guides::kFirstCardDraw);
        });
        OnRefreshPackUpdate();
        const SkillManager::Cards own{{CardRarity::White, 1, starting::kSkill}};
        StartRoutine(ShowDraw(own, true));
        return;
    }
    const std::optional<SkillManager::Cards> drawn = SkillManager::Instance().OpenCardPack(count);
    // No cards came back, so the player gets a tip and nothing is animated.
    if (!drawn) return BlackFlyTipSpawner::Say("SpecialMode0015");
    StartRoutine(ShowDraw(*drawn, false));
}

// Plays the opening of the pack, then hands the cards to the reveal window. The parameters are
// taken by value because the coroutine goes on after OnOpenBtn has returned and its local list is
// gone.
Routine SkillWindowUI::ShowDraw(Value cards, bool isGuide) {
    SetShown(packIcon, false);
    SetShown(openAnim, true);
    SetShown(mask, true);
    AudioController::Instance().PlayOneShot(AudioName::ui_gacha_aniCardpack);
    co_await Seconds(openTime);
    // Runs when the reveal closes. After the tutorial's draw it uncovers the first cell, which
    // PanelInit had hidden; after any other draw it refreshes the whole bag.
    Completion<> onClose = {this, [this, isGuide] {
                                if (isGuide && !cacheItem.IsEmpty()) {
                                    cacheItem.First()->entity->SetActive(true);
                                    SetShown(cacheItem.First()->newText, true);
                                    cacheItem.First()->PlayNewGet();
                                    return;
                                }
                                AfterDraw();
                            }};
    UIController::Instance().PopupWin(ShowCardPopArgs{cards, onClose});
    SetShown(packIcon, true);
    SetShown(openAnim, false);
    SetShown(mask, false);
}

void SkillWindowUI::AfterDraw() {
    // Comes first, because Init switches the flourish off and would undo one already started.
    SpawnItem();
    for (const Ref<SkillCardItem>& item : cacheItem) {
        const Ref<SkillBehavior>& skill = item->playerRoleSkillData;
        if (!item->entity->IsActiveSelf() || !skill || !skill->data || !skill->data->isNew) continue;
        const std::string key = Key("SkillCard_{0}", skill->config->ID);
        if (Preferences::GetInt(key) != 0) continue;
        // Marks the flourish as played, so the next draw does not repeat it for this card.
        Preferences::SetInt(key, 1);
        item->PlayNewGet();
    }
}

// The window

void TalentUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(skillWindow, backBtn);
    OPTIONAL_FIELDS(talentTab, groupContent, groupTemplate, lockMask, lockTexts, titleText, descText, priceText,
                    skillPointText, buyBtn, resetBtn, talentTabBtn, skillTabBtn, skillTabIcon, skillVideo,
                    selectBtnColor, unSelectBtnColor, skillGroupHight);
}

void TalentUI::OnChildStart() {
    BuildTalents();
    if (backBtn) backBtn->AddListener({this, &TalentUI::OnBackButton});
    if (const Ref<Widget> tab = skillWindow ? skillWindow->entity.As<Widget>() : nullptr) {
        // The bag's width depends on the tab's, so it is fitted again whenever the tab changes
        // size.
        tab->onResized += {this, &TalentUI::FitSkillBag};
    }
}

void TalentUI::FitSkillBag() {
    const Ref<Widget> tab = skillWindow ? skillWindow->entity.As<Widget>() : nullptr;
    if (!tab) return;
    // Takes off three insets and the least width of the packs. A tab of 2000 leaves 2000 - 120 -
    // 600 = 1280, which is cut to 1025, and the packs then start at 80 + 1025 = 1105.
    const float room = tab->Width() - 3 * kBagInset - kPacksLeast;
    const float width = std::clamp(room, SkillWindowUI::minBagWidth, kWideBagMost);
    skillWindow->InitSkillBagRect(width);
    // The packs fill the rest of the tab beside the wide bag; the chosen card's panel covers them.
    if (const Ref<Widget> packs = skillWindow->entity->Find("Packs").As<Widget>())
        packs->SetOffsetMin({2 * kBagInset + width, packs->OffsetMin().y});
}

void TalentUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (!skillWindow) return;
    // The order matters: the rebuild gives the tab its real width, FitSkillBag derives the bag's
    // width from it, and PanelInit lays the bag out with that.
    Layout::RebuildNow(skillWindow->entity.As<Widget>());
    FitSkillBag();
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    skillWindow->PanelInit();
    ShowTab();
    RefreshValue(false);
    // The talent tab's clip plays only while the tab is shown.
    if (isSelectTalent) ShowTalents();
    isOpen = true;
}

void TalentUI::OnPhysicalBack() {
    // The back key closes a chosen card's panel first, as the panel's own button does; the window's back button
    // leaves at once.
    if (const Ref<SkillInfo> card = skillWindow ? skillWindow->skillInfo.Lock() : nullptr; card && card->isShowInfo) {
        card->hideBtn->onClick();
        return;
    }
    OnBackButton();
}

void TalentUI::OnBackButton() {
    if (!AsksBeforeLeaving()) return Leave();
    const Completion<> leave{this, [this] {
                                 GameDebug::Log("OnBtnReturnClicked");
                                 Leave();
                             }};
    UIController::Instance().PopupWin(CommonSelectPopArgs{
        .message = Tr("SpecialMode0045"), .cancel = {}, .confirm = leave, .buttons = CommonSelectPop::kBothButtons});
}

// An empty slot alone is no reason to ask, and neither is an unused card without room for it. Both
// must be there, so that the player could act on the question.
bool TalentUI::AsksBeforeLeaving() const {
    // Only once the player has been shown how cards are equipped does an empty slot deserve a word.
    return isOpen && ChapterController::Instance().IsMissionComplete(kLeaveAskMission) && IsGuideDone(kEquipGuide) &&
           skillWindow && skillWindow->IsHaveUnBidSkillSlot() && skillWindow->isHaveWeaponUnUseSkill();
}

void TalentUI::Leave() {
    if (skillWindow) {
        // Ends a choice of slot still under way, so that the mode does not carry over to the next
        // opening. The check is needed because the call flips the mode and would otherwise turn it
        // on.
        if (skillWindow->skillInfo && skillWindow->skillInfo->isEquipping)
            skillWindow->skillInfo->SetSkillBtnRootTrans();
        skillWindow->HideAllItemUnEquipObj(true);
    }
    UIController::Instance().Back();
}

REGISTER_CLASS(SkillCardItem);
REGISTER_CLASS(SkillSlotItem);
REGISTER_CLASS(SkillInfo);
REGISTER_CLASS(SkillWindowUI);
REGISTER_CLASS(TalentUI);

}  // namespace game
