/*
 * Runs the weapon store's two pages: a landing page with a button for each weapon family, and a
 * page that shows one family on a snapping strip with property bars. The pages and their cards
 * share one selection, `Arsenal().currShowWeapon`. Taps and finished drags change it through
 * SelectWeapon, and listeners of `onSelectWeapon` then redraw bars, names, buy buttons and cards.
 * Refresh attaches the listeners after first detaching them, and the two closing steps detach them
 * again. Download events block the equip button meanwhile, and a finished download of the chosen
 * weapon releases it.
 */
#include "game/progression/ui/WeaponStore.h"

#include "engine/render/Camera.h"
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/WeaponTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PropertyRows.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/resources/ResMgr.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/DownloadUI.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/widgets/SmallWidgets.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(WeaponTypeItem);
REGISTER_CLASS(WeaponTypeUI);
REGISTER_CLASS(WeaponItem_BuyWeapon);
REGISTER_CLASS(WeaponItem);
REGISTER_CLASS(WeaponListWithSameType);
REGISTER_CLASS(WeaponPro_Buying);
REGISTER_CLASS(BuyingWeaponsUI);

namespace {

/// The knife button opens once this mission is won.
constexpr int kKnifeMission = 600705;
/// Where the type buttons sit, and the children of the knife button that tell whether it is open.
constexpr char kTypeButtonsPath[] = "Bottom/WeaponTypeButtons";
/// A preview cut-scene is drawn over everything but the window.
constexpr int kTimelineCameraDepth = 98;
constexpr char kSpanChapterBadge[] = "Epic_bow";
constexpr char kLegendBadge[] = "Legend_bow";

// Gives the first of the running holidays, or Null if there is none. The test for an empty list
// comes before First(), which needs an element.
HolidayType FirstHoliday() {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    return holidays.isHoliday && !holidays.runingDay.IsEmpty() ? holidays.runingDay.First() : HolidayType::Null;
}

}  // namespace

// WeaponStorePage

void WeaponStorePage::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(BuyButtonsItem, downloadUI);
}

// Ends a preview: the equipped weapon goes back on show when the player moves on to another
// window. Moving to `exempt` keeps the previewed weapon, and nothing is announced if no weapon is
// equipped or the equipped one is already on show.
void WeaponStorePage::ReturnToEquipped(WinName next, WinName exempt) {
    if (next == exempt) return;
    const Ref<WeaponInfo> equipped = Arsenal().currentWeapon;
    if (!equipped || equipped == Arsenal().currShowWeapon) return;
    Events::Event_OnEquipWeapon.Dispatch(equipped);
    Arsenal().SelectWeapon(equipped);
}

void WeaponStorePage::ListenToDownloads(bool listen) {
    // Detaching first keeps a single registration however often a page is refreshed, and makes the
    // call with `false` a plain removal.
    Events::DownLoadEvent.Unregister({this, &WeaponStorePage::OnDownloadEvent});
    if (listen) Events::DownLoadEvent.Register({this, &WeaponStorePage::OnDownloadEvent});
}

// Brings the page in line with a download that may have begun before it opened. Without one, the
// bar is emptied and hidden and equipping is allowed, which clears the state left by an earlier
// weapon.
void WeaponStorePage::RefreshDownload(const Ref<DownloadBase>& downloader) {
    if (downloader) return OnDownloadEvent(downloader);
    downloadUI->SetDownloader(nullptr);
    SetShown(downloadUI, false);
    BuyButtonsItem->SetEquipButtonEnable(true);
}

void WeaponStorePage::OnDownloadEvent(Ref<DownloadBase> downloader) {
    // Equipping is blocked as long as there is a downloader; an event that carries null allows it
    // again.
    BuyButtonsItem->SetEquipButtonEnable(!downloader);
    downloadUI->SetDownloader(downloader, {this, [this] { OnDownloadComplete(); }});
}

// WeaponTypeItem

void WeaponTypeItem::Describe(Fields& fields) {
    FIELDS(typeName, discountName, discountObj, typeItem, HolidayItem, holidayText, holidayIamge, ChristmasIamge,
           HalloweenIamge, ThanksIamge, itemWeaponType);
}

void WeaponTypeItem::SendInfo(WeaponType type) {
    itemWeaponType = type;
    // Removing the listener first means that a second SendInfo on the same button does not make
    // one tap open the page twice.
    typeItem->RemoveListener({this, &WeaponTypeItem::OnClick});
    typeItem->AddListener({this, &WeaponTypeItem::OnClick});
}

void WeaponTypeItem::OnWeaponTypeClick(WeaponType type) {
    UIController::Instance().OpenWin(BuyingWeaponsUIArgs{.family = type, .fromEquipped = true});
}

void WeaponTypeItem::Refresh() {
    using enum WeaponType;
    switch (itemWeaponType) {
        case CompositeArch: typeName->SetKey("Equip001"); break;
        case Hidden: typeName->SetKey("Equip003"); break;
        case HandArch: typeName->SetKey("Equip002"); break;
        case Special: typeName->SetKey("DevilWar_UI52"); break;
        // The knife button hides itself and leaves here, so the discount and holiday marks below
        // do not concern it.
        case knife: return entity->SetActive(false);
        default: break;
    }
    const Ref<WeaponInfo> offer = Arsenal().GetSpecialDiscountWeaponInfo();
    // There is one special offer in the whole arsenal, so at most the button of its family carries
    // the discount, and that goes once the weapon is owned.
    const bool hasOffer = offer && offer->type == itemWeaponType && !offer->IsOwned();
    ActiveDiscount(hasOffer, hasOffer ? offer->dicount : 0);

    const WeaponSystem::Weapons holidayWeapons = Arsenal().GetHaveHolidayWeapon(itemWeaponType);
    if (holidayWeapons.IsEmpty()) return SetShown(HolidayItem, false);
    using enum HolidayType;
    // The first holiday weapon of the family decides the banner, even if others in the list belong
    // to another holiday.
    const HolidayType holiday = holidayWeapons.First()->holiday;
    if (holiday == Christmas || holiday == Christmas_2021 || holiday == Christmas_2022) {
        holidayText->SetKey("Christmas");
        holidayIamge->SetSprite(ChristmasIamge);
    } else if (HolidaySystem::IsThanksgiving(holiday)) {
        holidayText->SetKey("Thanksgiving38");
        holidayIamge->SetSprite(ThanksIamge);
    } else {
        // Whatever is neither Christmas nor Thanksgiving gets the Halloween banner, so a new
        // holiday needs a branch of its own above.
        holidayText->SetKey("Halloween");
        holidayIamge->SetSprite(HalloweenIamge);
    }
    SetShown(HolidayItem, true);
    // The holiday banner takes precedence over the discount that ActiveDiscount may have shown a
    // few lines earlier; the order of the two steps matters.
    SetShown(discountObj, false);
}

