/*
 * Draws a seal tile from a SealInfo and runs the windows that present seals just received. A
 * tile's Refresh stores the seal, clears the earlier state, then sets pictures, colours, marks and
 * counts through helpers that read the stored _info. ShowGetSealsPopWin fills pooled tiles while
 * they are hidden and lets a coroutine uncover them one after another. That coroutine and the
 * chest's opening share the flag PlayTimeLine: the coroutine waits while it is true, and the end
 * of the opening clears it. The close buttons become usable after the last tile is out.
 */
#include "game/pvp/ui/SealWindows.h"

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Qualities.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(SealItem);
REGISTER_CLASS(ShowGetSealsPopWin);
REGISTER_CLASS(ShowGetSealDazzlePopWin);

namespace {

constexpr Color kPipLit = Color::FromBytes(250, 173, 39);
constexpr Color kPipUnlit = Color::FromBytes(133, 133, 133);
// The f suffix matters: 136 / 255.f is about 0.53, while a division of two integers would give 0.
constexpr float kFrameAlpha = 136 / 255.f;

using UIParts::SetActive;

using UIParts::SetText;

/// The tweens that play by themselves, started afresh where they are shown.
void RestartTweens(const Ref<Entity>& root) {
    for (const Ref<TweenComponent>& tween : root->GetAllInChildren<TweenComponent>()) {
        // Inactive tweens are skipped, so an entity has to be activated before this is called for
        // it.
        if (tween->entity->IsActive()) tween->Restart();
    }
}

std::string PictureOf(const SealInfo& seal) { return "UI/Seal/" + seal.Icon(); }

/// The background of the seal's shape among one for each, with the seal's picture on it.
void ShowShape(const List<Weak<Entity>>& backgrounds, const SealInfo& seal) {
    // Tiles are reused, so the background of the previous seal's shape has to go before the new
    // one is chosen.
    for (const Weak<Entity>& background : backgrounds) SetActive(background, false);
    // Shape values count from 1 and the list from 0: shape 1 takes entry 0. A shape without an
    // entry leaves every background hidden.
    const int index = static_cast<int>(seal.shapeType) - 1;
    if (!backgrounds.HasIndex(index) || !backgrounds[index]) return;
    const Ref<Entity> background = backgrounds[index];
    if (const Ref<Entity> child = background->FindDescendant("Image (2)")) {
        if (const Ref<Image> picture = child->Get<Image>()) Util::LoadSprite(picture, PictureOf(seal));
    }
    background->SetActive(true);
}

// The stored text is a list of ids joined by '/'. Whole parts are compared, so with "112/7" the id
// 12 is not found, as it would be by a plain text search.
bool InSeenList(const char* key, int id) { return Split(LocalFileMgr::GetString(key), '/').Contains(ToText(id)); }

}  // namespace

// SealItem

void SealItem::Describe(Fields& fields) {
    // Empty_obj, bg_img, dazzleSeal and normalSeal are used below without a null test, so every
    // tile layout has to supply them. The optional ones let small and large layouts share this
    // class.
    FIELDS(Empty_obj, bg_img, dazzleListBg, dazzleSeal, normalSeal, titlename);
    OPTIONAL_FIELDS(redpoint, levelUp_tip, ownObj, sealNumName, sealQualityTitle, sealTitle, describe, sealLevel);
    OPTIONAL_FIELDS(bg_Icon, icon, btn, ownNums);
}

void SealItem::OnCreate() {
    if (btn) btn->AddListener({this, &SealItem::Click});
}

void SealItem::Refresh(const Args& args) {
    Refresh(args.HasIndex(0) ? args[0].As<Ref<SealInfo>>() : nullptr, false, false, false);
}

