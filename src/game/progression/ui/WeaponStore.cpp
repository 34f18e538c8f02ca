#include "game/progression/ui/WeaponStore.h"

#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadUI.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(WeaponTypeItem);
REGISTER_CLASS(WeaponTypeUI);
REGISTER_CLASS(WeaponItem_BuyWeapon);
REGISTER_CLASS(BuyingWeaponsUI);

namespace {

WeaponSystem::Weapons WeaponsOnPage(WeaponType type) {
    if (type == WeaponType::Special) return Arsenal().specialWeaponList;
    return UI3DManager::Instance().CheckModelIsPVPplayer() ? Arsenal().GetWeapon(type)
                                                           : Arsenal().GetWeaponListByType(type);
}

/// The first with the most damage among those of the current chapter.
Ref<WeaponInfo> BestOfChapter(const WeaponSystem::Weapons& weapons, bool mustBeOwned) {
    Ref<WeaponInfo> best;
    for (const Ref<WeaponInfo>& weapon : weapons) {
        if (weapon->unlock_chapter != CurrentChapter()->index || (mustBeOwned && !weapon->IsOwned())) continue;
        if (!best || weapon->GetDamage() > best->GetDamage()) best = weapon;
    }
    return best;
}

void PutOnShow(const Ref<WeaponInfo>& weapon) {
    if (weapon && weapon != Arsenal().currShowWeapon) Arsenal().SelectWeapon(weapon);
}

}  // namespace

void WeaponStorePage::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(BuyButtonsItem, WeaponNameText, downloadUI);
}

void WeaponStorePage::Enter() {
    UIController::commpont()->SetParentObjShowOrHide(true);
    OpenTopBar(true);
    Listen(true);
    OnDownloadEvent(UI3DManager::Instance().CurrentDownload());
    RefreshUI();
}

void WeaponStorePage::OnCloseStart() {
    Listen(false);
    CloseTopBar();
}

void WeaponStorePage::AfterSwitchTo(WinName next) {
    if (next != WinName::BuyingWeaponsUI && next != WinName::WeaponTypeUI) ShowEquippedWeapon();
}

void WeaponStorePage::Listen(bool listen) {
    const auto setChain = [&](auto& chain, auto handler) {
        chain -= {this, handler};
        if (listen) chain += {this, handler};
    };
    const auto setEvent = [&](const auto& event, auto handler) {
        event.Unregister({this, handler});
        if (listen) event.Register({this, handler});
    };
    setChain(Arsenal().onSelectWeapon, &WeaponStorePage::OnSelectWeapon);
    setChain(Arsenal().onEquipWeapon, &WeaponStorePage::OnEquipWeapon);
    setChain(Arsenal().onBuysuccess, &WeaponStorePage::OnBuySuccess);
    setEvent(Events::Event_VIPChangeOver, &WeaponStorePage::RefreshUI);
    setEvent(Events::DownLoadEvent, &WeaponStorePage::OnDownloadEvent);
}

void WeaponStorePage::OnBuySuccess(Ref<WeaponInfo> weapon) {
    RefreshUI();
    BuySuccessWindowUI::Present(weapon);
}

void WeaponStorePage::OnDownloadEvent(Ref<DownloadBase> downloader) {
    BuyButtonsItem->SetEquipButtonEnable(!downloader);
    downloadUI->SetDownloader(downloader, {this, [this] { BuyButtonsItem->SetEquipButtonEnable(true); }});
}

void WeaponTypeItem::OnCreate() {
    const auto open = [this] {
        UIController::Instance().OpenWin(BuyingWeaponsUIArgs{.family = itemWeaponType, .fromEquipped = true});
    };
    typeItem->AddListener({this, open});
}

void WeaponTypeItem::Refresh() {
    if (itemWeaponType == WeaponType::knife) {
        // Knives are carried from the mission that hands the first one over.
        const bool open = Campaign().IsMissionComplete(UI3DManager::kKnifeMission);
        SetShown(lock, !open);
        typeItem->SetInteractable(open);
        return SetShown(badge, false);
    }
    SetShown(lock, false);
    const Ref<WeaponInfo> offer = Arsenal().GetSpecialDiscountWeaponInfo();
    const bool hasOffer = offer && offer->type == itemWeaponType && !offer->IsOwned();
    const bool hasHoliday = !Arsenal().GetHaveHolidayWeapon(itemWeaponType).IsEmpty();
    badge->SetActive(hasOffer || hasHoliday);
    if (hasHoliday) {
        badgeText->SetText(Tr("weapon_holiday"));
    } else if (hasOffer) {
        badgeText->SetText(Tr("weapon_discount", PercentText(offer->dicount)));
    }
}

void WeaponTypeUI::Describe(Fields& fields) {
    WeaponStorePage::Describe(fields);
    FIELDS(DetailButton, WeaponTypeButtons);
}

