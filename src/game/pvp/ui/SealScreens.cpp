/*
 * Draws the screens where a player's seals are sorted, worn, levelled up, looked up in a handbook
 * and bought from chests. The windows read SealSystem again on Refresh and change it through
 * ToggleWorn, a seal's LevelUp and GetChestSeals. SealUI listens to the seal events from its
 * Refresh until its closing has completed, and redraws its list, slots or mark when one is raised.
 * Detail windows take the seal as their first argument and do nothing more when opened without
 * one. A chest settles its price or its video first; GetSeals then draws the seals and opens the
 * window that shows them.
 */
#include "game/pvp/ui/SealScreens.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/pvp/ui/SealWindows.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(SealUI);
REGISTER_CLASS(SealItem1);
REGISTER_CLASS(EquipedSealDetailPopWin);
REGISTER_CLASS(SealDetailPopWin);
REGISTER_CLASS(SealDetailDazzlePopWin);
REGISTER_CLASS(HandBookDetailPopWin);
REGISTER_CLASS(SealSilkbagItem);
REGISTER_CLASS(SealSilkBagPopWin);
REGISTER_CLASS(ChestTimeLine);

namespace {

/// The stored choice of the bag's order: 1 for level order.
constexpr char kLevelSortKey[] = "isleveSort";
// Used as the opacity of the handbook's quality-coloured frames, about 0.53, so that what lies
// behind still shows through.
constexpr float kFrameAlpha = 136 / 255.f;
constexpr float kHandbookPicture = 128;
/// How long the free chest waits before it asks again whether a video is ready.
constexpr float kAdsRetrySeconds = 5;

using UIParts::SetActive;

using UIParts::SetShown;

// Tweens on entities that are not active are skipped, so a caller that wants the whole effect
// replayed must activate its root before calling this.
void RestartTweens(const Ref<Entity>& root) {
    for (const Ref<TweenComponent>& tween : root->GetAllInChildren<TweenComponent>()) {
        if (tween->entity->IsActive()) tween->Restart();
    }
}

std::string PictureOf(const SealInfo& seal) { return "UI/Seal/" + seal.Icon(); }

/// A quality's name; a dazzle seal has its own.
std::string QualityName(const SealInfo& seal) {
    // The dazzle name bypasses Util::GetQualityName, so callers can pass a seal of either kind
    // without testing its quality first.
    return Tr(seal.quality == SealQuality::dazzle ? "Quality8" : Util::GetQualityName(seal.quality));
}

/// Wears a seal or takes it off, with its sound.
void ToggleWorn(const SealInfo& seal) {
    // The decision is taken on SealSystem's own record of this ID, not on the object passed in, so
    // the flag tested and the record handed to Equip or UnEquip belong together.
    const Ref<SealInfo> record = SealSystem::Instance().GetSealInfo(seal.ID);
    if (record->Equiped) {
        AudioController::Instance().PlayOneShot(AudioName::Stone_02);
        SealSystem::Instance().UnEquip(record);
    } else {
        AudioController::Instance().PlayOneShot(AudioName::Stone_01);
        SealSystem::Instance().Equip(record, true);
    }
}

/// The button between wearing and taking off.
void ShowEquipButton(const SealInfo& seal, const Weak<UIBtnBase>& button, const Weak<Label>& label,
                     const Ref<Sprite>& equip, const Ref<Sprite>& unequip) {
    // A missing button, face or sprite is skipped, and the face then keeps the picture it had. The
    // label below is set independently of that, so the text follows the seal's state even where no
    // sprite is assigned.
    if (button) {
        if (const Ref<Image> face = button->entity->Get<Image>()) {
            if (const Ref<Sprite>& sprite = seal.Equiped ? unequip : equip) face->SetSprite(sprite);
        }
    }
    if (label) label->SetText(Tr(seal.Equiped ? "Chest16" : "mp7"));
}

}  // namespace

// The seal screen

void SealUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(First, Second, Third, Four, FirstTx, SecondTx, ThirdTx, FourTx, SealPoint, listContent, itemTemplate, scroll,
           LevelSort_btn, TypeSort_btn, GetSeal_btn, i_btn, SealRecommdend_btn);
}

void SealUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // FillList uses the pool without a check, so the pool has to exist before the first Refresh.
    pool = New<TemplatePool>(itemTemplate.Lock(), listContent.Lock());
    TypeSort_btn->AddListener({this, &SealUI::TypeSort});
    LevelSort_btn->AddListener({this, &SealUI::LevelSort});
    GetSeal_btn->AddListener({this, &SealUI::OnClickGetSeal});
    SealRecommdend_btn->AddListener({this, &SealUI::OnClickShowRecommondSeal});
    i_btn->AddListener({this, &SealUI::OnClickShowEquipSeal});
    // The slot effects start hidden; RefreshTX shows the one whose shape has just been reported.
    for (const Ref<Entity>& effect : {FirstTx.Lock(), SecondTx.Lock(), ThirdTx.Lock(), FourTx.Lock()}) {
        if (effect) effect->SetActive(false);
    }
}