// A null seal draws the empty slot. With get the red point follows the rule for seals just
// received, otherwise the rule for the bag; hideNum suppresses the count; showOnly stops before
// marks and counts.
void SealItem::Refresh(const Ref<SealInfo>& info, bool get, bool hideNum, bool showOnly) {
    // Stored first because SetColor, ShowCounts and both point checks read _info, not the
    // parameter.
    _info = info;
    Reset();
    for (const Weak<Entity>& background : dazzleListBg) SetActive(background, false);
    if (sealNumName) sealNumName->entity->SetActive(false);
    if (!info) return ShowEmpty();

    SetText(sealTitle, Tr(info->Name()));
    dazzleSeal->SetActive(info->quality == SealQuality::dazzle);
    normalSeal->SetActive(info->quality != SealQuality::dazzle);
    if (bg_Icon) Util::LoadSprite(bg_Icon, "UI/Seal/KY_icon_" + ToString(info->shapeType));
    if (icon) {
        Util::LoadSprite(icon, PictureOf(*info));
        icon->color = Color::kBlack;
    }
    if (!dazzleListBg.IsEmpty()) ShowShape(dazzleListBg, *info);
    SetColor();
    if (sealLevel) {
        // Level 0 hides the label instead of showing a zero.
        sealLevel->entity->SetActive(info->level > 0);
        sealLevel->SetText(ToText(info->level));
    }
    SetText(describe, info->DescriptionText());
    if (showOnly) return SetActive(ownObj, false);

    SetLevel_tip(false);
    // CheckPoint is also what turns the level-up mark on, so a layout without redpoint never shows
    // that mark.
    if (redpoint) get ? CheckNewPoint() : CheckPoint();
    ShowCounts(hideNum);
}

void SealItem::ShowEmpty() {
    Empty_obj->SetActive(true);
    SetText(sealNumName, "");
    SetText(describe, "");
    SetText(sealTitle, titlename.empty() ? "" : Tr(titlename));
    bg_img->color = Color::kWhite;
    SetActive(redpoint, false);
    for (const Weak<Image>& pip : ownNums) {
        if (pip) pip->color = kPipUnlit;
    }
    if (sealLevel) sealLevel->entity->SetActive(false);
    dazzleSeal->SetActive(false);
    normalSeal->SetActive(false);
}

void SealItem::ShowCounts(bool hideNum) {
    const SealInfo& seal = *_info;
    const bool levelsUp = seal.Data->nextLevel > 0;
    // With 2 owned and 3 needed this reads "2/3" and the first two pips light up. A seal with no
    // next level shows just "2".
    SetText(sealNumName, levelsUp ? Format("{0}/{1}", seal.ownedNum, seal.Data->levelUpNumber) : ToText(seal.ownedNum));
    for (int index = 0; index < ownNums.Count(); ++index) {
        if (ownNums[index]) ownNums[index]->color = index < seal.ownedNum ? kPipLit : kPipUnlit;
    }
    // Refresh has already hidden the count, and it comes back here, so a layout lacking ownObj
    // keeps it hidden. Dazzle seals show neither.
    if (ownObj && sealNumName) {
        ownObj->SetActive(seal.quality != SealQuality::dazzle);
        sealNumName->entity->SetActive(seal.quality != SealQuality::dazzle);
        // The last normal level, once its successor has been had, is only counted.
        if (seal.quality == SealQuality::red && SealSystem::CheckGetedSeal(seal.Data->nextLevel)) {
            sealNumName->SetText(ToText(seal.ownedNum));
            ownObj->SetActive(false);
        }
    }
    // Has to come last, since the block above may have switched the count on again.
    if (hideNum && sealNumName) sealNumName->entity->SetActive(false);
}

void SealItem::SetColor() {
    const SealQuality quality = _info->quality;
    const Color frame = Util::GetColor(quality).WithAlpha(kFrameAlpha);
    if (bg_Icon) bg_Icon->color = Util::GetBGColor(quality);
    if (sealQualityTitle && quality != SealQuality::dazzle)
        sealQualityTitle->SetText(Tr(Util::GetQualityName(quality)));
    // Also replaces the white that ShowEmpty leaves on a slot that was empty before.
    bg_img->color = frame;
    if (sealQualityTitle) sealQualityTitle->color = frame;
}

void SealItem::CheckNewPoint() {
    // Read before SetGetSealPref is called, so nothing that call stores can change the answer for
    // this showing.
    const bool seen = InSeenList(ConstKey::SealGetItemRedPoint, _info->ID);
    SealSystem::SetGetSealPref(ToText(_info->ID));
    // Both conditions are needed: a seal owned twice gets no mark even when its id is not in the
    // list.
    SetActive(redpoint, _info->ownedNum <= 1 && !seen);
    SetLevel_tip(false);
}

void SealItem::CheckPoint() {
    SetActive(redpoint, !InSeenList(ConstKey::SealItemRedPoing, _info->ID));
    // Must follow the red point: an active level-up mark switches the red point off, so the two
    // are not shown together. In the reverse order both could appear.
    SetLevel_tip(_info->CanUpLevel());
}

void SealItem::SetLevel_tip(bool active) {
    SetActive(levelUp_tip, active);
    if (active) SetActive(redpoint, false);
}

void SealItem::Reset() {
    Empty_obj->SetActive(false);
    SetActive(redpoint, false);
    SetActive(levelUp_tip, false);
}