void WeaponTypeItem::ActiveDiscount(bool active, float value) {
    SetShown(discountObj, active);
    // The discount is stored as a fraction and shown as a percentage: 0.25 is written as 25.
    if (active) discountName->SetText(Format(GetPerectStr(), value * 100));
}

// WeaponTypeUI

void WeaponTypeUI::Describe(Fields& fields) {
    WeaponStorePage::Describe(fields);
    FIELDS(typeButtonTemplate, DetailButton, WeaponNameText);
}

void WeaponTypeUI::OnChildStart() {
    DetailButton->AddListener({this, &WeaponTypeUI::GoToDetail});
    SpawnTypeButtons();
}

void WeaponTypeUI::SpawnTypeButtons() {
    weaponTypeButtons = entity->Find(kTypeButtonsPath);
    using enum WeaponType;
    // The buttons are matched to families by their position in the scene: the first child becomes
    // CompositeArch, the fifth knife. GateKnives counts on the same order, so a change here or in
    // the scene must be made in both.
    const WeaponType types[] = {CompositeArch, Hidden, HandArch, Special, knife};
    const List<Ref<Entity>> children = weaponTypeButtons->Children();
    for (int index = 0; index < children.Count() && index < std::ssize(types); ++index) {
        const Ref<WeaponTypeItem> item = children[index]->Get<WeaponTypeItem>();
        // A child without the component is passed over but still uses up its place, so the
        // families of the children after it do not shift.
        if (!item) continue;
        children[index]->SetActive(true);
        item->SendInfo(types[index]);
        weaponTypeItemArray.Add(item);
    }
}

void WeaponTypeUI::Refresh(const Args&) {
    RefreshDownload(UI3DManager::Instance().CurrentDownload());
    Events::Event_VIPChangeOver.Unregister({this, &WeaponTypeUI::RefreshBuyBtn});
    Events::Event_VIPChangeOver.Register({this, &WeaponTypeUI::RefreshBuyBtn});
    ListenToDownloads(true);
    Arsenal().onBuysuccess -= {this, &WeaponTypeUI::OnBuySuccess};
    Arsenal().onBuysuccess += {this, &WeaponTypeUI::OnBuySuccess};
    Arsenal().onSelectWeapon -= {this, &WeaponTypeUI::OnSelectWeapon};
    Arsenal().onSelectWeapon += {this, &WeaponTypeUI::OnSelectWeapon};
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    // The listeners above are attached by now, so a selection made here already reaches this page.
    SelectWeaponToShow();
    GateKnives();
}

// Chooses the weapon on show when the page opens: the special offer if there is one, otherwise the
// strongest weapon owned. If that weapon is already on show, or none is owned, there is no change
// to announce, so the page is redrawn directly.
void WeaponTypeUI::SelectWeaponToShow() {
    if (const Ref<WeaponInfo> offer = Arsenal().GetSpecialDiscountWeaponInfo()) {
        CheckWeapon(offer);
        if (offer == Arsenal().currShowWeapon) {
            RefreshUI();
        } else {
            CheckWeapon(offer);
        }
        return;
    }
    const Ref<WeaponInfo> strongest = Arsenal().GetStrongestWeaponOwned();
    if (strongest && strongest != Arsenal().currShowWeapon) {
        CheckWeapon(strongest);
    } else {
        RefreshUI();
    }
}

void WeaponTypeUI::GateKnives() {
    const List<Ref<Entity>> children = weaponTypeButtons->Children();
    // The knife button is the fifth child; a scene with fewer buttons has nothing to gate.
    if (children.Count() < 5) return;
    const Ref<Entity>& knives = children[4];
    const bool open = Campaign().IsMissionComplete(kKnifeMission);
    if (const auto button = knives->Get<UIBtnBase>()) button->SetInteractable(open);
    // Lock and caption exclude each other: the lock shows until the mission is won, the caption
    // afterwards. Either may be absent from the scene.
    if (const Ref<Entity> lock = knives->Find("lock")) lock->SetActive(!open);
    if (const Ref<Entity> text = knives->Find("Text")) text->SetActive(open);
}

void WeaponTypeUI::RefreshUI() {
    RefreshBuyBtn();
    RefreshWeaponTypeItemArray();
    RefreshWeaponName();
}

void WeaponTypeUI::RefreshWeaponTypeItemArray() {
    for (const auto& item : weaponTypeItemArray) item->Refresh();
}

void WeaponTypeUI::RefreshWeaponName() {
    // A weapon must be on show by now; SelectWeaponToShow runs before the page is first drawn for
    // that reason.
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    WeaponNameText->SetText(
        Format("{0} <color=FFFFFF>{1}</color>", Tr(weapon.name), Tr(WeaponSystem::GetWeaponTypeName(weapon.type))));
}

void WeaponTypeUI::OnBuySuccess(Ref<WeaponInfo> weapon) {
    RefreshUI();
    RewardTipController::AddReward({.type = RewardTipController::RewardType::Weapon, .count = 1, .info = weapon});
    RewardTipController::ShowRewardTip();
}