void SealUI::Refresh(const Args&) {
    UIViewBase::Refresh({});
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    // Each handler registered here has its counterpart in UnregisterAll, which OnCloseComplete
    // calls. One added here but not there would go on being called after the screen has closed.
    Events::Event_SealEquip.Register({this, &SealUI::RefreshSeals});
    Events::Event_SealSort.Register({this, &SealUI::SortRefresh});
    Events::Event_SealPoint.Register({this, &SealUI::CheckPoint});
    Events::Event_SealEquip_TX.Register({this, &SealUI::RefreshTX});
    RefreshSeals();
    CheckPoint();
    UIController::commpont()->SetParentObjHide();
    if (scroll) scroll->SetVerticalPosition(1);
}

// Goes through the same two methods as the sort buttons, so that the stored choice, the pressed
// look of the buttons and the order of the seals agree. Only a stored 1 means level order; any
// other value, or none, means type order.
void SealUI::RefreshSeals() {
    // Sorting raises the sort event, which fills the list.
    LocalFileMgr::GetInt(kLevelSortKey, 0) == 1 ? LevelSort() : TypeSort();
    SortRefresh();
}

void SealUI::SortRefresh() {
    FillList();
    FillSlots();
}

// The list is rebuilt from nothing, in the order in which SealSystem returns the seals. The
// sorting itself is not done here, so a new order has to be applied in SealSystem before this
// runs.
void SealUI::FillList() {
    pool->RemoveAll();
    for (const Ref<SealInfo>& seal : SealSystem::Instance().GetShowAllSeal()) {
        pool->Spawn<SealItem>()->Refresh(seal, false, false, false);
    }
}

// A shape outside the four gives an empty reference, which FillSlots tests before it uses the
// slot.
Weak<SealItem> SealUI::SlotOf(ShapeType shape) const {
    switch (shape) {
        case ShapeType::First: return First;
        case ShapeType::Second: return Second;
        case ShapeType::Third: return Third;
        case ShapeType::Four: return Four;
    }
    return {};
}

void SealUI::FillSlots() {
    const auto& worn = SealSystem::Instance().EquipSeals;
    for (const ShapeType shape : {ShapeType::First, ShapeType::Second, ShapeType::Third, ShapeType::Four}) {
        // Every slot is refreshed, also one whose shape has no worn seal: it gets the fallback of
        // GetOr. Skipping those would leave a seal on display after it was taken off.
        if (const Ref<SealItem> slot = SlotOf(shape).Lock()) slot->Refresh(worn.GetOr(shape), false, false, false);
    }
}

void SealUI::RefreshTX(ShapeType shape) {
    const Weak<Entity> effects[] = {FirstTx, SecondTx, ThirdTx, FourTx};
    // Shape values are taken to count from 1 and the effects from 0: a shape of value 2 picks
    // effects[1], SecondTx, while a value of 0 gives -1 and is ignored.
    const int index = static_cast<int>(shape) - 1;
    if (index < 0 || index >= 4 || !effects[index]) return;
    const Ref<Entity> effect = effects[index].Lock();
    // Activation has to come before RestartTweens, which passes over tweens on inactive entities.
    // Restarting both tweens and particles replays the effect when the same slot is filled twice
    // and the effect is still active.
    effect->SetActive(true);
    RestartTweens(effect);
    for (const Ref<ParticleSystem>& particles : effect->GetAllInChildren<ParticleSystem>()) particles->Restart();
}

void SealUI::OnClickGetSeal() { UIController::Instance().PopupWin(WinName::SealSilkBagPopWin); }

void SealUI::OnClickShowEquipSeal() { UIController::Instance().PopupWin(EquipedSealDetailPopWinArgs{}); }

// The tab travels as the first argument; EquipedSealDetailPopWin::Refresh reads it and opens on
// the recommended set.
void SealUI::OnClickShowRecommondSeal() {
    UIController::Instance().PopupWin(EquipedSealDetailPopWinArgs{ObjEnum::RecommondObj});
}

void SealUI::CheckPoint() { SetActive(SealPoint, SealSystem::CheckSealPoint()); }

// Stores the choice for the next opening and disables its own button, which marks the order in use
// and keeps it from being pressed again. The list is filled by the sort event, through
// SortRefresh, not by this method.
void SealUI::TypeSort() {
    LocalFileMgr::SetInt(kLevelSortKey, 0);
    TypeSort_btn->SetInteractable(false);
    LevelSort_btn->SetInteractable(true);
    SealSystem::Instance().TypeSort();
}

void SealUI::LevelSort() {
    LocalFileMgr::SetInt(kLevelSortKey, 1);
    TypeSort_btn->SetInteractable(true);
    LevelSort_btn->SetInteractable(false);
    SealSystem::Instance().LevelSort();
}