void SealItem::Click() {
    if (!_info) return;
    const Ref<SealInfo> seal = _info;
    // Comes before Refresh so that CheckPoint reads the list as this call leaves it.
    SealSystem::SetSealPref(ToText(seal->ID));
    Refresh(seal, false, false, false);
    PopWinCtrl& popUps = PopWinCtrl::Instance();
    // The window is chosen by the grade in the seal's table data, not by its quality: grade 2
    // opens the dazzle window, any other grade the ordinary one.
    if (seal->Data->grade == 2) return popUps.PushPopWin(WinName::SealUI, SealDetailDazzlePopWinArgs{seal});
    popUps.PushPopWin(WinName::SealUI, SealDetailPopWinArgs{seal});
}

// ShowGetSealsPopWin

void ShowGetSealsPopWin::Describe(Fields& fields) {
    ChestRevealWindow::Describe(fields);
    FIELDS(smallItemTemplate, smallParent, Cancel_btn);
}

void ShowGetSealsPopWin::OnChildStart() {
    ChestRevealWindow::OnChildStart();
    itempool = New<TemplatePool>(itemTemplate, parent);
    smallItempool = New<TemplatePool>(smallItemTemplate, smallParent);
    Confirm_btn->AddListener({this, [this] { CloseSelf(); }});
    Cancel_btn->AddListener({this, [this] { CloseSelf(); }});
}

void ShowGetSealsPopWin::OnPhysicalBack() {
    // While the continue button is up, Back acts as that button and does not close the window.
    if (ContinueBtn->entity->IsActive()) return TimeLineContinue();
    // Not before every seal has been shown.
    if (Cancel_btn->IsInteractable()) CloseSelf();
}

void ShowGetSealsPopWin::Refresh(const Args& args) {
    // The old coroutine and opening are stopped before the pools are emptied; a reveal still
    // running would go on activating tiles that had been taken back.
    reveal.Stop();
    opening.Stop();
    Cancel_btn->SetInteractable(false);
    Confirm_btn->entity->SetActive(false);
    ContinueBtn->entity->SetActive(false);
    infos.Clear();
    chest_data = nullptr;
    UIViewBase::Refresh({});
    itempool->RemoveAll();
    smallItempool->RemoveAll();

    if (args.HasIndex(0)) infos = args[0].Or(List<Ref<SealInfo>>());
    // The second argument may be a chest or a bool, hence the type tests. A chest brings its
    // opening, and false skips the opening stage and the mask.
    if (args.HasIndex(1) && args[1].Is<Ref<ChestData>>()) chest_data = args[1].As<Ref<ChestData>>();
    if (args.HasIndex(1) && args[1].Is<bool>() && !args[1].As<bool>()) {
        showTimeLine = false;
        mask->SetActive(false);
        if (!infos.IsEmpty()) StartReveal();
        return;
    }
    // Set before StartReveal because Reveal tests PlayTimeLine; were it still false, the tiles
    // could come out ahead of the chest's opening.
    showTimeLine = PlayTimeLine = true;
    mask->SetActive(true);
    // The reveal waits for a chest's opening; any other reward has none.
    StartReveal();
    if (chest_data) {
        ShowTimeLine();
    } else {
        PlayTimeLine = false;
    }
}

void ShowGetSealsPopWin::StartReveal() { reveal = StartRoutine(Reveal()); }

// Up to three seals get a large tile apiece; from four on, equal seals share a small tile. The
// total decides, so four copies of one seal make a single small tile marked "X4". Tiles are
// prepared before the wait and then appear 0.25 seconds apart, three of them taking 0.75 seconds.
Routine ShowGetSealsPopWin::Reveal() {
    constexpr float kRevealSeconds = 0.25f;
    constexpr int kMostLarge = 3;
    RestartTweens(entity);
    const bool grouped = infos.Count() > kMostLarge;
    const List<Ref<Entity>> items = grouped ? PrepareSmall() : PrepareLarge();
    const Ref<ScrollView> list = smallParent->Parent() ? smallParent->Parent()->Parent()->Get<ScrollView>() : nullptr;
    while (PlayTimeLine) co_await NextFrame();
    for (const Ref<Entity>& item : items) {
        co_await Seconds(kRevealSeconds);
        // Activation precedes RestartTweens, which passes over inactive entities.
        item->SetActive(true);
        item->Find("content")->SetActive(true);
        RestartTweens(item);
        AudioController::Instance().PlayOneShot(AudioName::Stone_06);
        // Repeated after every tile, because each new one lengthens the list.
        if (grouped && list) list->SetVerticalPosition(0);
    }
    // OnPhysicalBack tests this same state, so Back starts to close the window at the moment the
    // button does.
    Cancel_btn->SetInteractable(true);
    mask->SetActive(false);
    Confirm_btn->entity->SetActive(true);
    RestartTweens(Confirm_btn->entity);
}