void WeaponTypeUI::GoToDetail() {
    // The weapon on show is handed over with its family, so the detail page opens on this very
    // weapon rather than on the equipped one.
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = false});
}

void WeaponTypeUI::CheckWeapon(const Ref<WeaponInfo>& weapon) { Arsenal().SelectWeapon(weapon); }

void WeaponTypeUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    ListenToDownloads(false);
}

// Drops the listeners that OnCloseStart left in place, so the page still follows purchases and
// selections while it is closing.
void WeaponTypeUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    Events::Event_VIPChangeOver.Unregister({this, &WeaponTypeUI::RefreshBuyBtn});
    Arsenal().onBuysuccess -= {this, &WeaponTypeUI::OnBuySuccess};
    Arsenal().onSelectWeapon -= {this, &WeaponTypeUI::OnSelectWeapon};
}

// WeaponItem_BuyWeapon

void WeaponItem_BuyWeapon::Describe(Fields& fields) {
    FIELDS(btnbg, picture, OwnedObj, WeaponNameText, LevelText, VIPObj, VIPSelectedObj, ChuanQiObj, ChuanQiSelectedObj,
           ChuanShuoObj, ChuanShuoSelectedObj, HolidayDir, HolidaySelectedObj, SelectButton, DiscountObj, DiscountText,
           SelectedObj, Shadow);
}

void WeaponItem_BuyWeapon::OnCreate() {
    SelectButton->AddListener({this, &WeaponItem_BuyWeapon::OnClickSelectButton});
    SelectButton->onPointDown += {this, [this] { SetShown(Shadow, true); }};
    SelectButton->onPointUp += {this, [this] { SetShown(Shadow, false); }};
    // The hit test asks for half opacity, so nearly clear pixels of the background do not catch a
    // tap.
    btnbg->alphaHitThreshold = 0.5f;
}

void WeaponItem_BuyWeapon::OnClickSelectButton() {
    if (currentInfo) Arsenal().SelectWeapon(currentInfo);
}

// Shows one mark of a pair and hides its twin. Either may be missing, as with a holiday that has a
// child in only one of the two folders.
void WeaponItem_BuyWeapon::ShowMark(const Weak<Entity>& plain, const Weak<Entity>& selected, bool isSelected) {
    if (plain) plain->SetActive(!isSelected);
    if (selected) selected->SetActive(isSelected);
}

void WeaponItem_BuyWeapon::Refresh(int, const Value& data) {
    // The strip gives its cards new data as it goes, so a shadow left over from a press on the
    // earlier weapon is cleared first.
    SetShown(Shadow, false);
    const Ref<WeaponInfo> previous = currentInfo;
    // Data of another kind empties the card: the rest of the refresh is skipped and
    // OnClickSelectButton then ignores taps.
    currentInfo = data.Is<Ref<WeaponInfo>>() ? data.As<Ref<WeaponInfo>>() : nullptr;
    if (!currentInfo) return;
    const WeaponInfo& weapon = *currentInfo;
    // The sprite is loaded only when the card changes its weapon; a redraw for a new selection or
    // a purchase reuses it.
    if (currentInfo != previous) Util::LoadSprite(picture, "UI/Gift/weapon/" + weapon.name);

    // The holiday marks of the weapon shown before are hidden here, because they are looked up by
    // name and are not in the list of fixed marks cleared further down.
    for (const auto& mark : {currentHolidayGameObject, currentSelectHolidayGameObject}) {
        if (mark) mark->SetActive(false);
    }
    currentHolidayGameObject = currentSelectHolidayGameObject = {};
    // A holiday counts only if the folder has a child with its name. Without one, the weapon falls
    // through to its badge or to the plain frame below.
    const bool isHoliday = weapon.holiday != HolidayType::Null && HolidayDir->Find(ToString(weapon.holiday));
    if (isHoliday) {
        currentHolidayGameObject = HolidayDir->Find(ToString(weapon.holiday));
        currentSelectHolidayGameObject = HolidaySelectedObj->Find(ToString(weapon.holiday));
    }

    SetShown(OwnedObj, weapon.owenState == OwnState::Owend);
    WeaponNameText->SetText(Tr(weapon.name));
    SetShown(LevelText, Arsenal().currShowWeapon->type != WeaponType::knife);
    LevelText->SetText(Tr("Equip020", weapon.showchapter));

    // A discount is a fraction strictly between 0 and 1, so both 0 and 1 mean the full price. A
    // value of 0.25 is written as 25, on cards of weapons not yet owned.
    const bool discounted = weapon.dicount > 0 && weapon.dicount < 1;
    SetShown(DiscountObj, discounted && !weapon.IsOwned() && weapon.type != WeaponType::knife);
    if (discounted) DiscountText->SetText(Format(BuyButtons::GetPerectStr(), weapon.dicount * 100));

    const bool selected = weapon.weaponID == Arsenal().currShowWeapon->weaponID;
    // All fixed marks are cleared first, since the branches below switch on one kind and do not
    // touch the others.
    for (const auto& mark :
         {VIPObj, VIPSelectedObj, ChuanQiObj, ChuanQiSelectedObj, ChuanShuoObj, ChuanShuoSelectedObj, SelectedObj}) {
        SetShown(mark, false);
    }
    // The order of the branches is the order of precedence: membership, holiday, legend, several
    // chapters, plain. A member's weapon that also has the legend badge shows the VIP mark alone.
    if (weapon.member == 1) {
        ShowMark(VIPObj, VIPSelectedObj, selected);
    } else if (isHoliday) {
        ShowMark(currentHolidayGameObject, currentSelectHolidayGameObject, selected);
    } else if (weapon.superscript == kLegendBadge) {
        ShowMark(ChuanShuoObj, ChuanShuoSelectedObj, selected);
    } else if (weapon.IsSpanChapterWeapon() || weapon.superscript == kSpanChapterBadge) {
        ShowMark(ChuanQiObj, ChuanQiSelectedObj, selected);
    } else {
        SetShown(SelectedObj, selected);
    }
    WeaponNameText->color = selected ? Color(0, 227 / 255.0f, 156 / 255.0f, 1) : Color(1, 1, 1, 1);
}

