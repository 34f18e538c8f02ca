#include "game/progression/ui/BuyButtons.h"

#include "game/campaign/story/FileController.h"
#include "game/core/events/Events.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/WeaponTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/shop/ui/PaymentWindows.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(BuyButtons);

namespace {

/// Weapons of this chapter and later ones do not even show their price before the chapter is reached.
constexpr int kFirstSecretChapter = 3;
/// The weapon that is won on the Halloween page.
constexpr int kHalloweenPrize = 140111;
/// The values of `specialObtain`, and the rank that the last must exceed.
enum Source { kSold, kBossReward, kEventReward, kRanked };
constexpr int kLastLockedRank = 700600;

bool IsLocked(const WeaponInfo& weapon) { return Campaign().GetNearestChapter()->index < weapon.unlock_chapter; }

bool IsRankLocked(const WeaponInfo& weapon) {
    return weapon.specialObtain == kRanked && Player::player->data->currentMaxRank <= kLastLockedRank;
}

HolidayType FirstHoliday() {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    return holidays.isHoliday && !holidays.runingDay.IsEmpty() ? holidays.runingDay.First() : HolidayType::Null;
}

const char* HolidayKey(HolidayType holiday) {
    using enum HolidayType;
    if (holiday == Halloween || holiday == Halloween_2020 || holiday == Halloween_2022) return "promname42";
    return holiday == ThanksgivingDay_2021 || holiday == ThanksgivingDay_2022 ? "ThanksgivingDay_2021" : "Christmas";
}

void ShowPrice(const Weak<UIBtnBase>& button, const std::string& text) {
    SetShown(button, true);
    button->entity->GetInChildren<Label>(Hidden::Include)->SetText(text);
}

}  // namespace

std::string PercentText(float share) { return Tr("weapon_percent", static_cast<int>(std::lround(share * 100))); }

void BuyButtons::Describe(Fields& fields) {
    FIELDS(GoldButton, DiamondButton, PvpGoldButton, exchangeBtn, EquipButton, PremiumButton, iapWeaponBtn, holidayBtn);
    FIELDS(EquippedObj, DiscountObj, DiscountText, TipText);
}

void BuyButtons::OnCreate() {
    GoldButton->AddListener(this, &BuyButtons::OnClickPrice, PurchaseType::Gold);
    DiamondButton->AddListener(this, &BuyButtons::OnClickPrice, PurchaseType::Diamond);
    PvpGoldButton->AddListener(this, &BuyButtons::OnClickPrice, PurchaseType::PVPGold);
    exchangeBtn->AddListener(this, &BuyButtons::BuyWeapon, PurchaseType::ThankIntegral);
    EquipButton->AddListener({this, &BuyButtons::OnClickEquipButton});
    holidayBtn->AddListener({this, &BuyButtons::OnClickHolidayButton});
    Menu::PopsUp(PremiumButton, WinName::PremiumPopUI);
    Menu::PopsUp(iapWeaponBtn, WinName::NewWeaponGiftUI);
}

// Showing

void BuyButtons::Refresh(std::optional<PurchaseType> limit) {
    CloseAllObj();
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    if (IsLocked(*weapon) && weapon->unlock_chapter >= kFirstSecretChapter)
        return Say(Tr("weapon_locked", weapon->unlock_chapter));
    if (ShowOwnership(weapon) || ShowHolidayOffer(*weapon)) return;
    if (weapon->weaponData->isIapWeapon) return SetShown(iapWeaponBtn, true);
    if (ShowMembership(*weapon) || ShowHolidayLock(*weapon) || ShowKnife(weapon)) return;
    if (weapon->specialObtain != kSold && weapon->specialObtain != kRanked)
        return Say(Tr(weapon->specialObtain == kBossReward ? "DevilWar_UI53" : "DevilWar_UI54"));
    RefreshPrice(*weapon, limit);
}

void BuyButtons::CloseAllObj() {
    for (const auto& button : entity->GetAllInChildren<UIBtnBase>(Hidden::Include)) button->entity->SetActive(false);
    EquippedObj->SetActive(false);
    DiscountObj->SetActive(false);
    Say("");
}

void BuyButtons::Say(const std::string& text) { TipText->SetText(text); }

bool BuyButtons::ShowOwnership(const Ref<WeaponInfo>& weapon) {
    if (!weapon->IsOwned() || weapon->type == WeaponType::knife) return false;
    EquippedObj->SetActive(weapon == Arsenal().currentWeapon);
    SetShown(EquipButton, weapon != Arsenal().currentWeapon);
    return true;
}

bool BuyButtons::ShowHolidayOffer(const WeaponInfo& weapon) {
    using enum HolidayType;
    const HolidayType running = FirstHoliday();
    const HolidayType own = weapon.holiday == Christmas ? Christmas_2021 : weapon.holiday;
    if (own == running && (own == Christmas_2021 || own == Christmas_2022)) {
        SetShown(holidayBtn, true);
        return true;
    }
    const bool isThanksgiving = running == ThanksgivingDay_2021 || running == ThanksgivingDay_2022;
    if (!isThanksgiving || !weapon.isSpecialWeapon || weapon.score < 1) return false;
    ShowPrice(exchangeBtn, ToText(weapon.score));
    return true;
}