void WeaponTypeUI::Refresh(const Args&) {
    const Ref<WeaponInfo> offer = Arsenal().GetSpecialDiscountWeaponInfo();
    PutOnShow(offer ? offer : Arsenal().GetStrongestWeaponOwned());
    Enter();
}

void WeaponTypeUI::RefreshUI() {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    BuyButtonsItem->Refresh();
    for (const auto& item : WeaponTypeButtons) item->Refresh();
    WeaponNameText->SetText(
        Tr("weapon_name_and_type", Tr(weapon.name), Tr(WeaponSystem::GetWeaponTypeName(weapon.type))));
}

void WeaponTypeUI::GoToDetail() {
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = false});
}

void WeaponItem_BuyWeapon::Describe(Fields& fields) {
    FIELDS(btnbg, picture, OwnedObj, WeaponNameText, LevelText, VIPObj, VIPSelectedObj, ChuanQiObj, ChuanQiSelectedObj,
           ChuanShuoObj, ChuanShuoSelectedObj, HolidayDir, HolidaySelectedObj, SelectButton, DiscountObj, DiscountText,
           SelectedObj, Shadow);
}

void WeaponItem_BuyWeapon::OnCreate() {
    SelectButton->AddListener({this, &WeaponItem_BuyWeapon::OnClickSelectButton});
    SelectButton->onPointDown += {this, [this] { SetShown(Shadow, true); }};
    SelectButton->onPointUp += {this, [this] { SetShown(Shadow, false); }};
    btnbg->alphaHitThreshold = 0.5f;
}

void WeaponItem_BuyWeapon::OnClickSelectButton() {
    if (currentInfo) Arsenal().SelectWeapon(currentInfo);
}

std::string WeaponItem_BuyWeapon::GetPerectStr() {
    return LanguageController::Instance().currentLanguage == LanguageEnum::Turkish ? "%{0} " : "{0}%";
}

void WeaponItem_BuyWeapon::ShowMark(const Weak<Entity>& plain, const Weak<Entity>& selected, bool isSelected) {
    if (plain) plain->SetActive(!isSelected);
    if (selected) selected->SetActive(isSelected);
}

void WeaponItem_BuyWeapon::Refresh(int, const Value& data) {
    SetShown(Shadow, false);
    const Ref<WeaponInfo> previous = currentInfo;
    currentInfo = data.Is<Ref<WeaponInfo>>() ? data.As<Ref<WeaponInfo>>() : nullptr;
    if (!currentInfo) return;
    const WeaponInfo& weapon = *currentInfo;
    if (currentInfo != previous) Util::LoadSprite(picture, "UI/Gift/weapon/" + weapon.name);

    for (const auto& mark : {currentHolidayGameObject, currentSelectHolidayGameObject}) {
        if (mark) mark->SetActive(false);
    }
    currentHolidayGameObject = currentSelectHolidayGameObject = {};
    const bool isHoliday = weapon.holiday != HolidayType::Null && HolidayDir->Find(ToString(weapon.holiday));
    if (isHoliday) {
        currentHolidayGameObject = HolidayDir->Find(ToString(weapon.holiday));
        currentSelectHolidayGameObject = HolidaySelectedObj->Find(ToString(weapon.holiday));
    }

    SetShown(OwnedObj, weapon.owenState == OwnState::Owend);
    WeaponNameText->SetText(Tr(weapon.name));
    SetShown(LevelText, Arsenal().currShowWeapon->type != WeaponType::knife);
    LevelText->SetText(Tr("Equip020", weapon.showchapter));

    const bool discounted = weapon.dicount > 0 && weapon.dicount < 1;
    SetShown(DiscountObj, discounted && !weapon.IsOwned() && weapon.type != WeaponType::knife);
    if (discounted) DiscountText->SetText(Format(GetPerectStr(), weapon.dicount * 100));

    const bool selected = weapon.weaponID == Arsenal().currShowWeapon->weaponID;
    for (const auto& mark :
         {VIPObj, VIPSelectedObj, ChuanQiObj, ChuanQiSelectedObj, ChuanShuoObj, ChuanShuoSelectedObj, SelectedObj}) {
        SetShown(mark, false);
    }
    if (weapon.member == 1) {
        ShowMark(VIPObj, VIPSelectedObj, selected);
    } else if (isHoliday) {
        ShowMark(currentHolidayGameObject, currentSelectHolidayGameObject, selected);
    } else if (weapon.superscript == "Legend_bow") {
        ShowMark(ChuanShuoObj, ChuanShuoSelectedObj, selected);
    } else if (weapon.IsSpanChapterWeapon() || weapon.superscript == "Epic_bow") {
        ShowMark(ChuanQiObj, ChuanQiSelectedObj, selected);
    } else {
        SetShown(SelectedObj, selected);
    }
    WeaponNameText->color = selected ? Color(0, 227 / 255.0f, 156 / 255.0f, 1) : Color(1, 1, 1, 1);
}

