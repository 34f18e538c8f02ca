/*
 * Chooses what the shop offers for the weapon on show and carries out the press. `Refresh` hides
 * every part, then asks a chain of checks in order of precedence; the first that returns true has
 * settled the display, and only a weapon that passes them all gets its prices. The press handlers
 * read the weapon on show again from `Arsenal()` instead of keeping their own, and test its locks
 * themselves, since a grey button can still be pressed. Purchases in game currency meet in
 * `BuyWeapon`, which confirms the purchase, offers the currency that is short, or says why it
 * can't go on.
 */
#include "game/progression/ui/BuyButtons.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/campaign/story/FileController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/WeaponTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayWindows.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/shop/ui/PaymentWindows.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"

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
/// How far a price rises to make room for the old one, or for the lock, below it.
constexpr float kRaisedPrice = 22.4f;

// Only ranked weapons can be locked this way. A best rank of exactly 700600 is still locked;
// 700601 is enough.
bool IsRankLocked(const WeaponInfo& weapon) {
    return weapon.specialObtain == kRanked && Player::player->data->currentMaxRank <= kLastLockedRank;
}

// Looks at the first running holiday only, so the checks built on it don't see a second one that
// runs at the same time. `RefrenshHoliday` walks the whole list instead.
HolidayType FirstHoliday() {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    return holidays.isHoliday && !holidays.runingDay.IsEmpty() ? holidays.runingDay.First() : HolidayType::Null;
}

// `dicount` is the fraction taken off: 0.3 sells at 70 percent of the price. Both 0 and 1 mean
// that there is no discount.
bool IsDiscounted(const WeaponInfo& weapon) { return weapon.dicount > 0 && weapon.dicount < 1; }

}  // namespace

std::string BuyButtons::HolidayName(HolidayType holiday) {
    using enum HolidayType;
    // The editions of one holiday share a text key, so the year doesn't appear in the key. A
    // holiday not listed here uses its enumerator's name as the key and needs a text under that
    // name.
    switch (holiday) {
        case Halloween:
        case Halloween_2020:
        case Halloween_2022: return Tr("promname42");
        case Christmas:
        case Christmas_2021:
        case Christmas_2022: return Tr("Christmas");
        case ThanksgivingDay_2021:
        case ThanksgivingDay_2022: return Tr("ThanksgivingDay_2021");
        default: return Tr(ToString(holiday));
    }
}

bool BuyButtons::GetLocked(const WeaponInfo& weapon) {
    // Strictly less: with chapter 2 as the nearest, a weapon of chapter 3 is locked and one of
    // chapter 2 is not.
    return Campaign().GetNearestChapter()->index < weapon.unlock_chapter;
}

std::string BuyButtons::GetPerectStr() {
    // A pattern for `Format`, not finished text: 25 becomes "25%", or "%25 " in Turkish, where the
    // sign comes first.
    return LanguageController::Instance().currentLanguage == LanguageEnum::Turkish ? "%{0} " : "{0}%";
}

void BuyButtons::Describe(Fields& fields) {
    FIELDS(DiamondButton, GoldButton, PvpGoldButton, GoldObj, BuyObj, DiamondObj, PvpGoldObj, EquipObj, EquippedObj,
           BuyTitle, EquipButton, PremiumButton, PremiumObj, PremiumTip, DiscountObj, KnifeStarObj);
    FIELDS(KnifeStarText, ownStarNum, DiscountText, LockObj, PvpGoldLockObj, LockText, HolidayTip, HolidayText,
           Speacial_obj, Speacial_Text, JumpHalloween_obj, JumpHalloween_btn, isDownLoadComplete);
    FIELDS(exchangeBtn, exchangePrice, lockBTnObj, lockBTn, exchangeBtnImage, exsp, notsp, exchangeObj,
           JumpChristmas2021Obj, JumpChristmas2021Btn, iapWeaponBtn);
}