// WeaponItem

void WeaponItem::Describe(Fields& fields) { FIELDS(weaponName, partItem, normal, down, vip, owned); }

void WeaponItem::SendInfo(const Ref<WeaponInfo>& wi) {
    weapon = wi;
    weaponName->SetText(wi->name);
    RefreshPartBtnState();
    // As the item can be given another weapon later, the listener is removed before it is added,
    // so a tap selects once.
    partItem->RemoveListener({this, &WeaponItem::OnWeaponPartTypeClick});
    partItem->AddListener({this, &WeaponItem::OnWeaponPartTypeClick});
}

void WeaponItem::ResetPartBtnState() {
    SetShown(normal, true);
    for (const auto& mark : {down, vip, owned}) SetShown(mark, false);
}

void WeaponItem::RefreshPartBtnState() {
    // Starts from the neutral look, then adds marks. The marks are independent: an owned weapon
    // that is on show has both `down` and `owned`.
    ResetPartBtnState();
    SetShown(down, weapon && weapon == Arsenal().currShowWeapon);
    SetShown(owned, weapon && weapon->owenState == OwnState::Owend);
}

void WeaponItem::OnWeaponPartTypeClick() {
    if (weapon) Arsenal().SelectWeapon(weapon);
}

// WeaponListWithSameType

void WeaponListWithSameType::Init(WeaponType wt) {
    Arsenal().onSelectWeapon -= {this, &WeaponListWithSameType::OnSelectWeapon};
    Arsenal().onSelectWeapon += {this, &WeaponListWithSameType::OnSelectWeapon};
    for (const Ref<WeaponInfo>& weapon : Arsenal().weaponList) {
        if (weapon->type != wt) continue;
        const Ref<WeaponItem> copy = Instantiate(item.Lock(), item->entity->Parent());
        items.Add(copy);
        // The copy takes over the template's active state, so it is switched on explicitly in case
        // the template is kept hidden.
        copy->entity->SetActive(true);
        weaponName->SetText(weapon->name);
        copy->SendInfo(weapon);
    }
}

void WeaponListWithSameType::OnSelectWeapon(Ref<WeaponInfo>, Ref<WeaponInfo>) {
    // All copies are redrawn rather than the two concerned, which is enough to take the mark from
    // the old weapon and give it to the new one. A copy that has been destroyed is skipped.
    for (const auto& each : items) {
        if (each) each->RefreshPartBtnState();
    }
}

// WeaponPro_Buying

void WeaponPro_Buying::Describe(Fields& fields) {
    FIELDS(foreTween, foreRect, currentRect, currentTween, lightTweens, lightRect, ValueText, FormatStr,
           CurrentSliderImage, AfterSliderImage, minPercent, RevertShow);
}

void WeaponPro_Buying::OnCreate() {
    CurrentRect = CurrentSliderImage->entity.As<Widget>();
    AfterRect = AfterSliderImage->entity.As<Widget>();
}

// Draws a value as it is now and as it can become. With RevertShow the two swap places on the bar,
// so the smaller figure of a falling value stays in front: 2 falling to 1.5 gives small = 1.5 and
// big = 2. If both are equal, small becomes 0 and one part fills the bar. The text keeps the
// original order in either case.
void WeaponPro_Buying::SetValue(float primalValue, float maxValue, float typeMaxValue, bool isShowTween) {
    float small = primalValue, big = maxValue;
    if (RevertShow) {
        small = maxValue;
        big = primalValue;
        if (Util::UtilEquals(primalValue, maxValue)) {
            small = 0;
            big = maxValue;
        }
    }
    setProgress(CurrentRect, AfterRect, small, big, typeMaxValue, isShowTween);
    ValueText->SetText(Tr(FormatStr, primalValue, maxValue));
}

void WeaponPro_Buying::setProgress(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                                   float maxValue, bool isShowTween) {
    // BuyingBar turns the values into two widths and the place where the second part starts, so
    // `changeX` has to be applied together with `change`.
    const BarParts parts = BuyingBar(minPercent, smallValue, bigValue, maxValue);
    small->SetWidth(parts.current);
    big->SetWidth(parts.change);
    big->SetAnchoredX(parts.changeX);
    // Sets the depth to zero. The other coordinates are read back after the anchored move, so that
    // move is kept.
    big->SetLocalPosition({big->LocalPosition().x, big->LocalPosition().y, 0});
    ShowOrHideJoinTween(isShowTween);
}

void WeaponPro_Buying::ShowOrHideJoinTween(bool isShow) {
    for (const auto& tween : {foreTween, currentTween}) {
        if (!tween) continue;
        if (isShow) {
            tween->Restart();
        } else {
            tween->Pause();
        }
    }
    // Pausing stops a pulse wherever it happens to be, so the scale is put back to 1; otherwise
    // the bar would stay slightly swollen.
    if (!isShow) {
        for (const auto& rect : {foreRect, currentRect}) {
            if (rect) rect->SetLocalScale(Vec3(1));
        }
    }
    ShowOrHideLightTweens(isShow);
}

void WeaponPro_Buying::ShowOrHideLightTweens(bool isShow) {
    for (const auto& tween : lightTweens) {
        if (!tween) continue;
        if (isShow) {
            tween->Restart();
        } else {
            tween->Pause();
        }
    }
    // The light is made fully transparent for the same reason: its paused tween could leave it
    // half lit.
    if (!isShow && lightRect) lightRect->color = Color(1, 1, 1, 0);
}