void BuyingWeaponsUI::Describe(Fields& fields) {
    WeaponStorePage::Describe(fields);
    FIELDS(ScrollContent, ScrollMoveGroup, ScrollRect, Stats, blockAnimation, Legend, LegendText, linshi, linshiText,
           KnifeTime);
}

void BuyingWeaponsUI::OnChildStart() { ScrollRect->OnEndDragCallBack += {this, &BuyingWeaponsUI::OnEndDragCallBack}; }

void BuyingWeaponsUI::Refresh(const Args& args) {
    std::optional<WeaponType> type;
    Ref<WeaponInfo> weapon;
    bool needSelectEquip = true;
    showOneWeapon = false;
    purchaseType.reset();
    for (const auto& arg : args) {
        if (arg.Is<WeaponType>()) type = arg.As<WeaponType>();
        if (arg.Is<Ref<WeaponInfo>>() && !weapon) weapon = arg.As<Ref<WeaponInfo>>();
        if (arg.Is<bool>()) needSelectEquip = arg.As<bool>();
        if (arg.Is<int>()) showOneWeapon = arg.As<int>() == 1;
        if (arg.Is<PurchaseType>()) purchaseType = arg.As<PurchaseType>();
    }
    if (weapon && weapon->isSpecialWeapon) type = WeaponType::Special;
    if (type == WeaponType::None) type.reset();

    lastSelectWeaponType = type.value_or(lastSelectWeaponType);
    currentShownData = showOneWeapon && weapon ? WeaponSystem::Weapons{weapon} : WeaponsOnPage(lastSelectWeaponType);
    if (!type) weapon = curSelectWeapon;
    PutOnShow(weapon ? weapon : FirstChoice(needSelectEquip));
    Enter();
    if (showOneWeapon) SetShown(TopMenu::Instance().PlayerInfoBtn, false);
}

Ref<WeaponInfo> BuyingWeaponsUI::FirstChoice(bool needSelectEquip) const {
    if (currentShownData.IsEmpty()) return nullptr;
    const bool listsKnives = lastSelectWeaponType == WeaponType::knife;
    const Ref<WeaponInfo> equipped = listsKnives ? Arsenal().currentEquipKnife : Arsenal().currentWeapon;
    if (needSelectEquip && currentShownData.Contains(equipped)) return equipped;
    if (std::ranges::none_of(currentShownData, [](const auto& weapon) { return weapon->IsOwned(); }))
        return currentShownData.First();
    Ref<WeaponInfo> best = BestOfChapter(currentShownData, true);
    if (!best) best = BestOfChapter(currentShownData, false);
    return best ? best : currentShownData.First();
}

void BuyingWeaponsUI::RefreshUI() {
    const bool moved = curSelectWeapon != Arsenal().currShowWeapon;
    curSelectWeapon = Arsenal().currShowWeapon;
    WeaponNameText->SetText(Tr(curSelectWeapon->name));
    BuyButtonsItem->Refresh(purchaseType);

    const bool isKnife = curSelectWeapon->type == WeaponType::knife;
    const bool hasBadge = !isKnife && !curSelectWeapon->superscript.empty() && curSelectWeapon->superscript != "0";
    Legend->SetActive(hasBadge);
    if (hasBadge) LegendText->SetText(Tr(curSelectWeapon->superscript));
    blockAnimation->SetActive(!isKnife);
    linshi->SetActive(isKnife);
    if (isKnife) {
        linshiText->SetText(Tr(curSelectWeapon->name));
        KnifeTime->SetText(Tr("weapon_knife_time", curSelectWeapon->reactionTime));
    } else {
        for (const auto& stat : Stats) stat->ShowPotential();
    }

    const int index = currentShownData.IndexOf(curSelectWeapon);
    if (ScrollContent->currentDataList.Count() != currentShownData.Count() || !moved) {
        ScrollContent->ShowData(Args(currentShownData.begin(), currentShownData.end()));
        ScrollMoveGroup->SetTo(std::max(index, 0));
        ScrollContent->UpdateCurrentShow();
    } else {
        ScrollMoveTo(std::max(index, 0));
    }
    ScrollContent->RefAllInfo();
}

void BuyingWeaponsUI::ScrollMoveTo(int index) {
    stripMove.Kill();
    stripMove = ScrollMoveGroup->MoveTo(index).OnUpdate({this, [this] { ScrollContent->UpdateCurrentShow(); }});
}

void BuyingWeaponsUI::OnEndDragCallBack() {
    if (currentShownData.IsEmpty()) return;
    const int index = std::clamp(ScrollMoveGroup->GetCurrentIndex(), 0, currentShownData.Count() - 1);
    const Ref<WeaponInfo> weapon = currentShownData[index];
    if (weapon == Arsenal().currShowWeapon) {
        stripMove.Kill();
        stripMove = ScrollMoveGroup->MoveToCurrent();
        return;
    }
    AudioController::Instance().PlayOneShot(AudioName::UI_Button);
    Arsenal().SelectWeapon(weapon);
}

}  // namespace game