void BuyButtons::OnCreate() {
    DiamondButton->AddListener({this, &BuyButtons::OnClickDiamondButton});
    GoldButton->AddListener({this, &BuyButtons::OnClickGoldButton});
    PvpGoldButton->AddListener({this, &BuyButtons::OnClickPvpGoldGoldButton});
    EquipButton->AddListener({this, &BuyButtons::OnClickEquipButton});
    PremiumButton->AddListener({this, &BuyButtons::OnClickPremiumButton});
    JumpHalloween_btn->AddListener({this, &BuyButtons::JumpHalloween});
    exchangeBtn->AddListener({this, &BuyButtons::ExchangeWeapon});
    JumpChristmas2021Btn->AddListener({this, &BuyButtons::JumpCurrency});
    iapWeaponBtn->AddListener({this, &BuyButtons::OnIapBtn});
    lockBTn->AddListener({this, &BuyButtons::OnlockBtn});
}

void BuyButtons::SetEquipButtonEnable(bool value) {
    // Kept as well as applied, because `RefKnifeBtn` sets the button again from this flag when it
    // offers a knife.
    isDownLoadComplete = value;
    EquipButton->SetInteractable(value);
}

// Showing

void BuyButtons::Refresh(bool limitPurchaseType, PurchaseType type) {
    // The checks below only switch parts on, so what the previous weapon showed has to go first.
    // With no weapon on show, everything stays hidden.
    CloseAllObj();
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    if (!weapon) return;
    // The order decides. A secret chapter hides even ownership, and an owned weapon is offered for
    // equipping before any holiday or price is considered.
    if (RefashLockAreaBtn(*weapon) || RefrenshIsOwnAndEquip(weapon) || RefrenshChrismatsWeapon(*weapon) ||
        HolidayExchange(*weapon))
        return;
    // Comes after the ownership check, so a real-money weapon that the player already has shows
    // its equip state and not this button.
    if (weapon->weaponData && weapon->weaponData->isIapWeapon) return SetShown(iapWeaponBtn, true);
    if (RefrenshMember(*weapon) || RefrenshHoliday(*weapon) || RefKnifeBtn(weapon)) return;
    // Sold and ranked weapons go on to the prices; a ranked one gets its lock there, in
    // `SetPriceButtonState`. The others can't be bought here and only tell where they come from.
    if (weapon->specialObtain != kSold && weapon->specialObtain != kRanked) {
        SetShown(Speacial_obj, true);
        if (weapon->specialObtain == kBossReward) Speacial_Text->SetText(Tr("DevilWar_UI53"));
        if (weapon->specialObtain == kEventReward) Speacial_Text->SetText(Tr("DevilWar_UI54"));
        return;
    }
    SetShown(BuyTitle, true);
    SetShown(BuyObj, true);
    RefreshPrice(limitPurchaseType, type);
}

void BuyButtons::CloseAllObj() {
    for (const auto& part : {GoldObj, BuyObj, DiamondObj, PvpGoldObj, EquipObj, EquippedObj, BuyTitle, PremiumObj,
                             PremiumTip, DiscountObj, KnifeStarObj, LockObj, PvpGoldLockObj, HolidayTip, Speacial_obj,
                             JumpHalloween_obj, lockBTnObj, exchangeObj, JumpChristmas2021Obj}) {
        SetShown(part, false);
    }
    // Apart from the loop because this is a button and the list holds entities.
    SetShown(iapWeaponBtn, false);
    // The same buttons serve every weapon, so the grey of a locked one must be undone before the
    // next is drawn.
    SetButtonColor(GoldButton, kNormalColor);
    SetButtonColor(PvpGoldButton, kNormalColor);
}

void BuyButtons::SetButtonColor(const Weak<UIBtnBase>& button, Color color) {
    if (const Ref<Image> image = button->entity->Get<Image>()) image->color = color;
}

bool BuyButtons::RefashLockAreaBtn(const WeaponInfo& weapon) {
    // A locked weapon of chapter 2 returns false here and later shows its price with a lock; a
    // locked one of chapter 3 shows the lock button alone.
    if (!GetLocked(weapon) || weapon.unlock_chapter < kFirstSecretChapter) return false;
    ShowLockBtn();
    return true;
}