void WeaponPro_Buying::SetTitleImage(const Ref<Sprite>& sprite) {
    if (const Ref<Entity> image = entity->Find("Image")) image->Get<Image>()->SetSprite(sprite);
}

void WeaponPro_Buying::SetTitleName(std::string_view key) {
    if (const Ref<Entity> name = entity->Find("NameText")) name->Get<LocalizedLabel>()->SetKey(std::string(key));
}

// BuyingWeaponsUI

void BuyingWeaponsUI::Describe(Fields& fields) {
    WeaponStorePage::Describe(fields);
    FIELDS(WeaponPartButtonsContent, DamageProItem, RangeProItem, StabilityProItem, SpeedProItem, MaxArrowProItem,
           ReloadProItem, KnifeTimeProItem, ScrollContent, ScrollMoveGroup, HolidayDir, ScrollRect, WeaponTypeNameText);
    FIELDS(StorageCompositeArch, StorageHidden, ReloadCompositeArch, ReloadHidden, Legend, LegendImage, normalLegend,
           Legend_bowLegned, ClockText, LegendText, linshi, blockAnimation, linshiText, thanksRight,
           thanksGivingIntegral);
}

void BuyingWeaponsUI::OnChildStart() {
    BuyButtonsItem->SetEquipButtonEnable(true);
    ScrollRect->OnEndDragCallBack += {this, &BuyingWeaponsUI::OnEndDragCallBack};
}

void BuyingWeaponsUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    UIController::commpont()->SetParentObjShowOrHide(true);
    ListenToDownloads(true);
    // Removed before they are added, since the page can be refreshed while open and would
    // otherwise handle one purchase or selection several times.
    Arsenal().onBuysuccess -= {this, &BuyingWeaponsUI::OnBuySuccess};
    Arsenal().onSelectWeapon -= {this, &BuyingWeaponsUI::OnSelectWeapon};
    Arsenal().onEquipWeapon -= {this, &BuyingWeaponsUI::onEquipWeapon};
    Arsenal().onBuysuccess += {this, &BuyingWeaponsUI::OnBuySuccess};
    Arsenal().onSelectWeapon += {this, &BuyingWeaponsUI::OnSelectWeapon};
    Arsenal().onEquipWeapon += {this, &BuyingWeaponsUI::onEquipWeapon};
    const bool inMenus = BattleController::Instance().GameStation == GameStation::UI;
    TopMenu::Instance().Open(true, TopMenuRetureState::Return,
                             inMenus ? TopMenuInfoButtonState::All : TopMenuInfoButtonState::None);

    // Cleared on each refresh, because the loop below only sets them; a plain reopening must not
    // inherit the limits of the last one.
    showOneWeapon = limitPurchaseType = false;
    std::optional<WeaponType> type;
    Ref<WeaponInfo> weapon;
    bool needSelectEquip = true;
    // Arguments are told apart by type, not position, and a later one of the same type wins. The
    // number 1 limits the strip to the given weapon, a bool says whether to start from the
    // equipped weapon, and a PurchaseType records a limit on the currency.
    for (const auto& arg : args) {
        if (arg.Is<WeaponType>()) type = arg.As<WeaponType>();
        if (arg.Is<Ref<WeaponInfo>>()) weapon = arg.As<Ref<WeaponInfo>>();
        if (arg.Is<bool>()) needSelectEquip = arg.As<bool>();
        if (arg.Is<int>() && arg.As<int>() == 1) showOneWeapon = true;
        if (arg.Is<PurchaseType>()) {
            limitPurchaseType = true;
            purchaseType = arg.As<PurchaseType>();
        }
    }
    isSelectLastIndex = false;
    // Special weapons have a strip of their own, so this overrides the family passed along with
    // the weapon, which would put it on the wrong strip.
    if (weapon && weapon->isSpecialWeapon) type = WeaponType::Special;
    // Without a family the page returns to the last one and, through `isSelectLastIndex`, to the
    // last place on its strip. On the very first opening there is no last family, so CompositeArch
    // is shown from the usual choice of weapon.
    if (!type || *type == WeaponType::None) {
        isSelectLastIndex = lastSelectWeaponType != WeaponType::None;
        type = isSelectLastIndex ? lastSelectWeaponType : WeaponType::CompositeArch;
    }

    const bool isKnife = *type == WeaponType::knife;
    SetShown(linshi, isKnife);
    SetShown(blockAnimation, !isKnife);
    // Knives have a model of their own, so the download to follow is taken from whichever model
    // stands on show.
    const Ref<UI3DBase> model = isKnife ? UI3DManager::Instance().currKnifeUi3D : UI3DManager::Instance().currUi3D;
    RefreshDownload(model ? model->downloader : nullptr);

    lastSelectWeaponType = *type;
    // The strip's list must be filled before InitSelectWeapon, which looks up positions in it.
    ShowSelectedWeaponType(*type, showOneWeapon ? weapon : nullptr);
    RefreshWeaponInfo(false);
    RefreshWeaponName();
    RefreshBuyBtnInfo();
    InitSelectWeapon(weapon, *type, needSelectEquip);
    Events::Event_VIPChangeOver.Unregister({this, &BuyingWeaponsUI::RefreshBuyBtnInfo});
    Events::Event_VIPChangeOver.Register({this, &BuyingWeaponsUI::RefreshBuyBtnInfo});
    if (!isKnife && UI3DManager::Instance().isInPVPPanel)
        UI3DManager::Instance().TryOnEquipment(EquipmentSystem::Instance().currentRole->roleID);
    if (showOneWeapon) SetShown(TopMenu::Instance().PlayerInfoBtn, false);
}

