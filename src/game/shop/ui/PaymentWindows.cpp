/*
 * Runs five small windows around spending: two confirmations filled by their opener, two about the
 * weapon on show, and one that leads to the gold tab. The confirmations keep callbacks given to
 * them and run these on a tap, while the weapon windows read the current weapon from WeaponSystem.
 * Loosely typed arguments are read through helpers that turn missing or unknown values into empty
 * text.
 */
#include "game/shop/ui/PaymentWindows.h"

#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/IGameGood.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(DiamondBuyConfirmWindowUI);
REGISTER_CLASS(GeneralPaymentWindowUI);
REGISTER_CLASS(DiamondBuyUnlockWeaponWindowUI);
REGISTER_CLASS(GoldBuyUnlockWeaponWindowUI);
REGISTER_CLASS(GoldCoinConversionWindowUI);

namespace {

/// The text form of a loosely typed argument, as the opener meant it to read.
std::string TextOf(const Value& value) {
    // Tries each type in turn, since an opener may pass a number as it is; a missing value or
    // another type reads as empty text.
    if (value.Is<std::string>()) return value.As<std::string>();
    if (value.Is<int>()) return std::to_string(value.As<int>());
    if (value.Is<int64_t>()) return std::to_string(value.As<int64_t>());
    if (value.Is<float>()) return ToText(value.As<float>());
    return "";
}

const Value& ArgAt(const Args& args, int index) {
    // Static because a reference to it is returned, which must outlive the call.
    static const Value none;
    return args.HasIndex(index) ? args[index] : none;
}

}  // namespace

// DiamondBuyConfirmWindowUI

void DiamondBuyConfirmWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(TitleText, PriceText, ConfirmButton, CancelButton);
}

void DiamondBuyConfirmWindowUI::OnChildStart() {
    ConfirmButton->AddListener({this, &DiamondBuyConfirmWindowUI::Confirm});
    CancelButton->AddListener({this, &DiamondBuyConfirmWindowUI::Cancel});
}

// The title is a language key, translated here, while the price is a plain number. Until this has
// run, both buttons merely close the window.
void DiamondBuyConfirmWindowUI::Init(std::string_view title, int64_t price, Completion<> confirm, Completion<> close) {
    TitleText->SetText(Tr(title));
    PriceText->SetText(Util::SpiteDot(price));
    confirmCallBack = std::move(confirm);
    closeCallBack = std::move(close);
}

void DiamondBuyConfirmWindowUI::Confirm() {
    // Closing is requested before the callback runs, the other way round from
    // GeneralPaymentWindowUI, where the action comes first.
    CloseSelf();
    if (confirmCallBack) confirmCallBack();
}

// The device's back key comes here too, so the opener hears of a refusal whichever way the window
// is left.
void DiamondBuyConfirmWindowUI::Cancel() {
    CloseSelf();
    if (closeCallBack) closeCallBack();
}

// GeneralPaymentWindowUI

void GeneralPaymentWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(MainText, SecondText, ConfirmTip, OkText, MoneyText, MoneyGo, Money, MoneySprite, OKButton, CencelButton);
}

void GeneralPaymentWindowUI::OnChildStart() {
    OKButton->AddListener({this, &GeneralPaymentWindowUI::Confirm});
    CencelButton->AddListener({this, &UIViewBase::CloseSelf});
}

void GeneralPaymentWindowUI::Refresh(const Args& args) {
    MainText->SetText(TextOf(ArgAt(args, 0)));
    SecondText->SetText(TextOf(ArgAt(args, 1)));
    const Value& price = ArgAt(args, 2);
    // The group is set on every refresh, so a price from an earlier opening does not linger. A
    // price of zero is still a value and is shown.
    MoneyGo->SetActive(!price.IsNone());
    if (!price.IsNone()) {
        const int picture = ArgAt(args, 3).Or<int>(0);
        // A picture index outside the list leaves the present sprite in place.
        if (MoneySprite.HasIndex(picture)) Money->SetSprite(MoneySprite[picture]);
        MoneyText->SetText(TextOf(price));
    }
    ConfirmTip->SetText(TextOf(ArgAt(args, 4)));
    const Value& okText = ArgAt(args, 5);
    // Only a missing argument gets the default caption; an empty string passed on purpose gives a
    // blank button.
    OkText->SetText(okText.IsNone() ? "确定" : TextOf(okText));
    OkFunc = ActionAt(args, 6);
}