bool BuyButtons::RefrenshIsOwnAndEquip(const Ref<WeaponInfo>& weapon) {
    // Knives are left to `RefKnifeBtn`, since they are compared with `currentEquipKnife` and may
    // need stars.
    if (!weapon->IsOwned() || weapon->type == WeaponType::knife) return false;
    if (weapon == Arsenal().currentWeapon) {
        ShowEquipped();
    } else {
        ShowEquipButton();
    }
    return true;
}

bool BuyButtons::RefrenshChrismatsWeapon(const WeaponInfo& weapon) {
    using enum HolidayType;
    const HolidayType running = FirstHoliday();
    // The 2021 event also brings back the weapons of the first Christmas, while the 2022 event
    // takes only its own.
    const bool isOld = (weapon.holiday == Christmas || weapon.holiday == Christmas_2021) && running == Christmas_2021;
    const bool isNew = weapon.holiday == Christmas_2022 && running == Christmas_2022;
    if (!isOld && !isNew) return false;
    SetShown(JumpChristmas2021Obj, true);
    return true;
}

bool BuyButtons::HolidayExchange(const WeaponInfo& weapon) {
    using enum HolidayType;
    const HolidayType running = FirstHoliday();
    if (running != ThanksgivingDay_2021 && running != ThanksgivingDay_2022) return false;
    // The score is the price in holiday points, so a weapon with less than 1 has no exchange
    // offer.
    if (!weapon.isSpecialWeapon || weapon.score < 1) return false;
    SetShown(exchangeObj, true);
    exchangePrice->SetText(ToText(weapon.score));
    // The picture tells whether the points suffice. The button works in both cases, and
    // `BuyWeapon` explains a shortage.
    exchangeBtnImage->SetSprite(Arsenal().JudgeBuyWeapon(PurchaseType::ThankIntegral) ? exsp : notsp);
    return true;
}

bool BuyButtons::RefrenshMember(const WeaponInfo& weapon) {
    if (weapon.member != 1) return false;
    if (!Player::player->IsVip()) {
        SetShowPremium();
        return true;
    }
    // A VIP sees the tip, but the false return lets the later checks go on to add the holiday,
    // knife or price state beside it.
    SetShown(PremiumTip, true);
    return false;
}

// False lets the weapon go on towards its price: it belongs to no holiday, or its holiday is
// running. True means that the tip or the jump button has taken the place of the price.
bool BuyButtons::RefrenshHoliday(const WeaponInfo& weapon) {
    using enum HolidayType;
    if (weapon.holiday == Null) return false;
    HolidayText->SetText(Tr("festival", HolidayName(weapon.holiday)));
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (holidays.isHoliday) {
        for (const HolidayType running : holidays.runingDay) {
            // The 2022 Halloween sells the weapons of the two earlier ones too, though their
            // holiday value differs from the running one.
            if (running == Halloween_2022 && (weapon.holiday == Halloween || weapon.holiday == Halloween_2020))
                return false;
            if (running != weapon.holiday) continue;
            // During its own holiday a weapon is sold normally, except the prize, which leads to
            // the holiday page.
            if (weapon.weaponID != kHalloweenPrize) return false;
            SetShown(JumpHalloween_obj, true);
            return true;
        }
    }
    // Reached when no running holiday fits, so the tip names the one to wait for.
    SetShown(HolidayTip, true);
    return true;
}

bool BuyButtons::RefKnifeBtn(const Ref<WeaponInfo>& weapon) {
    if (weapon->type != WeaponType::knife) return false;
    if (weapon == Arsenal().currentEquipKnife) {
        ShowEquipped();
        return true;
    }
    const int stars = FileController::Instance().GetCollectAllStar();
    const int needed = weapon->unlockStar;
    // Stars are checked before ownership: with 10 stars of 12 needed, the knife shows "10" and the
    // requirement, whatever else is true of it.
    if (stars < needed) {
        SetShown(KnifeStarObj, true);
        ownStarNum->SetText(ToText(stars));
        KnifeStarText->SetText(ToText(needed) + "  " + Tr("Katana_UI5"));
        return true;
    }
    // Enough stars only open the sale, so an unowned knife goes on to its price. One that needs no
    // stars can be equipped without being owned.
    if (!weapon->IsOwned() && needed != 0) return false;
    ShowEquipButton();
    EquipButton->SetInteractable(isDownLoadComplete);
    return true;
}