// Only the top menu reacts at the start of closing. The event handlers stay until OnCloseComplete,
// so a seal event raised in between still reaches this screen.
void SealUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
}

void SealUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    UnregisterAll();
    TopMenu::Instance().Close(false);
}

void SealUI::UnregisterAll() {
    Events::Event_SealEquip.Unregister({this, &SealUI::RefreshSeals});
    Events::Event_SealSort.Unregister({this, &SealUI::SortRefresh});
    Events::Event_SealPoint.Unregister({this, &SealUI::CheckPoint});
    Events::Event_SealEquip_TX.Unregister({this, &SealUI::RefreshTX});
}

void SealUI::OnPhysicalBack() { UIController::Instance().Back(); }

// A seal of the handbook

void SealItem1::Describe(Fields& fields) {
    FIELDS(bg_img, dazzleListBg, dazzleSeal, normalSeal);
    OPTIONAL_FIELDS(btn, sealTitle, describe, sealLevel, bg_Icon, icon);
}

// The button is optional: the same item can serve as a plain picture that does not open a window.
void SealItem1::OnCreate() {
    if (btn) btn->AddListener({this, &SealItem1::Click});
}

void SealItem1::Refresh(const Args& args) { RefreshUI(args[0].As<Ref<SealInfo>>()); }

// Needs a seal: `info` is used without a test, so callers check first, as ShowRecommond does with
// the result of its lookup. The optional parts are tested one by one, since layouts may leave them
// out.
void SealItem1::RefreshUI(const Ref<SealInfo>& info) {
    _info = info;
    // The same item may be refreshed with a seal of another shape, so all backgrounds go off
    // before the one that fits is lit. Otherwise the previous shape's background would stay on
    // beside the new one.
    for (const Weak<Entity>& background : dazzleListBg) SetActive(background, false);
    if (sealTitle) sealTitle->SetText(Tr(info->Name()));
    dazzleSeal->SetActive(info->quality == SealQuality::dazzle);
    normalSeal->SetActive(info->quality != SealQuality::dazzle);
    if (bg_Icon) {
        Util::LoadSprite(bg_Icon, "UI/Seal/KY_icon_" + ToString(info->shapeType));
        bg_Icon->entity.As<Widget>()->SetSize({kHandbookPicture, kHandbookPicture});
    }
    // The list counts from 0 and the shapes from 1, so a shape of value 3 lights dazzleListBg[2].
    // A shape without an entry leaves all the backgrounds off.
    const int shape = static_cast<int>(info->shapeType) - 1;
    if (dazzleListBg.HasIndex(shape) && dazzleListBg[shape]) {
        const Ref<Entity> background = dazzleListBg[shape];
        background->SetActive(true);
        // The picture is found by the name of its entity in the layout. If that entity is renamed
        // there, the background still appears, but the seal's picture is no longer loaded into it.
        if (const Ref<Entity> child = background->FindDescendant("Image (2)"))
            Util::LoadSprite(child->Get<Image>(), PictureOf(*info));
    }
    if (icon) {
        Util::LoadSprite(icon, PictureOf(*info));
        // The picture is tinted black, so the seal's quality is told by the colours that SetColor
        // gives to the frame and the shape behind it.
        icon->color = Color::kBlack;
        icon->entity.As<Widget>()->SetSize({kHandbookPicture, kHandbookPicture});
    }
    SetColor();
    if (describe) describe->SetText(info->DescriptionText());
    if (sealLevel) {
        // Levels below 1 have no number to show; the label is hidden, though its text is still
        // set.
        sealLevel->entity->SetActive(info->level >= 1);
        sealLevel->SetText(ToText(info->level));
    }
}

void SealItem1::SetColor() {
    bg_img->color = Util::GetColor(_info->quality).WithAlpha(kFrameAlpha);
    if (bg_Icon) bg_Icon->color = Util::GetBGColor(_info->quality);
}

// Before the first RefreshUI there is no seal, and a press does nothing. A dazzle seal goes to the
// window that can also wear and level it, so `true` is passed along to open it in its read-only
// form.
void SealItem1::Click() {
    if (!_info) return;
    if (_info->quality == SealQuality::dazzle) {
        PopWinCtrl::Instance().PopWinImmediately(SealDetailDazzlePopWinArgs{_info, true});
    } else {
        PopWinCtrl::Instance().PopWinImmediately(HandBookDetailPopWinArgs{_info});
    }
}

// The worn seals, the handbook and the recommended set

void EquipedSealDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(items, Recommonditems, Current_Btn, Handbook_Btn, Recommond_Btn, confirmBtn, cancelBtn, Current_Obj,
           Handbook_Obj, Recommond_Obj, handbookContent, handbookTemplate, scroll, title);
}

void EquipedSealDetailPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(handbookTemplate.Lock(), handbookContent.Lock());
    Current_Btn->AddListener({this, &EquipedSealDetailPopWin::ShowCurrentObj});
    Handbook_Btn->AddListener({this, &EquipedSealDetailPopWin::ShowHandBook});
    Recommond_Btn->AddListener({this, &EquipedSealDetailPopWin::ShowRecommond});
    confirmBtn->AddListener({this, [this] { CloseSelf(); }});
    cancelBtn->AddListener({this, [this] { CloseSelf(); }});
}

void EquipedSealDetailPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    for (const Ref<Entity>& panel : {Current_Obj.Lock(), Handbook_Obj.Lock(), Recommond_Obj.Lock()}) {
        panel->SetActive(false);
    }
    // Puts the tabs into the state that Select expects: SelectBtn is the one button that cannot be
    // pressed. Without this reset, a window reopened after the handbook tab was used could show
    // two tabs as chosen, or none.
    Current_Btn->SetInteractable(false);
    Handbook_Btn->SetInteractable(true);
    Recommond_Btn->SetInteractable(true);
    SelectBtn = Current_Btn;

    SealSystem::Seals handbook = SealSystem::Instance().GetHandBookAllSeal();
    // Shape decides first, and each later key only breaks ties of those before it: a low-level
    // seal of the first shape still stands ahead of a high-level one of the second.
    handbook.SortBy([](const Ref<SealInfo>& seal) {
        return std::tuple(seal->shapeType, seal->attributeType, seal->quality, seal->level);
    });
    pool->RemoveAll();
    for (const Ref<SealInfo>& seal : handbook) pool->Spawn<SealItem1>()->RefreshUI(seal);

    // The tab is optional. With no argument, or with one of another type, the window opens on the
    // worn seals.
    const ObjEnum tab = args.HasIndex(0) && args[0].Is<ObjEnum>() ? args[0].As<ObjEnum>() : ObjEnum::currentObj;
    if (tab == ObjEnum::RecommondObj) {
        ShowRecommond();
    } else if (tab == ObjEnum::handbookObj) {
        ShowHandBook();
    } else {
        ShowCurrentObj();
    }
    if (scroll) scroll->SetVerticalPosition(1);
}

// Keeps two things in step: exactly one tab is not pressable, and only its panel is active. The
// old tab is released before SelectBtn is overwritten, since that field is the sole record of
// which one it was. When the tab is already chosen, the buttons are left alone, but title and
// panels are still set, which Refresh relies on after hiding all the panels.
void EquipedSealDetailPopWin::Select(const Weak<UIBtnBase>& tab, const Weak<Entity>& panel, std::string_view titleKey) {
    if (SelectBtn.Lock() != tab.Lock()) {
        SelectBtn->SetInteractable(true);
        tab->SetInteractable(false);
        SelectBtn = tab;
    }
    title->SetText(Tr(titleKey));
    for (const Ref<Entity>& each : {Current_Obj.Lock(), Handbook_Obj.Lock(), Recommond_Obj.Lock()}) {
        each->SetActive(each == panel.Lock());
    }
}

void EquipedSealDetailPopWin::ShowCurrentObj() {
    Select(Current_Btn, Current_Obj, "Chest17");
    // Read again at each press of the tab, so the slots show what is worn now, not what was worn
    // when the window opened.
    const auto& worn = SealSystem::Instance().EquipSeals;
    for (const auto& [shape, slot] : items) {
        if (slot) slot->Refresh(worn.GetOr(shape), false, false, false);
    }
}

void EquipedSealDetailPopWin::ShowHandBook() { Select(Handbook_Btn, Handbook_Obj, "Chest51"); }

void EquipedSealDetailPopWin::ShowRecommond() {
    Select(Recommond_Btn, Recommond_Obj, "Chest52");
    const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().currentRole;
    // Without a current role the ID is 0, and the lookup below decides whether there is a set for
    // it.
    const int id = role ? role->roleData->sealRecommendation : 0;
    const Ref<SealRecommendationData> set =
        Table<SealRecommendationData>().Where([id](const SealRecommendationData& row) { return row.ID == id; });
    // Select has already run, so the tab opens even without a set; the items are then left as they
    // were.
    if (!set) return;
    const SealSystem& seals = SealSystem::Instance();
    for (const auto& [shape, item] : Recommonditems) {
        // The table keeps the four seals in separate columns. Shapes other than the first three
        // all take seal4, so a fifth shape would need a branch of its own here.
        const int seal = shape == ShapeType::First    ? set->seal1
                         : shape == ShapeType::Second ? set->seal2
                         : shape == ShapeType::Third  ? set->seal3
                                                      : set->seal4;
        if (const Ref<SealInfo> info = seals.GetSealInfo(seal); info && item) item->RefreshUI(info);
    }
}

// An owned seal

void SealDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(bg_img, quality, EquipOrUnequipText, nextlevel_des, price, LevelupBtn, EquipOrUnequipBtn, CancelBtn, Equip,
           UpEquip, item, nextlevel_obj, hechengText);
}

void SealDetailPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    LevelupBtn->AddListener({this, &SealDetailPopWin::Levelup});
    EquipOrUnequipBtn->AddListener({this, &SealDetailPopWin::EquipOrUnequip});
    CancelBtn->AddListener({this, [this] { CloseSelf(); }});
}