void GeneralPaymentWindowUI::Confirm() {
    if (OkFunc) OkFunc();
    CloseSelf();
}

// DiamondBuyUnlockWeaponWindowUI

void DiamondBuyUnlockWeaponWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(DescribeText, PriceText, BuyButton, CancelButton);
}

void DiamondBuyUnlockWeaponWindowUI::OnChildStart() {
    BuyButton->AddListener({this, &DiamondBuyUnlockWeaponWindowUI::Buy});
    CancelButton->AddListener({this, &UIViewBase::CloseSelf});
}

int64_t DiamondBuyUnlockWeaponWindowUI::PriceOf(const WeaponInfo& weapon) {
    const int64_t price = Purchase::PriceIn(weapon.purchases, PurchaseType::Diamond);
    // The discount is the fraction taken off: 0.2 scales the price by 0.8. It counts only while
    // isDicount is set; otherwise the factor is 1.
    return WeaponInfo::ScalePrice(price, weapon.isDicount ? 1 - weapon.dicount : 1);
}

void DiamondBuyUnlockWeaponWindowUI::Refresh(const Args&) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currShowWeapon;
    if (!weapon) return;
    // If the chapter is not found, the description keeps its former text but the price is still
    // updated.
    if (const Ref<Chapter> chapter = ChapterController::Instance().GetChapterByIndex(weapon->unlock_chapter))
        DescribeText->SetText(Tr("Equip049", Tr(chapter->chapterName), Tr(weapon->name)));
    PriceText->SetText(Util::SpiteDot(PriceOf(*weapon)));
}

void DiamondBuyUnlockWeaponWindowUI::Buy() {
    // The weapon is read again at the tap and not kept from Refresh, so currShowWeapon must stay
    // the same while the window is open for price and purchase to match.
    if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currShowWeapon)
        weapon->BuyGood(PurchaseType::Diamond, 1);
    CloseSelf();
}

// GoldBuyUnlockWeaponWindowUI

void GoldBuyUnlockWeaponWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(DescribeText, TitleText, CancelButton);
}

void GoldBuyUnlockWeaponWindowUI::OnChildStart() { CancelButton->AddListener({this, &UIViewBase::CloseSelf}); }

void GoldBuyUnlockWeaponWindowUI::Refresh(const Args& args) {
    // A given reason replaces the title and ends the refresh; the weapon and its chapter are then
    // not consulted.
    if (!args.IsEmpty()) return TitleText->SetText(TextOf(args[0]));
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currShowWeapon;
    if (!weapon) return;
    if (const Ref<Chapter> chapter = ChapterController::Instance().GetChapterByIndex(weapon->unlock_chapter))
        DescribeText->SetText(Tr("Equip041", Tr(chapter->chapterName)));
}

// GoldCoinConversionWindowUI

void GoldCoinConversionWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(GetMoreButton, CloseButton);
}

void GoldCoinConversionWindowUI::OnChildStart() {
    GetMoreButton->AddListener({this, &GoldCoinConversionWindowUI::GetMore});
    CloseButton->AddListener({this, &UIViewBase::CloseSelf});
}

void GoldCoinConversionWindowUI::GetMore() {
    // Closing comes first, as the test below expects to find the shop as the current window and
    // not this one.
    CloseSelf();
    UIController& windows = UIController::Instance();
    // With the shop already in front, an event switches its tab; opening it again is left to the
    // other case.
    if (windows.CurrentWinName() == WinName::GiftBagUI)
        return Events::Event_SwitchSelectGiftType.Dispatch(NewGiftType::Coins, -1);
    windows.OpenWin(GiftBagUIArgs{NewGiftType::Coins}, OpenFlag::Popup);
}

}  // namespace game
