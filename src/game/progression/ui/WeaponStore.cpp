#include "game/progression/ui/WeaponStore.h"

#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadUI.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(WeaponTypeItem);
REGISTER_CLASS(WeaponTypeUI);
REGISTER_CLASS(WeaponItem);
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
        UIController::Instance().OpenWin(WinName::BuyingWeaponsUI, OpenFlag::Ignore, {itemWeaponType, true});
    };
    typeItem->AddListener({this, open});
}

void WeaponTypeItem::Refresh() {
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
    UIController::Instance().OpenWin(WinName::BuyingWeaponsUI, OpenFlag::Ignore, {weapon->type, weapon, false});
}

void WeaponItem::OnCreate() {
    partItem->AddListener({this, [this] { PutOnShow(weapon); }});
}

void WeaponItem::SendInfo(const Ref<WeaponInfo>& info) {
    if (info != weapon) Util::LoadSprite(picture, "UI/Gift/weapon/" + info->name);
    weapon = info;
    weaponName->SetText(Tr(weapon->name));
    chapter->SetText(Tr("Equip020", weapon->showchapter));
    down->SetActive(weapon == Arsenal().currShowWeapon);
    owned->SetActive(weapon->IsOwned());
}

void BuyingWeaponsUI::Describe(Fields& fields) {
    WeaponStorePage::Describe(fields);
    FIELDS(ScrollRect, Stats, blockAnimation, Legend, LegendText);
}

void BuyingWeaponsUI::Refresh(const Args& args) {
    std::optional<WeaponType> type;
    Ref<WeaponInfo> weapon;
    bool needSelectEquip = true;
    bool showOneWeapon = false;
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
    curSelectWeapon = Arsenal().currShowWeapon;
    WeaponNameText->SetText(Tr(curSelectWeapon->name));
    BuyButtonsItem->Refresh(purchaseType);

    const bool hasBadge = !curSelectWeapon->superscript.empty() && curSelectWeapon->superscript != "0";
    Legend->SetActive(hasBadge);
    if (hasBadge) LegendText->SetText(Tr(curSelectWeapon->superscript));
    blockAnimation->SetActive(curSelectWeapon->type != WeaponType::knife);
    if (blockAnimation->IsActiveSelf()) {
        for (const auto& stat : Stats) stat->ShowPotential();
    }

    const Ref<Widget> cards = ScrollRect->content;
    ShowChildren(cards, currentShownData.Count());
    for (int i = 0; i < currentShownData.Count(); ++i)
        cards->Children()[i]->Get<WeaponItem>()->SendInfo(currentShownData[i]);
    if (const int index = currentShownData.IndexOf(curSelectWeapon); index >= 0)
        ScrollRect->Reveal(cards->Children()[index].As<Widget>());
}

}  // namespace game