List<Ref<Entity>> ShowGetSealsPopWin::PrepareLarge() {
    List<Ref<Entity>> items;
    for (const Ref<SealInfo>& seal : infos) {
        const Ref<Entity> item = itempool->Spawn();
        item->SetActive(false);
        item->Find("content")->SetActive(false);
        // Filled in while inactive; passing true for get selects CheckNewPoint for the red point.
        item->Get<SealItem>()->Refresh(seal, true, false, false);
        items.Add(item);
    }
    return items;
}

List<Ref<Entity>> ShowGetSealsPopWin::PrepareSmall() {
    OrderedMap<Ref<SealInfo>, int> counts;
    // A new key starts at 0, so seals A, A, B, A end as 3 for A and 1 for B, giving tiles marked
    // "X3" and "X1".
    for (const Ref<SealInfo>& seal : infos) ++counts.GetOrAdd(seal);
    List<Ref<Entity>> items;
    for (const auto& [seal, count] : counts) {
        const Ref<Entity> item = smallItempool->Spawn();
        item->SetActive(false);
        item->Find("content")->SetActive(false);
        item->Find("content/num")->Get<Label>()->SetText(Format("X{0}", count));
        item->Get<SealItem>()->Refresh(seal, true, false, false);
        items.Add(item);
    }
    return items;
}

void ShowGetSealsPopWin::ShowTimeLine() {
    Events::Newbie_OpenPVPBox.Dispatch();
    const Ref<AnimatorObject> chestOpening =
        opening.Place("Treasurechest_01", {this, &ShowGetSealsPopWin::PauesTimeLine},
                      {this, [this] {
                           PlayTimeLine = false;
                           // Refresh normally has a reveal waiting already, and clearing the flag
                           // releases it. The test prevents a second one, which would spawn the
                           // tiles twice.
                           if (!infos.IsEmpty() && !reveal.IsRunning()) StartReveal();
                       }});
    PlayTimeLine = true;
    if (!chestOpening) {
        // Without the chest's opening the seals are shown at once.
        PlayTimeLine = false;
        if (!infos.IsEmpty() && !reveal.IsRunning()) StartReveal();
        return;
    }
    // The chest receives its seals before the opening starts, so its coins are set up when it
    // begins to play. Without chest data the index is 0.
    if (const Ref<ChestTimeLine> chest = chestOpening->entity->Get<ChestTimeLine>())
        chest->SetData(infos, chest_data ? chest_data->prefab : 0);
    opening.Start();
}

// PlayTimeLine is left alone, so a waiting Reveal goes on waiting while the opening is held.
void ShowGetSealsPopWin::Pause() { opening.Pause(); }

// ShowGetSealDazzlePopWin

void ShowGetSealDazzlePopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(Confirm_btn, dazzleListBg, qualityText, nameText, descText);
}

void ShowGetSealDazzlePopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    Confirm_btn->AddListener({this, [this] { CloseSelf(); }});
}

void ShowGetSealDazzlePopWin::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    const Ref<SealInfo> seal = args.HasIndex(0) ? args[0].As<Ref<SealInfo>>() : nullptr;
    for (const Weak<Entity>& background : dazzleListBg) SetActive(background, false);
    // Without a seal the window stops here, with every background hidden.
    if (!seal) return;
    const int index = static_cast<int>(seal->shapeType) - 1;
    if (dazzleListBg.HasIndex(index) && dazzleListBg[index]) {
        const Ref<Entity> background = dazzleListBg[index];
        background->SetActive(true);
        if (const Ref<Entity> level = background->FindDescendant("Text"))
            level->Get<Label>()->SetText(ToText(seal->level));
        if (const Ref<Entity> child = background->FindDescendant("Image (2)")) {
            const Ref<Image> picture = child->Get<Image>();
            Util::LoadSprite(picture, PictureOf(*seal));
            picture->color = Color::kBlack;
        }
    }
    nameText->SetText(Tr(seal->Name()));
    descText->SetText(seal->DescriptionText());
    // The heading is fixed and does not follow seal->quality, so callers should open this window
    // just for seals that it fits.
    qualityText->SetText(Tr("Quality8"));
}

}  // namespace game