void SealDetailPopWin::Refresh(const Args& args) {
    // The label of the level-up button sits higher, and smaller, over a price.
    constexpr float kPricedLabelY = 29.3f, kPricedFont = 35, kPlainFont = 60;
    UIViewBase::Refresh({});
    if (args.IsEmpty()) return;
    info = args[0].As<Ref<SealInfo>>();
    // A seal of which the player owns none can be neither worn nor levelled here, so the window
    // closes itself. This also covers a Refresh that follows a level-up.
    if (info->ownedNum == 0) {
        CloseSelf();
        return;
    }
    ShowEquipButton(*info, EquipOrUnequipBtn, EquipOrUnequipText, Equip, UpEquip);
    LevelupBtn->entity->SetActive(info->CanUpLevel());
    item->Refresh(info, false, false, false);

    const Ref<SealInfo> next = info->GetNextLevel();
    SetActive(nextlevel_obj, next != nullptr);
    if (next) nextlevel_des->SetText(next->DescriptionText());
    // Must follow the general rule above, because it overrides it: for a red seal whose next level
    // the player has already obtained, the preview is hidden although a next level exists.
    if (info->quality == SealQuality::red && SealSystem::CheckGetedSeal(info->Data->nextLevel))
        SetActive(nextlevel_obj, false);

    // The price and the button's label share the same room. With a cost of 200, the price shows
    // and the label sits at height 29.3 in size 35; with a cost of 0, the price is hidden and the
    // label returns to height 0 in size 60. Both cases are set, because the window is refreshed
    // again after each level-up.
    const int cost = info->Data->cast;
    price->entity->SetActive(cost != 0);
    price->SetText(ToText(cost));
    if (hechengText) {
        const Ref<Widget> label = hechengText->entity.As<Widget>();
        // Only the height changes; x and z are read back and kept as the layout has them.
        const Vec3 at = label->LocalPosition();
        label->SetLocalPosition({at.x, cost != 0 ? kPricedLabelY : 0, at.z});
        hechengText->SetFontSize(cost != 0 ? kPricedFont : kPlainFont);
    }
    const Color ground = Util::GetBGColor(info->quality);
    bg_img->color = ground;
    quality->color = ground;
    if (info->quality != SealQuality::dazzle) quality->SetText(Tr(Util::GetQualityName(info->quality)));
}

// The result may be another seal than the one levelled, so the window is refreshed with it and
// `info` is replaced there. A result of red quality closes the window instead.
void SealDetailPopWin::Levelup() {
    info->LevelUp({this, [this](Ref<SealInfo> result) {
                       if (result->quality == SealQuality::red) {
                           CloseSelf();
                       } else {
                           Refresh({result});
                       }
                   }});
}

void SealDetailPopWin::EquipOrUnequip() {
    ToggleWorn(*info);
    CloseSelf();
}

// A dazzle seal

void SealDetailDazzlePopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(quality, EquipOrUnequipText, nextlevel_des, ownCostNum, LevelupBtn, EquipOrUnequipBtn, confirmBtn, CancelBtn,
           LevelupBtnObj, EquipOrUnequipBtnObj, confirmBtnObj, nextlevel_obj, costObj, levelUpEffect, Equip, UpEquip,
           item, costItem);
}

void SealDetailDazzlePopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    LevelupBtn->AddListener({this, &SealDetailDazzlePopWin::Levelup});
    EquipOrUnequipBtn->AddListener({this, &SealDetailDazzlePopWin::EquipOrUnequip});
    confirmBtn->AddListener({this, [this] { CloseSelf(); }});
    CancelBtn->AddListener({this, [this] { CloseSelf(); }});
    levelUpEffect->SetActive(false);
}

void SealDetailDazzlePopWin::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    if (args.IsEmpty()) return;
    info = args[0].As<Ref<SealInfo>>();
    // Read-only needs exactly two arguments with the second one true. Levelup refreshes with the
    // result alone, so the window stays in its full form after a level-up.
    const bool readOnly = args.Count() == 2 && args[1].Or(false);
    quality->SetText(Tr("Quality8"));
    if (readOnly) {
        item->Refresh(info, false, true, true);
        for (const Ref<Entity>& part :
             {nextlevel_obj.Lock(), LevelupBtnObj.Lock(), EquipOrUnequipBtnObj.Lock(), costObj.Lock()}) {
            part->SetActive(false);
        }
        confirmBtnObj->SetActive(true);
        return;
    }
    item->Refresh(info, false, false, false);
    // The read-only form hides four parts and shows the confirm button, so the full form has to
    // set all five again. Leaving one out would carry the state of an earlier read-only opening
    // into this one.
    EquipOrUnequipBtnObj->SetActive(true);
    confirmBtnObj->SetActive(false);
    ShowEquipButton(*info, EquipOrUnequipBtn, EquipOrUnequipText, Equip, UpEquip);
    LevelupBtnObj->SetActive(info->CanUpLevel());
    const Ref<SealInfo> next = info->GetNextLevel();
    nextlevel_obj->SetActive(next != nullptr);
    costObj->SetActive(next != nullptr);
    // At the top level there is nothing to preview or pay; both parts were hidden just above, so
    // their contents need no filling.
    if (!next) return;
    nextlevel_des->SetText(next->DescriptionText());
    // The material is itself a seal, looked up by ID. With 2 owned and 5 needed the line reads
    // "2/5".
    const Ref<SealInfo> material = SealSystem::Instance().GetSealInfo(info->Data->upgradeConsumption);
    if (material) {
        costItem->Refresh(material, false, true, true);
        ownCostNum->SetText(Format("{0}/{1}", material->ownedNum, info->Data->levelUpNumber));
    }
}