bool BuyButtons::ShowMembership(const WeaponInfo& weapon) {
    if (weapon.member != 1) return false;
    Say(Tr("weapon_members_only"));
    SetShown(PremiumButton, !Player::player->IsVip());
    return !Player::player->IsVip();
}

bool BuyButtons::ShowHolidayLock(const WeaponInfo& weapon) {
    using enum HolidayType;
    if (weapon.holiday == Null) return false;
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if ((weapon.holiday == Halloween || weapon.holiday == Halloween_2020) && holidays.IsRunning(Halloween_2022))
        return false;
    if (!holidays.IsRunning(weapon.holiday)) {
        Say(Tr("festival", Tr(HolidayKey(weapon.holiday))));
        return true;
    }
    SetShown(holidayBtn, weapon.weaponID == kHalloweenPrize);
    return weapon.weaponID == kHalloweenPrize;
}

bool BuyButtons::ShowKnife(const Ref<WeaponInfo>& weapon) {
    if (weapon->type != WeaponType::knife) return false;
    const int stars = FileController::Instance().GetCollectAllStar();
    if (weapon == Arsenal().currentEquipKnife) {
        EquippedObj->SetActive(true);
    } else if (stars < weapon->unlockStar) {
        Say(Format("{0} / {1}  {2}", stars, weapon->unlockStar, Tr("Katana_UI5")));
    } else if (weapon->IsOwned() || weapon->unlockStar == 0) {
        SetShown(EquipButton, true);
    } else {
        return false;
    }
    return true;
}

void BuyButtons::RefreshPrice(const WeaponInfo& weapon, std::optional<PurchaseType> limit) {
    if (IsLocked(weapon)) Say(Tr("weapon_locked", weapon.unlock_chapter));
    const bool discounted = weapon.dicount > 0 && weapon.dicount < 1 && weapon.type != WeaponType::knife;
    DiscountObj->SetActive(discounted);
    DiscountText->SetText(Tr("weapon_discount", PercentText(weapon.dicount)));

    for (const auto& [currency, price] : weapon.purchases) {
        const bool isGold = currency == PurchaseType::Gold;
        if (limit == (isGold ? PurchaseType::Diamond : PurchaseType::Gold)) continue;
        std::string text = Util::SpiteDot(price);
        if (discounted)
            text = Tr("weapon_sale_price", Util::SpiteDot(WeaponInfo::ScalePrice(price, 1 - weapon.dicount)), text);
        if (isGold) ShowPrice(GoldButton, text);
        if (currency == PurchaseType::Diamond) ShowPrice(DiamondButton, text);
        if (currency == PurchaseType::PVPGold) ShowPrice(PvpGoldButton, text);
    }
}

// Pressing

void BuyButtons::OnClickPrice(PurchaseType type) {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    UIController& windows = UIController::Instance();
    if (type == PurchaseType::PVPGold && IsRankLocked(weapon)) {
        windows.PopupWin(GoldBuyUnlockWeaponWindowUIArgs{Tr("4.3New01", Tr("Rank26"))});
    } else if (type != PurchaseType::PVPGold && IsLocked(weapon)) {
        windows.PopupWin(type == PurchaseType::Gold ? WinName::GoldBuyUnlockWeaponWindowUI
                                                    : WinName::DiamondBuyUnlockWeaponWindowUI);
    } else {
        BuyWeapon(type);
    }
}

void BuyButtons::BuyWeapon(PurchaseType type) {
    Events::Event_PopRewardEnd.Clear();
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    if (Arsenal().JudgeBuyWeapon(type)) {
        const float factor = weapon->dicount == 1 ? 1 : 1 - weapon->dicount;
        const Completion<> refresh{this, [this] { Refresh(); }};
        UIController::Instance().PopupWin(BuyWeaponWindowUIArgs{type, factor, weapon, refresh});
    } else if (type == PurchaseType::ThankIntegral) {
        ShowFlyTip(Tr("Thanksgiving35"));
    } else {
        OfferCurrency(type, Arsenal().NotEnoughNum(type), {this, [this, type] { BuyWeapon(type); }});
    }
}

void BuyButtons::OnClickEquipButton() {
    Arsenal().EquipWeapon();
    UI3DManager& showcase = UI3DManager::Instance();
    UIController& windows = UIController::Instance();
    if (showcase.CheckModelIsPVPplayer()) return windows.Back();
    windows.OpenWin(showcase.CheckModelIsGVEplayer() ? WinName::GVEmainUI : WinName::SubpageUI, OpenFlag::CheckRepeat);
}

void BuyButtons::OnClickHolidayButton() {
    const int weaponID = Arsenal().currShowWeapon->weaponID;
    if (weaponID == kHalloweenPrize) {
        UIController::Instance().OpenWin(HalloweenShowUIArgs{});
    } else {
        UIController::Instance().OpenWin(CurrencyHolidayShowUIArgs{weaponID});
    }
}

}  // namespace game