// Chooses the strip's content, the narrowest demand first: a single weapon, then the special ones,
// then the family. In PVP the family comes without its special weapons.
void BuyingWeaponsUI::ShowSelectedWeaponType(WeaponType wt, const Ref<WeaponInfo>& weaponInfo) {
    if (weaponInfo) {
        currentShownData = {weaponInfo};
    } else if (wt == WeaponType::Special) {
        currentShownData = Arsenal().specialWeaponList;
    } else if (UI3DManager::ispvp) {
        currentShownData = Arsenal().GetWeaponListByTypeWithoutisSpecialWeapon(wt);
    } else {
        currentShownData = Arsenal().GetWeaponListByType(wt);
    }
}

// Settles which weapon the page opens on. The last place on the strip comes first, then a weapon
// passed in, then the equipped one if it belongs to this strip, and finally the best weapon of the
// current chapter.
void BuyingWeaponsUI::InitSelectWeapon(const Ref<WeaponInfo>& info, WeaponType type, bool needSelectEquip) {
    if (isSelectLastIndex) {
        // If the list has become shorter than the remembered place, nothing is selected and the
        // page keeps the weapon already on show.
        if (currentShownData.HasIndex(lastSelectWeaponInfoIndex))
            SelectWeaponOnOpen(currentShownData[lastSelectWeaponInfoIndex]);
        return;
    }
    if (info) return SelectWeaponOnOpen(info);
    if (needSelectEquip) {
        const Ref<WeaponInfo> equipped = Arsenal().currentWeapon;
        // The knife is equipped in a slot of its own. The method leaves here even if that slot is
        // empty, in which case SelectWeaponOnOpen does nothing.
        if (type == WeaponType::knife) return SelectWeaponOnOpen(Arsenal().currentEquipKnife);
        if (type == WeaponType::Special && equipped && equipped->isSpecialWeapon) return SelectWeaponOnOpen(equipped);
        if (equipped && equipped->type == type) return SelectWeaponOnOpen(equipped);
    }
    // The strongest weapon of the current chapter, owned if any is; the first of equals wins.
    const int chapter = CurrentChapter()->index;
    bool anyOwned = false;
    const auto best = [&](bool mustBeOwned) {
        int kept = -1;
        float most = -1;
        for (int index = 0; index < currentShownData.Count(); ++index) {
            const WeaponInfo& weapon = *currentShownData[index];
            // Counted before the chapter is checked, so an owned weapon from another chapter is
            // enough to make this true.
            anyOwned |= weapon.IsOwned();
            if (weapon.unlock_chapter != chapter || (mustBeOwned && !weapon.IsOwned())) continue;
            if (weapon.GetDamage() > most) {
                most = weapon.GetDamage();
                kept = index;
            }
        }
        return kept;
    };
    // Say the chapter is 3, the player owns one weapon from chapter 2, and chapter 3 offers two
    // unowned ones with 150 and 180 damage. The first search gives -1, the second finds the one
    // with 180, and it stays because something is owned. With nothing owned at all, the strip
    // starts at its first weapon instead.
    int index = best(true);
    if (index < 0) index = best(false);
    if (!anyOwned) index = 0;
    if (index < 0) index = 0;
    if (currentShownData.HasIndex(index)) SelectWeaponOnOpen(currentShownData[index]);
}

// Puts the strip straight onto the weapon, without the glide that a later selection makes. Null is
// ignored.
void BuyingWeaponsUI::SelectWeaponOnOpen(const Ref<WeaponInfo>& info) {
    if (!info) return;
    const int index = currentShownData.IndexOf(info);
    if (info != Arsenal().currShowWeapon) Arsenal().SelectWeapon(info);
    lastSelectWeaponInfoIndex = index;
    // The cards must exist before the strip can be placed, and the visible ones are worked out
    // from where it ends up, hence this order.
    ScrollContent->ShowData(Args(currentShownData.begin(), currentShownData.end()));
    // A weapon that is not on the strip has index -1; the strip then stands at its first card.
    ScrollMoveGroup->SetTo(std::max(index, 0));
    ScrollContent->UpdateCurrentShow();
    // Selecting the weapon already on show announces nothing, so the page shows it here.
    curSelectWeapon = info;
    RefreshWeaponInfo(false);
    RefreshWeaponName();
    RefreshBuyBtnInfo();
}

void BuyingWeaponsUI::OnSelectWeapon(Ref<WeaponInfo> old, Ref<WeaponInfo> next) {
    // Unlike on opening, the bars are animated here, as the player has just switched weapons.
    RefreshWeaponInfo(true);
    RefreshBuyBtnInfo();
    RefreshWeaponName();
    RefreshSelected(old, next);
    // No cut-scene is played while the weapon's files are still to be downloaded or while the
    // model is the PVP character; one already running is stopped.
    if (DownloadMgr::WeaponNeedDownload(next) || UI3DManager::Instance().CheckModelIsPVPplayer()) {
        StopTimeLine();
    } else {
        ShowTimeLine(next);
    }
}

void BuyingWeaponsUI::RefreshSelected(const Ref<WeaponInfo>& old, const Ref<WeaponInfo>& next) {
    if (!next || next == old) return;
    curSelectWeapon = next;
    // A download for another weapon must not keep this one from being equipped. Asset names are in
    // lower case, so the weapon's name is lowered before comparing.
    if (curDownloader && curDownloader->assetName != ToLower(next->name)) BuyButtonsItem->SetEquipButtonEnable(true);
    const int index = currentShownData.IndexOf(next);
    // A weapon outside this strip still changes which card is marked, so the cards are redrawn,
    // but the remembered place stays.
    if (index < 0) return ScrollContent->RefAllInfo();
    ScrollMoveTo(index);
    lastSelectWeaponInfoIndex = index;
}

void BuyingWeaponsUI::ScrollMoveTo(int index) {
    // The earlier glide is ended first, since two running at once would pull the strip to
    // different places. During the new one the visible cards are updated at each step, so cards
    // coming into view are filled.
    stripMove.Kill();
    stripMove = ScrollMoveGroup->MoveTo(index).OnUpdate({this, [this] { ScrollContent->UpdateCurrentShow(); }});
    ScrollContent->RefAllInfo();
}