void SealDetailDazzlePopWin::Levelup() {
    info->LevelUp({this, [this](Ref<SealInfo> result) {
                       // Activating an effect that is already active changes nothing, so it is
                       // switched off first to play again on a second level-up in the same window.
                       levelUpEffect->SetActive(false);
                       levelUpEffect->SetActive(true);
                       AudioController::Instance().PlayOneShot(AudioName::Diamond_Spend);
                       Refresh({result});
                   }});
}

void SealDetailDazzlePopWin::EquipOrUnequip() {
    ToggleWorn(*info);
    CloseSelf();
}

void SealDetailDazzlePopWin::OnPhysicalBack() {
    levelUpEffect->SetActive(false);
    CloseSelf();
}

// Covers closing by any button, so that the level-up effect neither plays on over the closing
// window nor shows at its next opening.
void SealDetailDazzlePopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    levelUpEffect->SetActive(false);
}

// Any seal, to read

void HandBookDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(bg_img, quality, CancelBtn, ComfirmBtn, item);
}

void HandBookDetailPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelBtn->AddListener({this, [this] { CloseSelf(); }});
    ComfirmBtn->AddListener({this, [this] { CloseSelf(); }});
}

void HandBookDetailPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    if (args.IsEmpty()) return;
    info = args[0].As<Ref<SealInfo>>();
    item->RefreshUI(info);
    const Color ground = Util::GetBGColor(info->quality);
    bg_img->color = ground;
    quality->color = ground;
    // Uses QualityName and not the quality table directly, so a dazzle seal would be named
    // correctly here too.
    quality->SetText(QualityName(*info));
}

// A chest on offer

void SealSilkbagItem::Describe(Fields& fields) {
    FIELDS(type, name_Bag, ContainNum, MinimumGuarantee, price, Video_text, whiteProbability, greenProbability,
           blueProbability, purpleProbability, orangeProbability, redProbability, SilkBag_img, IconType, Buy_btn,
           Video_btn, Probability_btn, Buy_go, Video_go, Probability_go, Icons_go, CantBuy, SealPoint, disPlayAds);
}

void SealSilkbagItem::OnCreate() {
    Video_btn->AddListener({this, &SealSilkbagItem::BuyForAds});
    Buy_btn->AddListener({this, &SealSilkbagItem::Buy});
    Probability_btn->AddListener({this, &SealSilkbagItem::Switch});
}

// Both the ad listener and the waiting routine end in RefreshButton. Dropping them here keeps a
// closed window from being redrawn, and from starting yet another wait.
void SealSilkbagItem::OnCloseComplete() {
    UIAdsController::Instance().OnCloseAds -= {this, &SealSilkbagItem::RefreshButton};
    retryAds.Stop();
}

// The chest's row is found by the `type` of this item. Without a matching row, `data` stays empty,
// and Refresh and RefreshButton leave the item as it is.
void SealSilkbagItem::Init() {
    data = Table<ChestData>().Where([this](const ChestData& row) { return row.type == static_cast<int>(type); });
}

void SealSilkbagItem::Refresh() {
    Init();
    if (!data) return;
    Util::LoadSprite(SilkBag_img, "UI/ChestIcon/" + data->icon);
    RefreshButton();
    ContainNum->SetText(Tr("Chest23", data->num));
    // A floor equal to the zero value of SealQuality means that the chest guarantees nothing. The
    // label's parent is switched, so whatever surrounds the text goes with it.
    const bool guaranteed = data->floors != SealQuality{};
    MinimumGuarantee->entity->Parent()->SetActive(guaranteed);
    if (guaranteed) MinimumGuarantee->SetText(Tr("Chest25", 1, Tr(Util::GetQualityName(data->floors))));
    Probability_go->SetActive(false);
    Icons_go->SetActive(true);
    // True means that the icons are showing and the probabilities are hidden. It has to match the
    // two SetActive calls above, or the first press of Switch would change nothing.
    switchProbability = true;
    name_Bag->SetText(Tr(data->name));
    ShowProbabilities();
    if (type == SilkBagType::CottonThread) SetActive(SealPoint, SealSystem::CheckSealPoint());
    // Other listeners follow as well: SealUI::CheckPoint is registered for this event, so its mark
    // is updated after a chest has been opened.
    Events::Event_SealPoint.Dispatch();
}