// Relies on `Refresh` having checked that a weapon is on show.
void BuyButtons::RefreshPrice(bool limitPurchaseType, PurchaseType type) {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    const bool locked = GetLocked(weapon);
    if (locked) {
        SetShown(LockObj, true);
        SetButtonColor(GoldButton, kLockedColor);
    }
    // Knives never show the discount badge or a reduced price here, whatever their `dicount`.
    const bool discounted = IsDiscounted(weapon) && weapon.type != WeaponType::knife;
    if (discounted) {
        SetShown(DiscountObj, true);
        DiscountText->SetText(Format(GetPerectStr(), weapon.dicount * 100));
    }
    LockText->SetText(ToText(weapon.unlock_chapter));
    // Only reported: the loop then has nothing to draw, and the buy block stays without a price.
    if (weapon.purchases.IsEmpty()) Log::Error("the weapon {} has no prices", weapon.weaponID);
    const bool onlyGold = limitPurchaseType && type == PurchaseType::Gold;
    const bool onlyDiamonds = limitPurchaseType && type == PurchaseType::Diamond;
    // One row for each currency in the weapon's list. Only the gold row is given the chapter lock;
    // the diamond button stays in its normal look, and its handler checks the chapter when
    // pressed.
    for (const Purchase& purchase : weapon.purchases) {
        switch (purchase.type) {
            case PurchaseType::ThankIntegral: SetPriceButtonState(DiamondObj, discounted, purchase, false); break;
            case PurchaseType::Diamond:
                if (!onlyGold) SetPriceButtonState(DiamondObj, discounted, purchase, false);
                break;
            case PurchaseType::Gold:
                if (!onlyDiamonds) SetPriceButtonState(GoldObj, discounted, purchase, locked);
                break;
            case PurchaseType::PVPGold:
                if (!onlyGold) SetPriceButtonState(PvpGoldObj, discounted, purchase, false);
                break;
            default: break;
        }
    }
}

void BuyButtons::SetPriceButtonState(const Weak<Entity>& priceObj, bool isDiscount, const Purchase& purchase,
                                     bool locked) {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    SetShown(priceObj, true);
    // The group holds its button, and the button the price.
    const Ref<Entity> content = priceObj->GetInChildren<UIBtnBase>(Hidden::Include)->entity->Find("Content");
    const Ref<Entity> current = content->Find("CurrentPriceText");
    // With a `dicount` of 0.3, a price of 1000 is scaled by 0.7 to 700, and the old label keeps
    // the 1000.
    const int64_t price = isDiscount ? WeaponInfo::ScalePrice(purchase.price, 1 - weapon.dicount) : purchase.price;
    current->Get<Label>()->SetText(Util::SpiteDot(price));
    const Ref<Entity> old = current->Find("OldPriceText");
    old->SetActive(isDiscount);
    if (isDiscount) old->Get<Label>()->SetText(Util::SpiteDot(purchase.price));
    if (locked) {
        SetShown(LockObj, true);
        SetButtonColor(GoldButton, kLockedColor);
    }
    const auto raise = [](const Ref<Entity>& part, bool raised) {
        part.As<Widget>()->SetAnchoredY(raised ? kRaisedPrice : 0);
    };
    // Written in both cases, since the row is reused: a row raised for a discounted weapon must
    // come back to 0 for the next one at full price.
    raise(content, isDiscount || locked);
    // Has to follow the call above, which would otherwise put the row back to 0 when there is
    // neither a discount nor a chapter lock.
    if (IsRankLocked(weapon)) {
        SetShown(PvpGoldLockObj, true);
        SetButtonColor(PvpGoldButton, kLockedColor);
        raise(content, true);
    }
}