void BuyingWeaponsUI::OnEndDragCallBack() {
    // Needed before the clamp, whose upper bound would be -1 on an empty strip, below its lower
    // bound.
    if (currentShownData.IsEmpty()) return;
    // A drag can end beyond either edge: with five weapons, 5 becomes 4 and -1 becomes 0.
    const int index = std::clamp(ScrollMoveGroup->GetCurrentIndex(), 0, currentShownData.Count() - 1);
    const Ref<WeaponInfo> weapon = currentShownData[index];
    // Let go nearest the weapon already on show, the strip just slides back. Selecting it again
    // would announce nothing, and the strip would stay between two cards.
    if (weapon == Arsenal().currShowWeapon) {
        stripMove.Kill();
        stripMove = ScrollMoveGroup->MoveToCurrent();
        return;
    }
    AudioController::Instance().PlayOneShot(AudioName::UI_Button);
    // The glide to the card is not started here; it follows from OnSelectWeapon through
    // RefreshSelected.
    Arsenal().SelectWeapon(weapon);
}

void BuyingWeaponsUI::RefreshWeaponName() {
    if (const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon) WeaponTypeNameText->SetText(Tr(weapon->name));
}

void BuyingWeaponsUI::RefreshWeaponInfo(bool isShowTween) {
    SetShown(thanksRight, false);
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    if (!weapon) return;
    // A knife has one bar, its reaction time, and no badge, so the method ends before the bow's
    // rows. The table row takes precedence over the value on the weapon itself.
    if (weapon->type == WeaponType::knife) {
        const float reaction = weapon->weaponData ? weapon->weaponData->reactionTime : weapon->reactionTime;
        KnifeTimeProItem->SetValue(reaction, reaction, WeaponSystem::GetKnifeTimeMax(), isShowTween);
        SetShown(Legend, false);
        linshiText->SetText(Tr(weapon->name));
        return;
    }

    const std::string& badge = weapon->superscript;
    const bool hasBadge = !badge.empty() && badge != "0";
    // Picture and words are chosen separately, and the holiday wins only for the picture. A
    // holiday weapon with the badge "Epic_bow" shows the holiday's picture with the badge's own
    // text. A badge that matches no branch leaves the picture unchanged.
    if (weapon->holiday != HolidayType::Null && HolidayDir.Contains(weapon->holiday)) {
        LegendImage->SetSprite(HolidayDir[weapon->holiday]);
    } else if (badge == kLegendBadge) {
        LegendImage->SetSprite(Legend_bowLegned);
    } else if (badge == kSpanChapterBadge || !hasBadge) {
        LegendImage->SetSprite(normalLegend);
    }
    if (hasBadge) {
        LegendText->SetText(Tr(badge));
    } else if (weapon->holiday != HolidayType::Null) {
        // A badge without a word of its own names the holiday, or the chapters that the weapon spans.
        LegendText->SetText(BuyButtons::HolidayName(weapon->holiday));
    } else {
        LegendText->SetText(Tr("Equip020", weapon->showchapter));
    }
    if (weapon->IsSpanChapterWeapon()) {
        // Remembered before the badge is shown, so its opening animation runs when it appears and
        // not again when moving between two such weapons.
        const bool wasHidden = !Legend->IsActiveSelf();
        SetShown(Legend, true);
        if (wasHidden)
            if (const auto opening = Legend->Get<TweenComponent>()) opening->Restart();
    } else {
        SetShown(Legend, hasBadge);
    }

    const Ref<Attribute> maxima = WeaponSystem::GetAttibute(weapon->type);
    // Fills one row. GetWeaponPropertyValue returns one figure and writes the other to `own`; both
    // and the family's maximum are multiplied by the same scale, so the text changes its unit
    // while the bar's proportions stay the same.
    const auto row = [&](const Weak<WeaponPro_Buying>& item, WeaponPropertyType property, float typeMax) {
        float own = 0;
        const float scale = DisplayScale(property);
        const float current = Arsenal().GetWeaponPropertyValue(property, &own);
        item->SetValue(current * scale, own * scale, typeMax * scale, isShowTween);
    };
    // Without maxima for the family there is nothing to measure the bars against, so the rows keep
    // their last values.
    if (maxima) {
        row(DamageProItem, WeaponPropertyType::Damage, static_cast<float>(maxima->max_damage));
        row(RangeProItem, WeaponPropertyType::Range, static_cast<float>(maxima->max_range));
        row(StabilityProItem, WeaponPropertyType::Stability, maxima->max_stability);
        row(SpeedProItem, WeaponPropertyType::ArrowSpeed, static_cast<float>(maxima->max_arrowSpeed));
        row(MaxArrowProItem, WeaponPropertyType::MaxArrow, static_cast<float>(maxima->max_maxArrow));
        row(ReloadProItem, WeaponPropertyType::ReloadTime, maxima->max_reloadTime);
    }
    SetRowTitles(weapon->type);
    CheckHoliday();
}

void BuyingWeaponsUI::SetRowTitles(WeaponType type) {
    const auto titles = [this](std::string_view capacity, const Ref<Sprite>& capacityIcon, std::string_view reload,
                               const Ref<Sprite>& reloadIcon) {
        MaxArrowProItem->SetTitleName(capacity);
        MaxArrowProItem->SetTitleImage(capacityIcon);
        ReloadProItem->SetTitleName(reload);
        ReloadProItem->SetTitleImage(reloadIcon);
    };
    switch (type) {
        case WeaponType::HandArch: return titles("Equip015", StorageCompositeArch, "Equip014", ReloadCompositeArch);
        case WeaponType::Hidden: return titles("Equip015", StorageHidden, "Equip016", ReloadHidden);
        case WeaponType::CompositeArch:
            return titles("nameIndex1601", StorageCompositeArch, "Equip014", ReloadCompositeArch);
        // Other families, such as Special, keep the titles and icons that the rows had before.
        default: return;
    }
}