void SealSilkbagItem::ShowProbabilities() {
    // The shares are fractions joined by underscores, in the order of `lines`: "0.5_0.125" gives
    // white 50% and green 12.5%, and the qualities without an entry 0%. Whether a line shows at
    // all depends on the quality's weight column, not on its share.
    const List<std::string> shares = Split(data->describe, '_');
    const std::pair<Weak<Label>, float> lines[] = {{whiteProbability, data->white},   {greenProbability, data->green},
                                                   {blueProbability, data->blue},     {purpleProbability, data->purple},
                                                   {orangeProbability, data->orange}, {redProbability, data->red}};
    for (int index = 0; index < 6; ++index) {
        const auto& [label, weight] = lines[index];
        if (!label) continue;
        const float share = shares.HasIndex(index) ? Util::ToFloat(shares[index]) : 0;
        // Seven significant digits drop trailing zeros and the rounding noise of float: 0.07 times
        // 100 prints as 7%, not as 7.000000%.
        label->SetText(fmt::format("{:.7g}%", share * 100));
        label->entity->Parent()->SetActive(weight > 0);
    }
}

void SealSilkbagItem::RefreshButton() {
    if (!data) return;
    Util::LoadSprite(IconType, type == SilkBagType::SilverThread ? "UI/Gift/JingJiBi_ICON" : "UI/Gift/Icon_diamond");
    // Only the CottonThread chest is opened by video. The others show their price and need none of
    // the checks below.
    if (type != SilkBagType::CottonThread) {
        Buy_go->SetActive(true);
        Video_go->SetActive(false);
        price->SetText(ToText(data->cost));
        return;
    }
    SetActive(SealPoint, SealSystem::CheckSealPoint());
    Video_go->SetActive(true);
    Buy_go->SetActive(false);
    Player& player = *Player::player;
    player.CheckGetSealNum();
    int remaining = 0;
    const bool allowed = player.CanGetSealformVideo(remaining);
    CantBuy->SetActive(!allowed);
    if (!allowed) {
        Video_btn->SetInteractable(false);
        return;
    }
    Video_btn->SetInteractable(true);
    // `remaining` comes from CanGetSealformVideo. With 2 openings used and 3 left, the text ends
    // in "(3/5)": what is left, out of used and left together.
    Video_text->SetText(Tr("mall23") + Format("({0}/{1})", remaining, player.data->SealGetNum + remaining));
    const Ref<Image> face = Video_btn->entity->Get<Image>();
    if (UIAdsController::Instance().CanPlay(RewardAdsType::SealChest)) {
        if (face) face->color = Color::kWhite;
        Video_btn->SetInteractable(true);
    } else {
        if (face) face->color = disPlayAds;
        Video_btn->SetInteractable(false);
        // The earlier wait is dropped before a new one starts, so repeated refreshes leave one
        // wait pending instead of several.
        retryAds.Stop();
        retryAds = StartRoutine(RetryAds());
    }
}

// Waits once and does not loop: RefreshButton starts the next wait itself while no video is ready.
// The chain ends when a video can play, when the player may open no more, or when OnCloseComplete
// stops it.
Routine SealSilkbagItem::RetryAds() {
    co_await Seconds(kAdsRetrySeconds);
    RefreshButton();
}

void SealSilkbagItem::Switch() {
    switchProbability = !switchProbability;
    Probability_go->SetActive(!switchProbability);
    Icons_go->SetActive(switchProbability);
}

void SealSilkbagItem::BuyForAds() {
    UIAdsController& ads = UIAdsController::Instance();
    // Asked again at the press, since a video that was ready when the button was drawn may be gone
    // by now.
    if (!ads.CanPlay(RewardAdsType::SealChest)) {
        BlackFlyTipSpawner::Say("New003");
        return;
    }
    // Removing before adding keeps a single registration, however often the button is pressed;
    // otherwise each press would add another RefreshButton per closed ad.
    ads.OnCloseAds -= {this, &SealSilkbagItem::RefreshButton};
    ads.OnCloseAds += {this, &SealSilkbagItem::RefreshButton};
    ads.ShowAds(RewardAdsType::SealChest, "pvprune",
                {this, [this] {
                     // The chest and the day's count are one event.
                     const DataMgr::SaveScope opening;
                     GetSeals();
                     Player::player->SetSealGetNum(Player::player->data->SealGetNum + 1);
                 }});
    RefreshButton();
}