// Pressing

void BuyButtons::OnClickGoldButton() {
    if (!GetLocked(*Arsenal().currShowWeapon)) return BuyWeapon(PurchaseType::Gold);
    UIController::Instance().PopupWin(WinName::GoldBuyUnlockWeaponWindowUI);
}

void BuyButtons::OnClickDiamondButton() {
    if (!GetLocked(*Arsenal().currShowWeapon)) return BuyWeapon(PurchaseType::Diamond);
    UIController::Instance().PopupWin(WinName::DiamondBuyUnlockWeaponWindowUI);
}

void BuyButtons::OnClickPvpGoldGoldButton() {
    const WeaponInfo& weapon = *Arsenal().currShowWeapon;
    // The negation of `IsRankLocked`: weapons from other sources are bought at any rank, ranked
    // ones only above the limit.
    if (weapon.specialObtain != kRanked || Player::player->data->currentMaxRank > kLastLockedRank)
        return BuyWeapon(PurchaseType::PVPGold);
    UIController::Instance().PopupWin(GoldBuyUnlockWeaponWindowUIArgs{Tr("4.3New01", Tr("Rank26"))});
}

void BuyButtons::BuyWeapon(PurchaseType type) {
    Events::Event_PopRewardEnd.Clear();
    const Ref<WeaponInfo> weapon = Arsenal().currShowWeapon;
    // Judged at each call, so a repeat after a top-up counts the new balance.
    if (Arsenal().JudgeBuyWeapon(type)) {
        // Here 1 again means no discount and gives a factor of 1, where the subtraction would make
        // the weapon free. A `dicount` of 0 also gives 1, and 0.3 gives 0.7.
        const float factor = weapon->dicount == 1 ? 1 : 1 - weapon->dicount;
        // Handed to the confirmation window to redraw this block, with no limit on the currencies
        // shown.
        const Completion<> refresh{this, [this] { Refresh(false, PurchaseType::Diamond); }};
        UIController::Instance().PopupWin(BuyWeaponWindowUIArgs{type, factor, weapon, refresh});
    } else if (type == PurchaseType::ThankIntegral) {
        // Holiday points get only a message, while the three currencies below lead to an offer of
        // the missing amount.
        BlackFlyTipSpawner::Say("Thanksgiving35");
    } else if (type == PurchaseType::Gold || type == PurchaseType::Diamond || type == PurchaseType::PVPGold) {
        // The completion starts the same purchase again in the same currency, so the player
        // needn't press the price a second time.
        OfferCurrency(type, Arsenal().NotEnoughNum(type), {this, [this, type] { BuyWeapon(type); }});
    }
}

void BuyButtons::OnClickEquipButton() {
    Arsenal().EquipWeapon();
    // The weapon is already equipped by now; this return only skips the change of window.
    if (HolidaySystem::Instance().isTurn) return;
    UI3DManager& showcase = UI3DManager::Instance();
    UIController& windows = UIController::Instance();
    // A PVP model goes back to the previous window; otherwise a main window is opened, chosen by
    // whether the model is a GVE one.
    if (showcase.CheckModelIsPVPplayer()) return windows.Back();
    windows.OpenWin(showcase.CheckModelIsGVEplayer() ? WinName::GVEmainUI : WinName::SubpageUI, OpenFlag::CheckRepeat);
}

void BuyButtons::OnClickPremiumButton() { UIController::Instance().PopupWin(WinName::PremiumPopUI); }

void BuyButtons::OnIapBtn() { UIController::Instance().PopupWin(WinName::NewWeaponGiftUI); }

void BuyButtons::JumpHalloween() { UIController::Instance().OpenWin(HalloweenShowUIArgs{true}); }

void BuyButtons::JumpCurrency() {
    UIController::Instance().OpenWin(CurrencyHolidayShowUIArgs{Arsenal().currShowWeapon->weaponID});
}

}  // namespace game