void BuyingWeaponsUI::ListenToHolidayClock(bool listen) {
    // The old clock is released first. Otherwise the previous weapon's countdown would go on
    // writing to the label beside the new one.
    if (holidayClock) holidayClock->OnClockRunning -= {this, &BuyingWeaponsUI::SetTime};
    holidayClock = {};
    if (!listen) return;
    // Read only after the early return, so that stopping the clock on closing does not need a
    // weapon on show.
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    // The clock is found by name: the holiday Christmas looks for "Christmasend". Without such a
    // clock `holidayClock` stays empty.
    holidayClock = Clock::Get(ToString(weapon.holiday) + "end");
    if (holidayClock) holidayClock->OnClockRunning += {this, &BuyingWeaponsUI::SetTime};
}

void BuyingWeaponsUI::CheckHoliday(std::string_view) {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    const HolidayType running = FirstHoliday();
    // Countdown and label are reset before anything is decided, so a weapon without a holiday, or
    // one just bought, ends up with neither.
    ListenToHolidayClock(false);
    SetShown(ClockText, false);
    if (running != HolidayType::Null) {
        if (weapon.holiday == running && !weapon.IsOwned()) {
            ListenToHolidayClock(true);
            SetShown(ClockText, static_cast<bool>(holidayClock));
            // Writes the time at once, so the label does not show an old value until the clock
            // next ticks.
            if (holidayClock) SetTime(holidayClock->GetCDTime());
        }
        // The points are shown for special weapons with a score while Thanksgiving runs, whether
        // or not the weapon is owned.
        if (HolidaySystem::IsThanksgiving(running) && weapon.isSpecialWeapon && weapon.score > 0) {
            SetShown(thanksRight, true);
            const int64_t points = Player::player->ThanksgivingDayIntegral->count;
            RefreshDiamondText(points, points);
        }
    }
    RefreshBuyBtnInfo();
}

void BuyingWeaponsUI::SetTime(double cd) { ClockText->SetText(Util::formatDateTimeToDay(cd, true)); }

void BuyingWeaponsUI::RefreshDiamondText(int64_t curvalue, int64_t value) {
    thanksGivingIntegral->SetValue(curvalue, value);
}

// Plays the preview of a weapon that the player does not own, if the weapon asks for one. The
// running preview is stopped before any check, so choosing a weapon without a preview also clears
// the last one.
void BuyingWeaponsUI::ShowTimeLine(const Ref<WeaponInfo>& info) {
    StopTimeLine();
    if (!info || info->owenState != OwnState::NoOwend || !info->showTimeLine) return;
    // The prefab is named after the weapon's id: 12 looks for "12_timeline". If there is none, the
    // page simply has no cut-scene.
    const std::string name = ToText(info->weaponID) + "_timeline";
    const Ref<AnimatorObject> prefab = ResMgr::Instance().LoadTimeLine(name);
    if (!prefab) return;
    const Ref<AnimatorObject> cut = Instantiate(prefab, entity);
    // Hidden children are searched as well, since the camera may be switched off until the
    // cut-scene plays.
    if (const Ref<Camera> camera = cut->entity->GetInChildren<Camera>(Hidden::Include))
        camera->depth = kTimelineCameraDepth;
    cut->animatorKey = name;
    cut->autoKill = true;
    currentTimeLine = cut;
    cut->Play();
}

void BuyingWeaponsUI::StopTimeLine() {
    if (currentTimeLine) currentTimeLine->Stop();
    currentTimeLine = {};
}

void BuyingWeaponsUI::OnBuySuccess(Ref<WeaponInfo> weapon) {
    RefreshBuyBtnInfo();
    ScrollContent->UpdateCurrentShow();
    // The weapon is owned now, so this takes away its holiday countdown.
    CheckHoliday();
    // The purchase can be announced while this page is hidden; the success window is then left
    // out.
    if (entity->IsActive()) BuySuccessWindowUI::Present(weapon);
}

void BuyingWeaponsUI::EquipCurrentShowWeapon() { Arsenal().EquipWeapon(); }

void BuyingWeaponsUI::OnDownloadEvent(Ref<DownloadBase> downloader) {
    // Remembered before the shared handling, because OnDownloadComplete compares this downloader
    // with the chosen weapon.
    curDownloader = downloader;
    WeaponStorePage::OnDownloadEvent(downloader);
}

void BuyingWeaponsUI::OnDownloadComplete() {
    const Ref<DownloadBase> finished = curDownloader;
    // The player may have moved on during the download. Only the files of the weapon now chosen
    // release the button and start its cut-scene; the end of another download is ignored.
    if (!curSelectWeapon || !finished || finished->assetName != ToLower(curSelectWeapon->name)) return;
    BuyButtonsItem->SetEquipButtonEnable(true);
    ShowTimeLine(curSelectWeapon);
}

void BuyingWeaponsUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    ListenToDownloads(false);
    TopMenu::Instance().Close(true);
    // Stopped as closing starts, so the cut-scene, drawn above nearly everything, does not cover
    // the window that follows.
    StopTimeLine();
}

void BuyingWeaponsUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    HolidaySystem::Instance().isTurn = false;
    ListenToHolidayClock(false);
    Events::Event_VIPChangeOver.Unregister({this, &BuyingWeaponsUI::RefreshBuyBtnInfo});
    Arsenal().onBuysuccess -= {this, &BuyingWeaponsUI::OnBuySuccess};
    Arsenal().onSelectWeapon -= {this, &BuyingWeaponsUI::OnSelectWeapon};
    Arsenal().onEquipWeapon -= {this, &BuyingWeaponsUI::onEquipWeapon};
    // The last family and place are left as they are, because a reopening without arguments
    // returns to them; Refresh sets this flag again when it does.
    isSelectLastIndex = false;
}

}  // namespace game