void SealSilkbagItem::Buy() {
    const PurchaseType currency = type == SilkBagType::SilverThread ? PurchaseType::PVPGold : PurchaseType::Diamond;
    const Ref<Currency> wallet = Player::player->CurrencyOf(currency);
    if (!wallet->JudgeEnough(data->cost)) {
        // The window is told how much is missing: a price of 300 with 120 owned asks for 180. No
        // purchase is started on this path.
        UIController::Instance().PopupWin(
            CurrencyRecommendationPopUIArgs{currency, static_cast<int64_t>(data->cost) - wallet->OwnCount()});
        return;
    }
    // Nothing is paid yet. PayAndOpen runs from the confirmation window and spends then, so the
    // check above only decides which window opens.
    UIController::Instance().PopupWin(
        BuyWindowUIArgs{currency, Tr(data->name), data->cost, {this, [this, currency] { PayAndOpen(currency); }}});
}

bool SealSilkbagItem::PayAndOpen(PurchaseType currency) {
    // The price and the seals are one event.
    const DataMgr::SaveScope opening;
    // Spending comes first, and its failure ends the purchase before any seal is drawn. The
    // balance may have changed since Buy checked it, so this result is the one that counts.
    if (!Player::player->CurrencyOf(currency)->Spend(data->cost)) return false;
    GetSeals();
    return true;
}

// Reached from both the video and the purchase, each of which opens a SaveScope before the call.
// It does not check payment itself, so a new caller has to settle that first.
void SealSilkbagItem::GetSeals() {
    Refresh();
    static const std::pair<SilkBagType, const char*> kWays[] = {{SilkBagType::CottonThread, "basic"},
                                                                {SilkBagType::SilverThread, "advanced"},
                                                                {SilkBagType::GoldThread, "forbidden"}};
    for (const auto& [kind, way] : kWays) {
        if (kind == type) {
            SDKMgr::Instance().MyAnalytics->OnEvent("rune_buy", Json::Parse(Util::GetPairJson({{"buyway", way}})),
                                                    AnalyticsType::Tessmar);
        }
    }
    const SealSystem::Seals seals = SealSystem::Instance().GetChestSeals(data, true);
    UIController::Instance().PopupWin(ShowGetSealsPopWinArgs{seals, data});
}

// The chests

void SealSilkBagPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(left, mid, right, CancelBtn);
}

void SealSilkBagPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelBtn->AddListener({this, [this] { CloseSelf(); }});
}

// The three offers differ by the `type` that each item carries, so the window hands them nothing.
void SealSilkBagPopWin::Refresh(const Args&) {
    for (const Weak<SealSilkbagItem>& offer : {left, mid, right}) offer->Refresh();
}

// The chest's opening

void ChestTimeLine::Describe(Fields& fields) {
    OPTIONAL_FIELDS(jinbi1, jinbi2, jinbi3, xiangzi, jinbi_guangxiao, jinbi_materials, lizi, guangxiao, lizi_materials,
                    guangxiao_materials);
}

void ChestTimeLine::OnCreate() { jinbi = {jinbi1, jinbi2, jinbi3}; }

void ChestTimeLine::SetData(List<Ref<SealInfo>> infos, int index) {
    for (int chest = 0; chest < xiangzi.Count(); ++chest) SetActive(xiangzi[chest], chest == index);
    // The opening moves the chest that is shown.
    const Ref<AnimatorObject> opening = entity->Get<AnimatorObject>();
    // Binds the animation's "Chest" track to the chest just made visible. An index without a chest
    // hides them all and leaves the track as it was.
    if (opening && xiangzi.HasIndex(index) && xiangzi[index]) opening->SetTrackDynamic("Chest", xiangzi[index].Lock());
    // Seals that compare higher come first, and equal ones keep their order. The sort must precede
    // the loop, which pairs coin 0 with infos[0] and has no coins for seals beyond the third.
    std::ranges::stable_sort(infos,
                             [](const Ref<SealInfo>& a, const Ref<SealInfo>& b) { return a->CompareTypeTo(*b) > 0; });
    int best = 0;
    for (int coin = 0; coin < jinbi.Count(); ++coin) {
        const bool shown = coin < infos.Count();
        SetActive(jinbi[coin], shown);
        const Weak<Image> glow = jinbi_guangxiao.HasIndex(coin) ? jinbi_guangxiao[coin] : Weak<Image>();
        if (glow) glow->entity->SetActive(shown);
        // Coins without a seal are already hidden and must not reach the lookup below: with one
        // seal, coins 1 and 2 stop here, as infos[1] does not exist.
        if (!shown) continue;
        // Qualities count from 1 and the colour lists from 0, so quality 4 takes
        // jinbi_materials[3]. The highest index among the coins shown colours the shared effects;
        // with no seals it stays 0, the first colour.
        const int quality = static_cast<int>(infos[coin]->quality) - 1;
        best = std::max(best, quality);
        if (glow && jinbi_materials.HasIndex(quality)) glow->color = jinbi_materials[quality];
    }
    if (lizi && lizi_materials.HasIndex(best)) lizi->color = lizi_materials[best];
    if (guangxiao && guangxiao_materials.HasIndex(best)) guangxiao->color = guangxiao_materials[best];
}

}  // namespace game
